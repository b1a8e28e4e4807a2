% p follows from the first four clauses by propagation alone, which no pair
% of them shows: global subsumption shortens one of them to p.
cnf(c1, axiom, p(X) | q1(X)).
cnf(c2, axiom, ~q1(X) | q2(X)).
cnf(c3, axiom, ~q2(X) | q3(X)).
cnf(c4, axiom, ~q3(X) | p(X)).
cnf(c5, axiom, p(X) | t(X)).
cnf(c6, negated_conjecture, ~p(a)).
