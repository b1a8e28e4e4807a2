tff(f_type, type, f: $int > $int).
tff(grows, axiom, ! [X: $int] : $greater(f(X), X)).
