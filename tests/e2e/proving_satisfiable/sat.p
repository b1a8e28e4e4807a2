% Satisfiable: the saturated set adds q(a) to the input; ~p(X) is the
% selected literal of the second clause, so ~q(b) resolves with nothing.
cnf(pa, axiom, p(a)).
cnf(pq, axiom, ~p(X) | q(X)).
cnf(nqb, axiom, ~q(b)).
