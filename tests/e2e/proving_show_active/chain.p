% A chain of implications; the refutation needs several given clauses.
cnf(p0, axiom, p0(a)).
cnf(p1, axiom, ~p0(X) | p1(X)).
cnf(p2, axiom, ~p1(X) | p2(X)).
cnf(p3, axiom, ~p2(X) | p3(X)).
cnf(goal, negated_conjecture, ~p3(a)).
