% Inlined, the tuple-let's binding reaches the body as projections of each
% if-then-else branch; a projection of an explicit tuple is its component.
tff(p_type, type, p: $i > $o).
tff(q_type, type, q: $o).
tff(a_type, type, a: $i).
tff(b_type, type, b: $i).
tff(swap, axiom, $let([u: $i, v: $i], [u, v] := $ite(q, [a, b], [b, a]), p(u))).
