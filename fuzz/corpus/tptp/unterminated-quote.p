fof(a, axiom, p('unterminated)).
