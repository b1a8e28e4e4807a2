% Which claims follow from the axioms: q(a) and r(a) do, s(a) does not.
fof(ax1, axiom, p(a)).
fof(ax2, axiom, ! [X] : (p(X) => q(X))).
fof(ax3, axiom, ! [X] : (q(X) => r(X))).
fof(c_q, claim, q(a)).
fof(c_r, claim, r(a)).
fof(c_s, claim, s(a)).
