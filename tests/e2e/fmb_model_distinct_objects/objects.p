% Distinct objects name their own elements and are never declared.
fof(a1, axiom, a = "x" | a = "y").
fof(a2, axiom, a != "x").
fof(a3, axiom, p("x") & ~p(a)).
