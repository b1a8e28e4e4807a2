tff(f, type, f : $int > $int).

tff(a, axiom, p(f(a))).
