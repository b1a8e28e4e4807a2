% The default steps: f's definition is unfolded everywhere; s occurs only
% positively and its clause goes; p is defined and occurs elsewhere only
% positively, so only the direction p(X) => ... of its definition stays.
fof(def_f, axiom, ![X]: f(X) = g(X, X)).
fof(def_p, axiom, ![X]: (p(X) <=> (q(X) & r(X)))).
fof(use_p, axiom, p(f(a))).
fof(pure_s, axiom, s(a) | q(c)).
fof(other, axiom, ~q(b) | ~r(b)).
fof(goal, conjecture, r(f(a))).
