% A binding inlined twice: the variable bound inside it is renamed at the
% second use and keeps its sort, which its Skolem constant shows.
tff(s_type, type, s: $tType).
tff(r_type, type, r: ($i * s) > $o).
tff(a_type, type, a: $i).
tff(b_type, type, b: $i).
tff(used_twice, axiom, $let(h: $i > $o, h(X) := ?[Z: s]: r(X, Z), h(a) & h(b))).
