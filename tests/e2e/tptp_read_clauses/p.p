cnf(a, axiom, p(X) | ~q(X, Y) | $false).
cnf(b, axiom, p | $true).
cnf(c, negated_conjecture, ~~r).
