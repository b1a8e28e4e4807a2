% p holds of a or of b, but of neither for sure: no single answer.
fof(either, axiom, p(a) | p(b)).
fof(which, conjecture, ? [X] : p(X)).
