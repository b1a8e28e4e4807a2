% Input names that are no plain TPTP word come out quoted.
fof('Ax 1',axiom,p).
fof('it\'s',axiom,q).
fof('1abc',axiom,r).
fof(plain_name,axiom,s).
fof(42,axiom,t).
