% A sort other than $i, but the one predicate is pure: preprocessing answers before the size search would begin.
tff(s,type,s: $tType).
tff(a,type,a: s).
tff(p,type,p: s > $o).
tff(ax,axiom,p(a)).
tff(c,conjecture,~p(a)).
