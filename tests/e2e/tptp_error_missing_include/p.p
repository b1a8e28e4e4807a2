fof(a, axiom, p).
include('Axioms/none.ax').
