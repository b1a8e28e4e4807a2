% A definition is ground: a quantified unit defines nothing.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(a_def, axiom, ! [X] : a = c1).
zelmarn(model_check, model_end).
fof(some_a, axiom, ? [X] : X = a).
