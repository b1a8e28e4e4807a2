% A let binding with a free variable of its own gets a fresh lG symbol over
% it; one without keeps the let's own symbol.
tff(g, type, g: ($i * $i) > $i).
tff(h, type, h: $i > $i).
tff(p, type, p: $i > $o).
tff(a, type, a: $i).
tff(extra, axiom, ![Y: $i]: $let(f: $i > $i, f(X) := g(X, Y), p(f(a)))).
tff(plain, axiom, $let(k: $i > $i, k(X) := h(X), p(k(a)))).
