% reals printed rounded to six digits: 0.1234567 and 0.123457 were one value, 1/3 was 0.333333, 123456.7 an integer
% run: --printed_by output -t 3
% run: --printed_by tclausify -t 3
% expected: refutation (cvc5)
tff(c, conjecture, (0.1234567 != 0.123457 & $quotient(1.0,3.0) != 0.333333 & 123456.7 != 123457.0)).
