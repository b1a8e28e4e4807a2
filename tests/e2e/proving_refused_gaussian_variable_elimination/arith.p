% Arithmetic: x + 1 > x.
tff(goal, conjecture, ! [X: $int] : $greater($sum(X, 1), X)).
