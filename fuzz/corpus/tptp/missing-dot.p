fof(a, axiom, ![X]: (p(X) & q(X))
