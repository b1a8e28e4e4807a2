% Unit equality: a group where every element is its own inverse is
% commutative.
cnf(left_identity, axiom, mult(e, X) = X).
cnf(associativity, axiom, mult(mult(X, Y), Z) = mult(X, mult(Y, Z))).
cnf(squares, axiom, mult(X, X) = e).
cnf(goal, negated_conjecture, mult(a, b) != mult(b, a)).
