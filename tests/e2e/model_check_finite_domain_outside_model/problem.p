% Outside the model section a unit named finite_domain is a formula to
% check like any other.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(a_def, axiom, a = c1 & b = c2).
zelmarn(model_check, model_end).
fof(finite_domain, axiom, ! [X] : (X = a | X = b)).
fof(two, axiom, a != b).
