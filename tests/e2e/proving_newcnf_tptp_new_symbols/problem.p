% The definitional clausifier's clauses that bring a Skolem function or a
% name say so: status(esa) and their new symbols; the others stay deductions.
fof(a,axiom, ![X]: (p(X) => ?[Y]: (q(X,Y) & ((r(Y) <=> s(Y)) <=> (t(Y) <=> u(Y)))))).
fof(c,axiom, p(a)).
fof(d,axiom, ![Y]: (r(Y) & s(Y) & t(Y))).
fof(e,conjecture, ?[Y]: (q(a,Y) & u(Y))).
