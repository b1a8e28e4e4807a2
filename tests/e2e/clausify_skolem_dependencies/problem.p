% Skolem functions take only the universal variables their scope uses,
% and through an enclosing existential variable also that one's.
fof(unused_universal, axiom, ![Y,Z]: (r(Y) & ?[X]: p(X,Z))).
fof(through_existential, axiom, ![Y]: (r(Y) | ?[X]: (s(X,Y) & ?[W]: q(W,X)))).
fof(two_variables, axiom, ![Y]: ?[X,W]: t(X,W,Y)).
fof(constant, axiom, ?[X]: u(X)).
