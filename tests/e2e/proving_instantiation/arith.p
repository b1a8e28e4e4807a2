% No integer lies outside both 3 > X and X > 5, so the axiom is false.
% Value choice binds X to 3, 4, 5 and 6; every instance but the one for 6
% evaluates to the empty clause. Without the theory axioms nothing else
% can show it.
tff(ax1, axiom, ! [X: $int] : ($less(X, 3) | $less(5, X))).
