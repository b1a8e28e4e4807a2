fof(a, fact, p).
