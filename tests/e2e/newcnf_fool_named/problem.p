% Formulas as terms, if-then-else, Boolean variables.
tff(p_type, type, p: ($i * $o) > $o).
tff(q_type, type, q: $i > $o).
tff(r_type, type, r: $o > $o).
tff(f_type, type, f: $i > $i).
tff(a_type, type, a: $i).
tff(b_type, type, b: $i).
tff(ite_term, axiom, q($ite(q(b), a, f(a)))).
tff(two_ites, axiom, p($ite(q(a), a, b), $ite(q(b), $true, $false))).
tff(formula_term, axiom, ![X: $i]: p(X, q(X))).
tff(ite_formula, axiom, $ite(q(a), q(b), r($false)) <=> q(f(a))).
tff(bool_var, axiom, ![B: $o, C: $o]: (B | ~C | p(a, B) | p(b, C))).
tff(bool_var_in_term, axiom, ![B: $o]: p(a, B)).
tff(bool_exists, axiom, ?[B: $o]: (p(b, B) & q(a))).
