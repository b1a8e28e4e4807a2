% f occurs only in its own definition and g only in f's: both definitions
% go, the second through the first. k's definition is used; it stays, and
% comes back at the front.
cnf(def_f, axiom, f(X) = g(X)).
cnf(def_g, axiom, g(X) = h(X)).
cnf(use_h, axiom, p(h(a))).
cnf(other, axiom, ~p(X) | p(k(X))).
cnf(def_k, axiom, k(X) = c).
