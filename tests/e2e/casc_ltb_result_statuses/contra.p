fof(a,axiom,p(a)).
fof(b,axiom,~p(a)).
fof(c,conjecture,q).
