% The Skolem constant of the existential axiom: its choice axiom is introduced with no
% symbols listed, and the Skolemisation step that uses it lists sK0.
fof(a,axiom,?[X]:p(X)).
fof(b,axiom,![X]:(p(X)=>q(X))).
fof(c,conjecture,?[X]:q(X)).
