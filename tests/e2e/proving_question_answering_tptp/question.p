% The step that brings the answer predicate says so in a TPTP proof.
fof(a1, axiom, p(a)).
fof(a2, axiom, ![X]: (p(X) => q(f(X)))).
fof(c, question, ?[Y]: q(Y)).
