zelmarn(model_check, model_start).
cnf(finite_domain, axiom, X = c1 | Y = c2).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
