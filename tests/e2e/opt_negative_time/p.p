fof(p, axiom, p).
