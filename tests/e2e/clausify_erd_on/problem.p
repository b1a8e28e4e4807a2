% "on" does what input_only does; the options warn that it is not a value
% the constraint accepts.
cnf(c, axiom, X != a | Y != b | p(X,Y)).
cnf(d, axiom, X != f(X) | q(X)).
