% Let terms: named unless the binding is a variable or inline_let is on.
tff(g_type, type, g: ($i * $i) > $i).
tff(p_type, type, p: $i > $o).
tff(q_type, type, q: $int > $o).
tff(r_type, type, r: $i > $o).
tff(s_type, type, s: $o).
tff(a_type, type, a: $i).
tff(b_type, type, b: $i).
tff(extra_argument, axiom, ![Y: $i]: $let(f: $i > $i, f(X) := g(X, Y), p(f(a)))).
tff(variable_binding, axiom, ![X: $i]: $let(c: $i, c := X, p(c))).
tff(constant_binding, axiom, $let(d: $int, d := 5, q(d))).
tff(boolean_binding, axiom, $let(e: $i > $o, e(X) := (r(X) & s), e(a) | e(b))).
tff(used_twice, axiom, $let(h: $i > $o, h(X) := ![Z: $i]: r(g(X, Z)), h(a) & h(b))).
