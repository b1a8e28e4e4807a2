% Where f(a) = a holds, p(f(a)) is p(a).
cnf(fixed_or_p, axiom, f(a) != a | p(f(a))).
cnf(fixed, axiom, f(a) = a).
cnf(not_p, negated_conjecture, ~p(a)).
