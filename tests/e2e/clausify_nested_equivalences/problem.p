% Nested equivalences: naming keeps the clause set small.
fof(deep, axiom, (p6 <=> (p5 <=> (p4 <=> (p3 <=> (p2 <=> (p1 <=> p0))))))).
