zelmarn(symbol, predicate, lp0, 0, left).
zelmarn(symbol, predicate, rp0, 0, right).
zelmarn(left_formula).
fof(a1, axiom, lp0 => sp0).
fof(a2, axiom, lp0).
zelmarn(end_formula).
zelmarn(right_formula).
fof(b1, axiom, sp0 => rp0).
fof(b2, axiom, ~rp0).
zelmarn(end_formula).
