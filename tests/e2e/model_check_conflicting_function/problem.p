% Two different values for one entry describe no model; the same value
% twice is fine.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(f1, axiom, f(c1) = c2 & c2 = f(c1)).
fof(f2, axiom, f(c1) = c1).
zelmarn(model_check, model_end).
fof(some_f, axiom, ? [X] : f(X) = X).
