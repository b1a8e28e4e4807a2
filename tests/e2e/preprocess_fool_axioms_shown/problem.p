% A boolean term gets the two boolean axioms, shown in preprocess mode only
% under show_fool.
tff(p, type, p: $o > $o).
tff(a, axiom, ![X: $o]: p(X)).
