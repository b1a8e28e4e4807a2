fof(a, axiom, p).
formula(b, axiom, q).
