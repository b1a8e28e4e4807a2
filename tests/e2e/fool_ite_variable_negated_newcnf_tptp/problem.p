tff(a, axiom, ~(![X:$o]: ($ite($false, $true, X) | ~X))).
