% reals printed rounded to six digits: 0.1234567 and 0.123457 were one value, and so were 1/3 and 0.333333
% run: --printed_by output -t 3
% run: --printed_by tclausify -t 3
% expected: satisfiable (cvc5)
tff(p_type, type, p: $real > $o).
tff(a, axiom, p(0.1234567)).
tff(b, axiom, ~p(0.123457)).
tff(c, conjecture, (p($quotient(1.0,3.0)) => p(0.333333))).
