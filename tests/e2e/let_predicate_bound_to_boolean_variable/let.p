% A let-defined predicate bound to a $o variable: the binding was read as
% a function's, which crashed on the axiom and lost the conjecture.
tff(g_type, type, g: $o > $o).
tff(a, axiom, ![X:$o]: ($let(p: $o, p := X, p) <=> g(X))).
tff(c, conjecture, ![X:$o, Y:$o]: ($let(f: $o > $o, f(Z) := Z, f(X) & $let(p: $o, p := Y, p)) <=> (g(X) & Y))).
