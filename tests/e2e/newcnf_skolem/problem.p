% Skolem terms: shared by occurrences with equal bindings, over the
% arguments that bound variables give way to, none for negative
% existentials.
fof(shared, axiom, ![Y]: ((a(Y) & b(Y)) | ?[X]: p(X,Y))).
fof(nested, axiom, ![Y]: ?[Z]: (q(Z,Y) & ?[X]: p(X,Z))).
fof(both_signs, axiom, (?[X]: r(X)) <=> s).
fof(goal, conjecture, ![X]: ?[Y]: p(X,Y)).
