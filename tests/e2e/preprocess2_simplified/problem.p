% Mode preprocess2 rectifies, simplifies and flattens.
fof(ax, axiom, ![X,Y]: (p(X) & (q(X) & $true))).
fof(goal, conjecture, ~~r).
