% Equality resolution with deletion is on for input clauses by default:
% both inequalities go, one after the other. (~p(a,X) keeps p from being
% a pure predicate.)
cnf(c, axiom, X != a | Y != b | p(X,Y)).
cnf(d, axiom, ~p(a,X)).
