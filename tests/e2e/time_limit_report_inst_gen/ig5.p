% Satisfiable, but instance generation goes on making instances along the
% chain a, f(a), f(f(a)), ... and never settles it.
cnf(a, axiom, p(a)).
cnf(b, axiom, ~p(X) | p(f(X))).
cnf(c, axiom, ~p(X) | q(X) | r(f(X))).
cnf(d, axiom, ~q(X) | ~r(X) | q(f(f(X)))).
cnf(e, axiom, ~p(f(X)) | ~r(X) | q(X)).
