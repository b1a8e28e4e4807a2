% Threshold 1: every ground side of a negative equality is named; the
% name clauses go, newest first, before the last clause.
cnf(c1, axiom, f(a) != X | q(X)).
cnf(c2, axiom, g(b) != h(c) | r).
cnf(c3, axiom, s(a)).
