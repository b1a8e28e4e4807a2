% if-then-else as a term and as a formula gets fresh iG symbols; formulas
% used as terms get bG symbols; the definitions come first, newest first.
tff(f, type, f: $i > $i).
tff(p, type, p: $o > $o).
tff(q, type, q: $i > $o).
tff(r, type, r: $i > $o).
tff(a1, axiom, ![X: $i]: p($ite(q(X), r(X), q(f(X))))).
tff(a2, axiom, ![X: $i, Y: $i]: f($ite(q(X), X, Y)) = X).
