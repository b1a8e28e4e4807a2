% Flattening separates the interpreted from the uninterpreted: p(X + 1)
% becomes X + 1 != Y | p(Y), f(a) = 5 becomes a != Y | f(Y) = 5, and a
% clause with nothing to separate stays as it is, after the changed ones.
tff(p_type, type, p: $int > $o).
tff(f_type, type, f: $int > $int).
tff(a_type, type, a: $int).
tff(ax1, axiom, ! [X: $int] : p($sum(X, 1))).
tff(ax2, axiom, f(a) = 5).
tff(ax3, axiom, ~p(f(a))).
