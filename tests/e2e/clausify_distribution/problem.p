% Disjunction distributed over conjunction; literals stand in the reverse
% of the disjunction's order, clauses in the reverse of the order made.
fof(two_conjunctions, axiom, (a & b) | (c & d)).
fof(conjunction_first, axiom, a & (b | c)).
fof(quantified, axiom, ![X]: (p(X) | q(X))).
fof(implication, axiom, ![X]: (p(X) => (q(X) & r(X)))).
fof(equivalence, axiom, a <=> b).
fof(exclusive_or, axiom, c <~> d).
fof(duplicates, axiom, e | e).
