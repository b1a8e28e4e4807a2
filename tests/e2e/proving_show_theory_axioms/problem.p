% Under theory_axioms some only the order axioms are added, each shown on
% its own line; c < c is refuted by irreflexivity.
tff(c, type, c: $int).
tff(a, axiom, $less(c, c)).
