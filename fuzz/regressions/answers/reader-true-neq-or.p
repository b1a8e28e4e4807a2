% found by the answer fuzzer (long campaign, 533 s; shrunk by hand):
% `$true != $true | p` read as `$true != ($true | p)`
% run: --mode casc_sat --cores 1 -t 3
% run: -t 3
% expected: refutation (z3, cvc5)
tff(p_type, type, p: $o).
tff(a, axiom, p).
tff(c, conjecture, ($true != $true | p)).
