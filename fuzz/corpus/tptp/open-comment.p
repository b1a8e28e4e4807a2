fof(a, axiom, p(a)).
/* never closed
