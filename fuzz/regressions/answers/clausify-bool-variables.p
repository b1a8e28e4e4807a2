% answer fuzz finding (refused), seed 5151015487
% run: --printed_by clausify -t 3
% expected: satisfiable (z3, cvc5)
tff(t_0, type, 'fmb_$i_2': $i).
tff(t_f1, type, f1: $i > $i).
tff(t_f2, type, f2: ($i * $i) > $i).
tff(t_p3, type, p3: $o).
tff(t_q4, type, q4: $o).
tff(a0, axiom, $ite((?[X0:$o]: ($false & f1('fmb_$i_2') = $let(l1: $i, l1 := 'fmb_$i_2', l1) & $false = $true)), (f1('fmb_$i_2') = f2('fmb_$i_2','fmb_$i_2') & q4), (q4 | p3))).
tff(a1, axiom, ~((![X2:$o]: (![X3:$i]: p3)))).
