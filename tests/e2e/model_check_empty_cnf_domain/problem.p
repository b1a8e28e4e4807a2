% A domain clause without literals lists no element.
zelmarn(model_check, model_start).
cnf(finite_domain, axiom, $false).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
