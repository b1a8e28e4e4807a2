% Without formulas nothing is clausified: clauses stay as they are, the
% empty one among them.
cnf(c1, axiom, p(a) | q(X)).
cnf(empty, axiom, $false).
cnf(c2, axiom, ~p(X)).
