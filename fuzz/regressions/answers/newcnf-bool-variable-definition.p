% found by the answer fuzzer (long campaign, 1048 s), shrunk by hand: under the new clausifier ![X0:$o]: (X0 <=> p8) passed for an unused definition of p8 and was removed
% run: -sa inst_gen -av off --newcnf on --general_splitting on -t 1
% expected: refutation (z3, cvc5)
tff(t_p8, type, p8: $o).
tff(a0, axiom, (![X0:$o]: (?[X1:$i]: X0 = p8))).
