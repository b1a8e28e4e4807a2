% Only unit-resulting resolution can use the three-literal clause here.
cnf(rule, axiom, ~p(X) | ~q(X) | r(X)).
cnf(pa, axiom, p(a)).
cnf(qa, axiom, q(a)).
cnf(ra_s, axiom, ~r(a) | s).
cnf(goal, negated_conjecture, ~s).
