fof(a, axiom, $nosuchword(a)).
