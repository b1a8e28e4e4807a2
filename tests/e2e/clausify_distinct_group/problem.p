% A whole-axiom $distinct of five constants is a distinct group; the
% pipeline writes its ten disequalities out.
fof(d, axiom, $distinct(a, b, c, d, e)).
fof(g, conjecture, a != e).
