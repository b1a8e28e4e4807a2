tff(p, type, p : $int > $o).
tff(a, axiom, ! [X] : p(X)).
