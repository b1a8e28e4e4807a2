% Under the model's split levels p(X) and p(a), global subsumption closes
% the branch from the input clauses and both components.
cnf(a, axiom, p(X) | q(Y)).
cnf(b, axiom, ~p(X) | r | t).
cnf(c, axiom, ~t | r).
cnf(d, axiom, ~r | ~p(a)).
cnf(e, axiom, ~q(b)).
