fof(a, axiom, c = 1).
fof(b, axiom, c = 2).
fof(d, axiom, d = '1').
fof(e, axiom, c != d).
