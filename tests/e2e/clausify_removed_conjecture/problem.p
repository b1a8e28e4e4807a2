% A conjecture that preprocessing removes still shows as a tautology over
% a fresh predicate, typed as the negated conjecture.
fof(axiom1, axiom, p(a)).
fof(goal, conjecture, $false).
