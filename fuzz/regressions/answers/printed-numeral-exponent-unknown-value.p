% a numeral whose exponent is too long to expand is a constant in a
% printed text, whose clause tclausify may then drop as a definition: the
% text says it is weaker, and no model of it is taken for one of the input
% run: --printed_by tclausify -t 3
% run: --printed_by tclausify -sa fmb -t 3
% run: --printed_by output -t 3
% expected: refutation (z3, cvc5)
tff(a0, axiom, -2e4002 = 0.3333333).
