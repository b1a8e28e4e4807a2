% Unsatisfiable through the two values of $o alone: the boolean axiom
% X = $true | X = $false gives the refutation.
tff(p_type, type, p: $o > $o).
tff(both, axiom, p($true) & p($false)).
tff(some_false, axiom, ? [X: $o] : ~p(X)).
