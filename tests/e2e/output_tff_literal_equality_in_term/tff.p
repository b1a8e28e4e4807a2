% A distinct object or a numeral may be the left side of an equality that
% stands where a term or formula is read: an $ite branch or condition, a
% $let body, a $o argument. A connective after it belongs to that formula.
tff(q_type, type, q: $o).
tff(c_type, type, c: $i).
tff(n_type, type, n: $int).
tff(p_type, type, p: ($o * $o) > $o).
tff(ite_branch, axiom, $ite(q, "a" = c, q)).
tff(ite_branch_connective, axiom, $ite(q, "a" != c | q, q)).
tff(ite_condition_inside_equality, axiom, c = $ite("a" = c, c, "b")).
tff(let_body, axiom, $let(d: $i, d := c, "a" = d)).
tff(argument, axiom, p("a" = c & q, 1 = n)).
tff(formula, axiom, q & "a" = c | ~q).
