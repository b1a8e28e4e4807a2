% The domain constants get no value of their own: a formula to check
% reaches the elements through quantifiers only.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(p_def, axiom, p(c1) & p(c2)).
zelmarn(model_check, model_end).
fof(p_c1, axiom, p(c1)).
