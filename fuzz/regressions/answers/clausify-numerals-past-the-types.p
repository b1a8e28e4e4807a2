% answer fuzz finding (refused), seed 5151015968
% run: --printed_by clausify -t 3
% expected: refutation (z3, cvc5)
tff(t_c0, type, c0: $i).
tff(t_p2, type, p2: $o).
tff(t_p3, type, p3: $o).
tff(a0, axiom, (?[X0:$i]: (X0 = X0 & $let(l1: $i, l1 := c0, c0 = X0)))).
tff(a1, axiom, -4294967298 = -2147483646).
tff(a2, axiom, $ite((p3 | (-2147483647 = 4294967297 | p3 | -4294967298 = 4294967298)), (?[X2:$i]: 2147483649 = 4294967296), c0 = c0)).
tff(a3, axiom, (~(p2) & $let(l3: $i, l3 := c0, 4294967298 = -2147483650))).
