% R: equality becomes a proxy predicate with reflexivity only.
cnf(c1, axiom, f(X) = g(X,a) | p(X)).
cnf(c2, axiom, a != b).
