cnf(a, axiom, p(X) | q(X, b)).
cnf(b, axiom, ~p(a)).
cnf(c, negated_conjecture, ~q(a, Y)).
