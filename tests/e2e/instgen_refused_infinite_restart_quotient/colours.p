% Two colours, a and b differ; every node has one of them and two linked
% nodes never share one.
cnf(two_colours, axiom, red(X) | blue(X)).
cnf(not_both, axiom, ~red(X) | ~blue(X)).
cnf(proper, axiom, ~link(X, Y) | ~red(X) | ~red(Y)).
cnf(edge, axiom, link(a, b)).
cnf(start, axiom, red(a)).
