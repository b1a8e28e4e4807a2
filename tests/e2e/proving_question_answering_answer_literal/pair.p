% Which pair is related by p? Only (a, b).
fof(ab, axiom, p(a, b)).
fof(c, axiom, q(c)).
fof(which, conjecture, ? [X, Y] : p(X, Y)).
