zelmarn(symbol, predicate, p, 1, left).
zelmarn(symbol, predicate, r, 1, right).
zelmarn(left_formula).
fof(a1, axiom, ![X]: (p(X) => q(X))).
fof(a2, axiom, p(c)).
zelmarn(end_formula).
zelmarn(right_formula).
fof(b1, axiom, ![X]: (q(X) => r(X))).
fof(b2, axiom, ~r(c)).
zelmarn(end_formula).
