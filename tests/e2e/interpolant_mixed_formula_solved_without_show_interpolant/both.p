% one formula outside the sections holds a symbol of each side: only an
% interpolant run refuses it
zelmarn(symbol, predicate, p, 1, left).
zelmarn(symbol, predicate, r, 1, right).
fof(a, axiom, p(c) | r(c)).
fof(b, axiom, ~p(c)).
fof(d, axiom, ~r(c)).
