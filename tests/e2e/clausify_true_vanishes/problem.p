% $true and $false are evaluated away; a formula that becomes $true
% leaves no clause.
fof(gone, axiom, ![X]: (p(X) | $true)).
fof(simplified, axiom, (p(a) & $true) | $false).
fof(implication, axiom, (q => $false) & ($false => r)).
fof(equivalence, axiom, (s <=> $false) & (t <~> $false)).
