% The value side of a definition must be a domain constant: f(c1) = g(c2)
% relates two undefined entries and gives neither a value.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(f_def, axiom, f(c1) = g(c2)).
zelmarn(model_check, model_end).
fof(some_f, axiom, ? [X] : f(X) = X).
