% Each half of the first clause is refuted by one unit: a split is needed.
cnf(halves, axiom, p(X) | q(Y)).
cnf(not_p, axiom, ~p(a)).
cnf(not_q, axiom, ~q(b)).
