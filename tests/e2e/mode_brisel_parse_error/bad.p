fof(a, axiom, p(.
