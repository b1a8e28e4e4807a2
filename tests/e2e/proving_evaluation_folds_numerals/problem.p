% The axiom and the conjecture meet once both sums are folded.
tff(p, type, p: $int > $o).
tff(a, axiom, ![X:$int]: p($sum(X, $sum(2, $product(3, 4))))).
tff(c, conjecture, ?[Y:$int]: p($sum(Y, $difference(15, 1)))).
