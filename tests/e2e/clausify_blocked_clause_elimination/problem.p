% ~p(b) cannot resolve with p(a) | q; once it is gone, p(a) is pure, so
% p(a) | q goes, then ~q | r(X), then ~r(a). s(c) and ~s(c) block nothing.
cnf(c1, axiom, p(a) | q).
cnf(c2, axiom, ~p(b)).
cnf(c3, axiom, ~q | r(X)).
cnf(c4, axiom, ~r(a)).
cnf(c5, axiom, s(c)).
cnf(c6, axiom, ~s(c)).
