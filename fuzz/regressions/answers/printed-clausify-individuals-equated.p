% answer fuzz finding (wrong), seed 20270162818928
% run: --printed_by clausify -t 3
% expected: satisfiable (z3)
tff(t_c3, type, c3: $i).
tff(a0, axiom, ![X0:$i]: c3 = X0).
tff(c, conjecture, -4294967297 = -9223372036854775806).
