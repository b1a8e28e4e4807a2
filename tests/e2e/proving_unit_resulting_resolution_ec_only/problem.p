% The three units refute the clause at once: an empty conclusion.
cnf(rule, axiom, ~p(X) | ~q(X) | ~r(X)).
cnf(pa, axiom, p(a)).
cnf(qa, axiom, q(a)).
cnf(ra, axiom, r(a)).
