% A fof domain axiom must be a quantified disjunction, even for one element.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : X = c1).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
