% Two different constants in a domain that has one element.
cnf(one, axiom, X = Y).
cnf(distinct, axiom, a != b).
