include('Axioms/ax.p', [ax1, nosuch]).
fof(ax1, axiom, p => r).
fof(c, conjecture, r).
