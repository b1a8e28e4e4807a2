% found below the TPTP directory
include('Axioms/GRP007+0.ax', [associativity]).
fof(g, conjecture, ! [X] : product(X, X, X)).
