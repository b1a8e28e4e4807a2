include('ax.p', [ax1]).
fof(c, conjecture, q(a)).
