% A unary function: the printer writes no model, the saturated set stands in.
cnf(image, axiom, p(f(a))).
cnf(not_a, axiom, ~p(a)).
cnf(q_of_p, axiom, ~p(X) | q(X)).
