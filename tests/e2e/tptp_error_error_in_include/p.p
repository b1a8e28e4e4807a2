fof(a, axiom, p).

include('Axioms/bad.ax').
