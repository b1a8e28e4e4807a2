%------------------------------------------------------------------------------
% The converse does not follow: every human is mortal, but not every mortal
% need be human.
% Status   : CounterSatisfiable
%------------------------------------------------------------------------------
fof(humans_are_mortal, axiom, ! [X] : (human(X) => mortal(X))).
fof(socrates_is_human, axiom, human(socrates)).
fof(mortals_are_human, conjecture, ! [X] : (mortal(X) => human(X))).
