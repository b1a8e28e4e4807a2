% Disequalities of two variables (chained through a shared variable, one
% variable against itself) beside nested terms to flatten.
cnf(chain, axiom, X != Y | Y != Z | p(X, f(Z))).
cnf(crossed, axiom, X != Y | Z != X | q(g(Y, Z), W) | W != Z).
cnf(itself, axiom, X != X | p(X, X)).
cnf(nested, axiom, X != Y | f(g(X, a)) = g(Y, f(b))).
cnf(goal, negated_conjecture, ~ p(a, f(a))).
