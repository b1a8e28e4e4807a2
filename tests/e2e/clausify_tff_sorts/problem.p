% Skolem functions take the sorts of the variables they replace and of
% their arguments.
tff(person, type, person: $tType).
tff(city, type, city: $tType).
tff(lives, type, lives: (person * city) > $o).
tff(knows, type, knows: (person * person) > $o).
tff(everyone_lives_somewhere, axiom, ![P: person]: ?[C: city]: lives(P, C)).
tff(someone_known, axiom, ?[P: person]: ![Q: person]: knows(Q, P)).
