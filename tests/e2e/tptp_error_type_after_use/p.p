tff(a, axiom, p(f(a))).
tff(f, type, f : $int > $i).
