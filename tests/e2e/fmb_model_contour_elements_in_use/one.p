% Everything equals c: of the three elements tried only one is in use.
cnf(one, axiom, X = c).
cnf(f_total, axiom, f(X) != d | X = X).
