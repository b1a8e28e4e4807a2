fof(ax1, axiom, p).
fof(ax2, axiom, q).
