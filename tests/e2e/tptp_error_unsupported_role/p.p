fof(a, axiom, p).
fof(b, assumption, q).
