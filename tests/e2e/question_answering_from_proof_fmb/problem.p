fof(a1, axiom, p(a)).
fof(c, conjecture, ? [X] : p(X)).
