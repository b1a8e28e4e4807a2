tff(a, axiom, ~(?[X:$o]: ($ite($false, $true, X) & $ite(X, $false, $true)))).
