% The units SInE keeps, printed as read: the hypothesis a3 starts the
% search like the goal; a1 is triggered only by q, its least general
% symbol, and a4 only by f and c, so neither is reached.
fof(a1, axiom, ! [X, Y] : ((p(X) & q(Y) & r) => (p(Y) | ~ q(X)))).
fof(a2, axiom, ? [X] : (p(X) <=> ~ r)).
fof(a3, hypothesis, (r <~> s) & $true).
fof(a4, axiom, ! [X] : (f(X) = X | ~ (X = c))).
fof(goal, conjecture, ? [Z] : p(Z)).
