fof(a,axiom,p).
fof(a,axiom,q).
fof(c,conjecture,p).
