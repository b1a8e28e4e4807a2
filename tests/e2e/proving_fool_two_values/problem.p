% Two different booleans exist: $true != $false is the boolean axiom.
tff(c, conjecture, ?[X: $o, Y: $o]: X != Y).
