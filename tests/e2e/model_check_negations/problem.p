% A negated definition literal defines false: ~ p(c2), ~ q, and both parts
% of r(c1) & ~ q.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(a_def, axiom, a = c1).
fof(p1, axiom, p(c1)).
fof(p2, axiom, ~p(c2)).
fof(rq_def, axiom, r(c1) & ~ q).
fof(r2, axiom, ~ r(c2)).
zelmarn(model_check, model_end).
fof(just_a, axiom, ! [X] : (p(X) <=> X = a)).
fof(not_q, axiom, ~ q).
fof(r_is_p, axiom, ! [X] : (r(X) <=> p(X))).
fof(r_not_p, axiom, ? [X] : (r(X) & ~ p(X))).
