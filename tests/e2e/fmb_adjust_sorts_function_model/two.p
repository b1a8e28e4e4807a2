% Exactly two elements: everything is a or b, and they differ.
cnf(two, axiom, X = a | X = b).
cnf(distinct, axiom, a != b).
