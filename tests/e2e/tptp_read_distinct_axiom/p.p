fof(d, axiom, $distinct(a, b, c, d, e)).
fof(s, axiom, $distinct(a, b)).
