% A clause that a simplification replaces is printed as a closed formula
% too, and keeps the input type of the clause it replaces.
fof(repeat, axiom, ![X]: (q(X) | q(X))).
fof(goal, conjecture, ![X]: (X = X & p)).
