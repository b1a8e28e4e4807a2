% Unsatisfiable through the two values of $o alone: without the axioms
% that say so the clauses saturate, which must not read as satisfiable.
tff(p_type, type, p: $o > $o).
tff(both, axiom, p($true) & p($false)).
tff(some_false, axiom, ? [X: $o] : ~p(X)).
