% A false disjunct is dropped; a clause that loses its last one is the
% empty clause, and the empty clause is all that is left.
fof(a, axiom, p | q).
fof(b, axiom, p & (q | $false) & $false).
