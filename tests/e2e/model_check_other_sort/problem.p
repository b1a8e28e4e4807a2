% The model has one domain: a problem over another sort is outside it.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(p_def, axiom, p(c1) & p(c2)).
zelmarn(model_check, model_end).
tff(n_type, type, n: $int).
tff(n_pos, axiom, $less(0, n)).
