zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
cnf(p_def, axiom, p(c1)).
zelmarn(model_check, model_end).
fof(some_p, axiom, ? [X] : p(X)).
