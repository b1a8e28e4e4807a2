% The first two clauses say p(f(X)) <=> q(X); p(f(a)) | r is rewritten
% into q(a) | r.
cnf(p_to_q, axiom, ~p(f(X)) | q(X)).
cnf(q_to_p, axiom, p(f(Y)) | ~q(Y)).
cnf(pfa_or_r, axiom, p(f(a)) | r).
cnf(not_r, axiom, ~r).
cnf(not_qa, axiom, ~q(a)).
