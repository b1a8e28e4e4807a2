% formulas: every connective, quantifiers and a conjecture
fof(a1, axiom, ! [X, Y] : ((p(X) & q(Y) & r) => (p(Y) | ~ q(X)))).
fof(a2, axiom, ? [X] : (p(X) <=> ~ r)).
fof(a3, hypothesis, (r <~> s) & $true).
fof(a4, axiom, ! [X] : (f(X) = X | ~ (X = c))).
fof(goal, conjecture, ? [Z] : p(Z)).
