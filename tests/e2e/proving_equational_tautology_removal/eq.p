% Transitivity and congruence written as axioms are valid by equality
% itself: the closure deletes both, and the proof goes on without them.
cnf(trans, axiom, X != Y | Y != Z | X = Z).
cnf(cong, axiom, X != Y | f(X) = f(Y)).
cnf(ab, axiom, a = b | q).
cnf(notq, axiom, ~q).
cnf(goal, negated_conjecture, f(a) != f(b)).
