fof(ax, axiom, p).
