% f is defined by g, p by q; the conjecture fails in a model of two elements.
fof(f_def, axiom, ! [X] : f(X) = g(X)).
fof(p_def, axiom, ! [X] : (p(X) <=> ~q(X))).
fof(g_moves, axiom, ! [X] : g(X) != X).
fof(q_a, axiom, q(a) & ~q(g(a))).
fof(goal, conjecture, p(a)).
