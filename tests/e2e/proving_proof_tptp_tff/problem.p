% Sorted Socrates: every human of sort being is mortal.
tff(being_type, type, being: $tType).
tff(socrates_type, type, socrates: being).
tff(human_type, type, human: being > $o).
tff(mortal_type, type, mortal: being > $o).
tff(humans_are_mortal, axiom, ! [X: being] : (human(X) => mortal(X))).
tff(socrates_is_human, axiom, human(socrates)).
tff(socrates_is_mortal, conjecture, mortal(socrates)).
