% Under the new clausifier the $o variable is still a formula when unused
% definitions are removed: ![X0:$o]: (X0 <=> p8) passed for a definition
% of p8 and went, and the contradictory axiom was called satisfiable.
tff(t_p8, type, p8: $o).
tff(a0, axiom, ![X0:$o]: X0 = p8).
