% Pure resolution: no equality.
cnf(c1, axiom, p(X) | q(X)).
cnf(c2, axiom, ~p(X) | q(X)).
cnf(c3, axiom, p(X) | ~q(X)).
cnf(c4, negated_conjecture, ~p(a) | ~q(a)).
