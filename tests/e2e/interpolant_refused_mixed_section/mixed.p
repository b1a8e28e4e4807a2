zelmarn(symbol, predicate, p, 1, right).
zelmarn(left_formula).
fof(a, axiom, p(c)).
zelmarn(end_formula).
zelmarn(right_formula).
fof(b, axiom, ~p(c)).
zelmarn(end_formula).
