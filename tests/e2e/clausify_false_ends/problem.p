% The empty clause ends clausification: it is all that is left.
fof(before, axiom, p(a)).
fof(contradiction, axiom, q & ~q & $false).
fof(after, axiom, ![X]: r(X)).
