zelmarn(symbol, predicate, p, 1, left).
zelmarn(left_formula).
fof(a, axiom, ?[X]: (p(X) & q(X))).
zelmarn(end_formula).
zelmarn(right_formula).
fof(b, axiom, ![X]: ~q(X)).
zelmarn(end_formula).
