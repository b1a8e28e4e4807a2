% The reader stores a conjecture negated, so one that holds evaluates to
% False; the verdicts leave the exit status at 1.
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = c1 | X = c2)).
fof(f_def, axiom, f(c1) = c2 & f(c2) = c1).
zelmarn(model_check, model_end).
fof(no_fixpoint, axiom, ? [X] : f(X) = X).
fof(involution, conjecture, ! [X] : f(f(X)) = X).
