% f gives a on both booleans, so on every one; only the split on sK0 shows it.
tff(f_type, type, f: $o > $i).
tff(a_type, type, a: $i).
tff(f_true, axiom, f($true) = a).
tff(f_false, axiom, f($false) = a).
tff(goal, conjecture, ![X: $o]: f(X) = a).
