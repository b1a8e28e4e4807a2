zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(f_def, axiom, f(c1) != c2).
zelmarn(model_check, model_end).
fof(some_f, axiom, ? [X] : f(X) = X).
