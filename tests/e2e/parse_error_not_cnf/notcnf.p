cnf(a, axiom, ![X]: p(X)).
