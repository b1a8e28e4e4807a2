% The clause-level steps in their order: inequality splitting (threshold
% 2) names f(a) before equality resolution could use X != f(a); equality
% resolution removes Y != b, too light to be named; general splitting cuts
% p(X) | q(Z); the proxy replaces the equality that is left.
cnf(c1, axiom, X != f(a) | r(X)).
cnf(c2, axiom, Y != b | s(Y)).
cnf(c3, axiom, p(X) | q(Z)).
cnf(c4, axiom, g(X) = X).
