tff(p, type, p : $i > $o).
tff(a, axiom, $let(c : $i, d := a, p(c))).
