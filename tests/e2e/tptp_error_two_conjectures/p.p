fof(a, conjecture, p).
fof(b, conjecture, q).
