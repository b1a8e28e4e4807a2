% $divides is defined on $int only.
tff(c, conjecture, $divides(1/2, 1/1)).
