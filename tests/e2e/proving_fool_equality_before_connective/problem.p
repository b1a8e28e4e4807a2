% Every boolean is $true or $false: the disjunction is of two equalities,
% not an equality with a disjunction on its right.
tff(c, conjecture, ![X: $o]: (X = $true | X = $false)).
