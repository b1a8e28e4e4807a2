% $sum and $less on $int: the addition-and-ordering axioms and the
% successor gap, listed newest first ahead of the problem's clauses.
tff(c, type, c: $int).
tff(a, axiom, $less(c, $sum(c, 1))).
