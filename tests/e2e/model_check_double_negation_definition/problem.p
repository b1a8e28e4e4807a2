% The reader folds negations of an atom into its literal, so ~ ~ p(c1)
% defines p at c1 as true and ~ ~ ~ q defines q as false.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(p_def, axiom, ~ ~ p(c1) & ~ p(c2)).
fof(q_def, axiom, ~ ~ ~ q).
zelmarn(model_check, model_end).
fof(some_p, axiom, ? [X] : p(X)).
fof(all_p, axiom, ! [X] : p(X)).
fof(q, axiom, q).
