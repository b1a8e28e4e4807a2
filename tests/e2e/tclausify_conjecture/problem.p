% The typed variant prints closed formulas; conjectures as negated ones.
fof(ax, axiom, ![X]: (p(X) => q(X))).
fof(goal, conjecture, ![X]: (p(X) => q(f(X)))).
