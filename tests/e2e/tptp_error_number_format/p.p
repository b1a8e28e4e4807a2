fof(a, axiom,
  p(1/0)).
