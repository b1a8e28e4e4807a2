% Tuple lets: an explicit tuple becomes one let per component; any other
% binding a fresh constant whose projections replace the components.
tff(p_type, type, p: $i > $o).
tff(r_type, type, r: $i > $o).
tff(f_type, type, f: $i > [$i, $i]).
tff(g_type, type, g: $i > [$i, $o]).
tff(a_type, type, a: $i).
tff(b_type, type, b: $i).
tff(explicit, axiom, $let([u: $i, v: $i], [u, v] := [a, b], p(u) & r(v))).
tff(projections, axiom, ![Z: $i]: $let([u: $i, v: $i], [u, v] := f(Z), p(u) & r(v))).
tff(boolean_component, axiom, $let([w: $i, t: $o], [w, t] := g(a), t | p(w))).
