% Naming cuts the axiom's 27 clauses by a name defined one way only, so
% the folded formula keeps only satisfiability.
fof(three_ways, axiom, (p1 & p2 & p3) | (q1 & q2 & q3) | (r1 & r2 & r3)).
fof(each_column, conjecture, (p1 | q1 | r1) & (p2 | q2 | r2) & (p3 | q3 | r3)).
