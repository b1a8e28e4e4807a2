tff(a, axiom, ! [X : s] : p(X)).
