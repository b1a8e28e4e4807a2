% found by the answer fuzzer (memory, seed 4242014063005774): each model size's child met the memory limit and reported it, and the search went on to the next size
% run: --bfnt on --function_definition_elimination none --selection 11 -t 1 -m 6
% expected: refutation (z3, cvc5)
tff(t_s0, type, s0: $tType).
tff(t_c0, type, c0: $i).
tff(t_c1, type, c1: s0).
tff(t_p3, type, p3: s0 > $o).
tff(t_p4, type, p4: ($i * s0) > $o).
tff(t_q5, type, q5: $o).
tff(a0, axiom, p4($ite(q5, c0, c0),c1)).
tff(a1, axiom, $let(l0: $i, l0 := c0, (l0 = $let(l1: s0, l1 := c1, c0) & q5 & $false))).
tff(c, conjecture, (![X2:$i]: ($ite(p3(c1), c0, X2) = c0 & $let(l3: s0, l3 := c1, l3) = $let(l4: s0, l4 := c1, c1)))).
