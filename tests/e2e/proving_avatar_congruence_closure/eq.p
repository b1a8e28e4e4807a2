% a = b and b = c, each from a split, contradict a != c only through
% transitivity: the congruence closure finds it in the SAT model.
cnf(a, axiom, a = b | p(X)).
cnf(b, axiom, b = c | q(Y)).
cnf(c, axiom, a != c).
cnf(d, axiom, ~p(a)).
cnf(e, axiom, ~q(a)).
