% typed: a user sort, integers and the declarations they need
tff(s_type, type, s: $tType).
tff(c_type, type, c: s).
tff(f_type, type, f: (s * $int) > s).
tff(p_type, type, p: s > $o).
tff(a1, axiom, ! [X: s, N: $int] : (p(f(X, N)) => p(X))).
tff(a2, axiom, p(f(c, 3))).
tff(a3, axiom, ! [N: $int] : $less(N, $sum(N, 1))).
tff(goal, conjecture, p(c)).
