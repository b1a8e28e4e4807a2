fof(a, axiom, $equal(a, b, c)).
