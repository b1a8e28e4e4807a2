% $sum(2147483647,1) does not fit 32 bits: the clause is kept unevaluated
% and the proof goes through without it.
tff(p, type, p: $int > $o).
tff(a, axiom, ![X:$int]: (p($sum(2147483647,$sum(1,X))) | $less(3,2))).
tff(c, conjecture, ![X:$int]: p($sum(2147483647,$sum(1,X)))).
