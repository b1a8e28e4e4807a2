fof(a, axiom, a & b | c).
fof(b, axiom, a => b <= c).
fof(c, axiom, a ~| b).
fof(d, axiom, ! [X] : p(X) & q).
fof(e, axiom, a <=> b <~> c).
