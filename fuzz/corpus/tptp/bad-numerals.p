tff(t, type, f: $int > $int).
tff(a, axiom, f(1/0) = 3.5e+).
