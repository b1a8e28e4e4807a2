% Preprocessing leaves no clause: the search answers at once.
cnf(a, axiom, p | q).
cnf(b, axiom, ~p).
