% Non-unit equality: f is injective on the two constants it sends apart.
cnf(cases, axiom, X = a | X = b).
cnf(fa, axiom, f(a) = c).
cnf(fb, axiom, f(b) = d).
cnf(cd, axiom, c != d).
cnf(goal, negated_conjecture, f(g) != c).
cnf(goal2, negated_conjecture, f(g) != d).
