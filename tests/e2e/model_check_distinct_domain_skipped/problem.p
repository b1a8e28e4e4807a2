% distinct_domain is never read, not even when it contradicts the domain.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(distinct_domain, axiom, c1 = c2 & ~ ~ ~ q).
fof(p_def, axiom, p(c1) & ~p(c2)).
zelmarn(model_check, model_end).
fof(some_p, axiom, ? [X] : p(X)).
fof(all_p, axiom, ! [X] : p(X)).
