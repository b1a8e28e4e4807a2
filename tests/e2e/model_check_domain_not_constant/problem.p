zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = f(c1))).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
