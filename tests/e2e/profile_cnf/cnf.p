% clauses: literal order, negation, equality and the empty clause
cnf(c1, axiom, p(X) | ~q(X,a) | X = f(Y)).
cnf(c2, negated_conjecture, ~p(a)).
cnf(c3, hypothesis, a != b).
cnf(c4, axiom, $false).
