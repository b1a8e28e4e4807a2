% left: f maps every a-element into b; right: the goal that c's image is in b
zelmarn(symbol, predicate, a, 1, left).
zelmarn(symbol, function, f, 1, left).
zelmarn(left_formula).
fof(l1, axiom, ![X]: (a(X) => b(f(X)))).
fof(l2, axiom, a(c)).
fof(l3, axiom, ![X]: (b(f(X)) => b(X))).
zelmarn(end_formula).
zelmarn(right_formula).
fof(r1, conjecture, b(c)).
zelmarn(end_formula).
