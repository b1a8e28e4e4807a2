% Normalisation orders units by input type, clauses before formulas, and
% the literals of each clause.
cnf(c1, axiom, p(f(X)) | ~q(a) | X = a).
fof(f1, axiom, r(b)).
cnf(c2, negated_conjecture, ~p(a)).
cnf(c3, axiom, q(a)).
