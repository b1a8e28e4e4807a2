include('Axioms/sel.ax', [a3, a1]).
fof(g, conjecture, p1 & p3).
