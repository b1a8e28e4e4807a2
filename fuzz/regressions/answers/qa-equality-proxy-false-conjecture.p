% found by the answer fuzzer, shrunk: the equality proxy's congruence axiom for the answer predicate gave a clause of answer literals with a positive one, taken for an answer, and a false conjecture was proved
% run: --sine_selection axioms --equality_proxy RSTC --theory_axioms off -qa answer_literal -av off -t 3
% expected: satisfiable (z3, cvc5)
tff(t_s0, type, s0: $tType).
tff(t_c0, type, c0: $i).
tff(t_c5, type, c5: s0).
tff(t_f7, type, f7: ($i * $i) > s0).
tff(a0, axiom, c5 = f7(c0,c0)).
tff(c, conjecture, (?[X5:$i]: $false)).
