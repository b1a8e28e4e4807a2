cnf(c, axiom, a != b | $distinct(a, b, c)).
fof(d, axiom, "distinct" = "objects").
