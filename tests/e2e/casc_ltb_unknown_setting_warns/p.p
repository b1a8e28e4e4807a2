fof(a,axiom,p(a)).
fof(s,axiom,![X]:(p(X) => p(f(X)))).
fof(t,axiom,![X]:(p(X) => q(f(X),X))).
fof(c,conjecture,?[X]:q(X,X)).
