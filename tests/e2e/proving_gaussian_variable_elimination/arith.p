% The disequality X + 3 != a is solved for X: the clause loses it and p
% gets a + -3, which the evaluator folds.
tff(p_type, type, p: $int > $o).
tff(a_type, type, a: $int).
tff(ax1, axiom, ! [X: $int] : ($sum(X, 3) != a | p(X))).
tff(goal, conjecture, p($sum(a, -3))).
