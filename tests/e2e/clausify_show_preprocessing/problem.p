% Every step that changes a unit says so with its "[PP] " lines.
fof(ax, axiom, ![X]: (p(X) => ~~q(X) | $false)).
fof(goal, conjecture, ?[X]: q(X)).
