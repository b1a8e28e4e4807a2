%------------------------------------------------------------------------------
% The elements of a cycle are equal.
% Status   : Theorem
%------------------------------------------------------------------------------
include('Axioms/order.ax').
fof(ab, axiom, le(a, b)).
fof(bc, axiom, le(b, c)).
fof(ca, axiom, le(c, a)).
fof(ac, conjecture, a = c).
