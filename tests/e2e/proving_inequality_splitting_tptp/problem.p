% The clause an inequality is split off follows only with the name's
% definition: it says it brings the name.
cnf(a1, axiom, f(a) != b | p).
cnf(a2, axiom, f(a) = b).
cnf(a3, axiom, ~p).
