% p holds at 0 and is kept by the successor: it holds at every number above
% b, which is above 0. The two order facts are given as axioms.
tff(p_type, type, p: $int > $o).
tff(a_type, type, a: $int).
tff(b_type, type, b: $int).
tff(irreflexive, axiom, ! [X: $int] : ~$less(X, X)).
tff(transitive, axiom, ! [X: $int, Y: $int, Z: $int] : (($less(X, Y) & $less(Y, Z)) => $less(X, Z))).
tff(b_positive, axiom, $less(0, b)).
tff(a_above_b, axiom, $less(b, a)).
tff(base, axiom, p(0)).
tff(step, axiom, ! [X: $int] : (p(X) => p($sum(X, 1)))).
tff(goal, conjecture, p(a)).
