% Every x is p or q, both lead to r, and r(f(x)) gives s(x) or t(x).
cnf(split, axiom, p(X) | q(X)).
cnf(p_r, axiom, ~p(X) | r(X)).
cnf(q_r, axiom, ~q(X) | r(X)).
cnf(r_st, axiom, ~r(f(X)) | s(X) | t(X)).
cnf(not_s, axiom, ~s(X)).
cnf(goal, negated_conjecture, ~t(a)).
