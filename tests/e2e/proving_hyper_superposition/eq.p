% f(a, c) = f(b, d) follows from a = b and c = d.
cnf(ab, axiom, a = b).
cnf(cd, axiom, c = d).
cnf(goal, negated_conjecture, f(a, c) != f(b, d)).
