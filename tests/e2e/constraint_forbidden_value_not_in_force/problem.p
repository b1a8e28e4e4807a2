fof(a,axiom,p).
fof(b,axiom,p => q).
