% The strategy is decoded where --decode stands, before --ignore_missing is set.
fof(a,axiom,p).
fof(b,axiom,~p).
fof(c,conjecture,q).
