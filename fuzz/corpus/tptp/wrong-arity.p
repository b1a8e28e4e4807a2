tff(t, type, p: ($i * $i) > $o).
tff(a, axiom, p(a)).
