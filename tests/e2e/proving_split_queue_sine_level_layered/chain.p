% A chain of implications from p(a) to s(a); SInE meets its axioms at
% growing distances from the conjecture.
fof(p_q, axiom, ! [X] : (p(X) => q(X))).
fof(q_r, axiom, ! [X] : (q(X) => r(X))).
fof(r_s, axiom, ! [X] : (r(X) => s(X))).
fof(p_a, axiom, p(a)).
fof(goal, conjecture, s(a)).
