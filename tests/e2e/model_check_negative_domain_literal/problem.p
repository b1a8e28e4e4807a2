% ! [X] : (X != c1 | X != c2) only says that c1 and c2 differ: it lists no
% elements, so it is no domain axiom.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X != c1 | X != c2)).
zelmarn(model_check, model_end).
fof(all_p, axiom, ! [X] : p(X)).
