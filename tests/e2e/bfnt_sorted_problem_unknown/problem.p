% A sort other than $i: the size search does not apply, and no child runs.
tff(s,type,s:$tType).
tff(c,type,c:s).
tff(d,type,d:s).
tff(p,type,p:s>$o).
tff(a,axiom,p(c)).
tff(b,axiom,~p(d)).
