%------------------------------------------------------------------------------
% A chain is ordered from end to end.
% Status   : Theorem
%------------------------------------------------------------------------------
include('Axioms/order.ax').
fof(ab, axiom, le(a, b)).
fof(bc, axiom, le(b, c)).
fof(cd, axiom, le(c, d)).
fof(ad, conjecture, le(a, d)).
