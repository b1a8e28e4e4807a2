tff(s, type, s : $tType).
tff(f, type, f : (s * $int) > s).
tff(p, type, p : s > $o).
tff(c, type, c : s).
tff(a, axiom, ! [X : s, N : $int] : (p(f(X, $sum(N, 1))) => p(X))).
tff(b, axiom, p(f(c, 2))).
