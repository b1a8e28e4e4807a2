fof(a, axiom, ! X : p(X)).
