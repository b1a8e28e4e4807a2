fof(a, axiom, p).
/* a comment that is never closed
fof(c, conjecture, q).
