% p(X) | p(a) condenses to p(a), which the other two clauses refute.
cnf(general_and_special, axiom, p(X) | p(a)).
cnf(a_gives_q, axiom, ~p(a) | q).
cnf(not_q, axiom, ~q).
