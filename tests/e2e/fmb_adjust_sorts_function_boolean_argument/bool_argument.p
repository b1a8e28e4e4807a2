% f tells $true from $false and misses some element: a model of three
% elements, where $o keeps its two.
tff(f_t, type, f: $o > $i).
tff(a1, axiom, f($true) != f($false)).
tff(a2, axiom, ?[Y:$i]: (Y != f($true) & Y != f($false))).
