% X and Z never meet: the clause is cut at one of them, the two halves
% joined by a name predicate over Y.
cnf(c, axiom, p(X,Y) | q(Y,Z)).
cnf(d, axiom, p(X,Y) | q(Y,X)).
