% The element list comes out in the domain set's own order, and the i-th
% constant listed is element i.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = e3 | X = e1 | X = e2)).
fof(distinct_domain, axiom, e1 != e2 & e1 != e3 & e2 != e3).
fof(s_def, axiom, s(e1) = e2 & s(e2) = e3 & s(e3) = e1).
fof(z_def, axiom, z = e1).
fof(le_def, axiom, le(e1, e1) & le(e1, e2) & le(e1, e3) & ~ le(e2, e1) & le(e2, e2) & le(e2, e3) & ~ le(e3, e1) & ~ le(e3, e2) & le(e3, e3)).
zelmarn(model_check, model_end).
fof(cycle, axiom, ! [X] : s(s(s(X))) = X).
fof(total, axiom, ! [X, Y] : (le(X, Y) | le(Y, X))).
fof(least, axiom, ! [X] : le(z, X)).
fof(monotone, axiom, ! [X] : le(X, s(X))).
cnf(antisymmetric, axiom, ~ le(X, Y) | ~ le(Y, X) | X = Y).
fof(goal, conjecture, ? [X] : (s(X) = z & ! [Y] : le(Y, X))).
