tff(a, axiom, a = 1).
