% $o is a sort of two elements, named $true and $false in the model.
tff(t,type,p: $o > $o).
tff(a,axiom,p($true) & ~p($false)).
