% p(X) follows from r(X) and then subsumes p(a) | q(a).
cnf(p_or_q, axiom, p(a) | q(a) | q(b)).
cnf(r_gives_p, axiom, ~r(X) | p(X)).
cnf(all_r, axiom, r(X)).
cnf(q_gives_s, axiom, ~q(X) | s(X)).
cnf(goal, negated_conjecture, ~p(b) | ~s(c)).
cnf(goal2, negated_conjecture, s(c)).
