% With the step off the inequalities stay.
cnf(c, axiom, X != a | Y != b | p(X,Y)).
