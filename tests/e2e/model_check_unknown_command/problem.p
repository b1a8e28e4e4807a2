zelmarn(model_check, model_begin).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
zelmarn(model_check, model_end).
