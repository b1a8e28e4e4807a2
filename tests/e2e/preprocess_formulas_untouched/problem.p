% Mode preprocess leaves formulas as they were read.
fof(ax, axiom, ![X,Y]: (p(X) & (q(X) & $true))).
fof(goal, conjecture, ~~r).
