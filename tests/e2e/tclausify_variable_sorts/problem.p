% Each quantifier's variables get their sorts from where they occur: an
% argument, an equation's other side, an equation of two variables.
tff(s_type, type, s: $tType).
tff(a_type, type, a: s).
tff(f_type, type, f: ($int * s) > s).
tff(p_type, type, p: (s * $int * $real) > $o).
tff(q_type, type, q: $rat > $o).
tff(ax, axiom, ![X:s, Y:$int, Z:s, W:$real, V:$rat]: (p(X, Y, W) | f(Y, Z) = X | Z = X | q(V) | W = $to_real(Y))).
tff(ax2, axiom, ![X:s, Y:s, U:$int]: (X = Y | p(f(U, X), U, 2.5))).
tff(ax3, axiom, ~q(1/3) & ![W:$real]: ~p(a, 0, W)).
tff(goal, conjecture, ?[X:s]: p(X, 1, 0.5)).
