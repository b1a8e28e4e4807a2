% The answer term $sum(1,2) is printed evaluated.
tff(c, conjecture, ?[X:$int]: X = $sum(1,2)).
