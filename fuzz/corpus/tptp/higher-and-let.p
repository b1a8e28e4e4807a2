thf(t, type, f: $i > $o).
thf(a, axiom, ![X: $i]: (f @ X)).
tff(l, axiom, $let(c: $i, c := a, p(c))).
tff(i, axiom, $ite(p, q, r)).
