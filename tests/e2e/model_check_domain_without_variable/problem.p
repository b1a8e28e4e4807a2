zelmarn(model_check, model_start).
cnf(finite_domain, axiom, a = b).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
