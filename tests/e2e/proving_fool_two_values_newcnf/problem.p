% Two different booleans exist; the new clausifier reaches this without
% the boolean axioms.
tff(c, conjecture, ?[X: $o, Y: $o]: X != Y).
