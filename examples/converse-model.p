%------------------------------------------------------------------------------
% A model of two elements, e1 and e2, checked against the formulas of
% converse.p: the axioms are true in it and the conjecture is not (the
% conjecture is checked negated, so it evaluates to True here).
%------------------------------------------------------------------------------
zelmarn(model_check, model_start).
fof(finite_domain, axiom, ! [X] : (X = e1 | X = e2)).
fof(socrates_def, axiom, socrates = e1).
fof(human_def, axiom, human(e1) & ~human(e2)).
fof(mortal_def, axiom, mortal(e1) & mortal(e2)).
zelmarn(model_check, model_end).
fof(humans_are_mortal, axiom, ! [X] : (human(X) => mortal(X))).
fof(socrates_is_human, axiom, human(socrates)).
fof(mortals_are_human, conjecture, ! [X] : (mortal(X) => human(X))).
