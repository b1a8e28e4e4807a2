% Every member of a tuple is printed evaluated, whatever its sort.
tff(s_type, type, s: $tType).
tff(a_type, type, a: s).
tff(p_type, type, p: (s * $int * $rat * $real) > $o).
tff(ax, axiom, p(a, $sum(1, 2), $product(1/2, 4/3), $difference(2.5, 1.0))).
tff(c, conjecture, ?[X:s, Y:$int, Z:$rat, W:$real]: p(X, Y, Z, W)).
