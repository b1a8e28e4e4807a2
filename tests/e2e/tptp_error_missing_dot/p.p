fof(a, axiom, p)
