% The word after the axiom's formula was once dropped, and the problem
% answered as if it were not there.
fof(ax, axiom, p(a) garbage).
fof(c, conjecture, p(a)).
