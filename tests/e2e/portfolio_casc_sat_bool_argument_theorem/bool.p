% p holds of both values of $o, hence of every one: the boolean axiom
% X = $true | X = $false is the only equality, added in preprocessing.
tff(p_type, type, p: $o > $o).
tff(c, conjecture, (p($true) & p($false)) => ! [X: $o] : p(X)).
