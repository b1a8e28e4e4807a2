% p is pure and goes with its clause; what is left has no number in it.
tff(t_c, type, c: $i).
tff(t_p, type, p: $rat > $o).
tff(t_q, type, q: $i > $o).
tff(p_half, axiom, p(1/2)).
tff(goal, conjecture, q(c)).
