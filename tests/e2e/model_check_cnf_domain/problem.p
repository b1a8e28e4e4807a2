% A cnf domain axiom, here a unit clause: a domain of one element.
zelmarn(model_check, model_start).
cnf(finite_domain, axiom, X = c1).
fof(p_def, axiom, p(c1)).
fof(a_def, axiom, a = c1).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
fof(all_a, axiom, ! [X] : X = a).
fof(some_not_p, axiom, ? [X] : ~p(X)).
