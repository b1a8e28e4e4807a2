fof(a,axiom,p(a)).
fof(b,axiom,![X]:(p(X)=>q(X))).
fof(c,conjecture,q(a)).
