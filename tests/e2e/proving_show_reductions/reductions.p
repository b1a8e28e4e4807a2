% p(X) subsumes p(a) | q, f(a) = a rewrites r(f(a)) to r(a), and ~r(a)
% then resolves it away.
cnf(px, axiom, p(X)).
cnf(paq, axiom, p(a) | q).
cnf(nq, axiom, ~q | ~p(b)).
cnf(fa, axiom, f(a) = a).
cnf(rfa, axiom, r(f(a))).
cnf(nra, negated_conjecture, ~r(a)).
