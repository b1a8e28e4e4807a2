fof(a, axiom, p("abc)).
