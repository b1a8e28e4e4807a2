cnf(a, axiom, p(f(X))).
cnf(b, axiom, ~p(a)).
