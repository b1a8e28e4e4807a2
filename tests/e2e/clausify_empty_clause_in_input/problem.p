% With formulas to clausify, an empty input clause is all that is left.
cnf(c1, axiom, p(a)).
cnf(empty, axiom, $false).
fof(f1, axiom, q).
