% the axioms come from a file beside the problem
include('axioms.ax').
fof(goal, conjecture, q(a)).
