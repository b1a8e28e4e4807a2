% Only units of included files are candidates: own stays though nothing
% reaches it, lib2 goes.
include('Axioms/lib.ax').
fof(own, axiom, ![X]: (t(X) => u(X))).
fof(fact, axiom, p(a)).
fof(goal, conjecture, q(a)).
