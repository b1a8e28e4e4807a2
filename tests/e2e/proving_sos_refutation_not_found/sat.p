% Satisfiable, but set of support makes the search incomplete.
cnf(pa, axiom, p(a)).
cnf(pq, axiom, ~p(X) | q(X)).
cnf(nqb, axiom, ~q(b)).
