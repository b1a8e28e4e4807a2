% With theory_axioms off nothing is added to the problem.
tff(c, type, c: $int).
tff(a, axiom, $less(c, $sum(c, 1))).
