% The let's own symbol is bound in the input: the definition that makes it
% global says it brings it.
tff(p, type, p: ($i * $i) > $o).
tff(f, type, f: $i > $i).
tff(a, type, a: $i).
tff(ax1, axiom, ![X: $i]: $let(g: $i > $i, g(Y) := f(f(Y)), p(g(X), g(a)))).
tff(c, conjecture, ?[Z: $i]: p(Z, f(f(a)))).
