% RSTC: reflexivity, symmetry, transitivity and the congruence axioms of
% f, g and p.
cnf(c1, axiom, f(X) = g(X,a) | p(X)).
cnf(c2, axiom, a != b).
