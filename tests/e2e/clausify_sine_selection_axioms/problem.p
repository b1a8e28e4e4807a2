% SInE keeps the axioms that the goal's symbols reach through each axiom's
% least general symbols; d and e occur nowhere else, so de goes.
fof(ab, axiom, ![X]: (a(X) => b(X))).
fof(bc, axiom, ![X]: (b(X) => c(X))).
fof(de, axiom, ![X]: (d(X) => e(X))).
fof(fact, axiom, a(k)).
fof(goal, conjecture, c(k)).
