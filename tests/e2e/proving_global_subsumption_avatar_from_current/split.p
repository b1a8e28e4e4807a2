% With the levels of each clause alone as assumptions the branch
% closes by resolution.
cnf(a, axiom, p(X) | q(Y)).
cnf(b, axiom, ~p(X) | r | t).
cnf(c, axiom, ~t | r).
cnf(d, axiom, ~r | ~p(a)).
cnf(e, axiom, ~q(b)).
