% Two sets that contain each other are equal.
cnf(subset_ext, axiom, X = Y | ~sub(X, Y) | ~sub(Y, X)).
cnf(ab, axiom, sub(a, b)).
cnf(ba, axiom, sub(b, a)).
cnf(goal, negated_conjecture, a != b).
