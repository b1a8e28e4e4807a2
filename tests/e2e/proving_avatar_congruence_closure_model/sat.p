% Satisfiable: the model of the closure makes a = c true beside a = b and
% b = c, which the splits assert.
cnf(a, axiom, a = b | p(X)).
cnf(b, axiom, b = c | q(Y)).
cnf(d, axiom, ~p(a)).
cnf(e, axiom, ~q(a)).
