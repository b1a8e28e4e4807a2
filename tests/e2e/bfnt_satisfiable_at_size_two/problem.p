% Two constants kept apart need a domain of two: size 1 is refuted, size 2
% saturates.
cnf(ab, axiom, a != b).
cnf(pa, axiom, p(a)).
cnf(pb, axiom, ~p(b)).
