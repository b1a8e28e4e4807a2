% Equality resolution with deletion is on for input clauses by default:
% both inequalities go, one after the other.
cnf(c, axiom, X != a | Y != b | p(X,Y)).
