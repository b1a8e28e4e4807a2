% Without finite_domain the model would have no elements, and a universal
% formula would hold of a structure that TPTP semantics does not allow.
zelmarn(model_check, model_start).
fof(p_def, axiom, p(c1)).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
