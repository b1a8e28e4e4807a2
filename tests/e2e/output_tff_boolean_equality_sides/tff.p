% An equality's sides are unitary terms: a connective after $true, $false,
% a parenthesised formula, a negation or a quantified formula on either side
% belongs to the formula around the equality.
tff(q_type, type, q: $o).
tff(r_type, type, r: $o).
tff(s_type, type, s: $o).
tff(p_type, type, p: $o > $o).
tff(f_type, type, f: $o > $i).
tff(or, axiom, q = $true | r).
tff(and, axiom, q = $true & r).
tff(imply, axiom, q = $true => r).
tff(reverse_imply, axiom, q = $true <= r).
tff(iff, axiom, q = $true <=> r).
tff(xor, axiom, q = $true <~> r).
tff(nor, axiom, q = $true ~| r).
tff(nand, axiom, q = $true ~& r).
tff(not_equal, axiom, q != $false | r).
tff(left_side, axiom, $true = q | r).
tff(right_operand, axiom, r & $false != q).
tff(both_values, axiom, ![X: $o]: (X != $true & X != $false)).
tff(quantified_left_side, axiom, ![X: $o]: $true != X).
tff(parenthesised_left_side, axiom, ![X: $o]: (X) = q).
tff(parenthesised_right_side, axiom, q = (r | s) & s).
tff(negated_right_side, axiom, q = ~r | s).
tff(argument, axiom, p(q = $true | r)).
tff(term_argument, axiom, f(q = r | s) = f(s)).
tff(ite_condition, axiom, $ite(q = $true | r, s, r)).
tff(let_binding, axiom, $let(c: $o, c := q = $true | r, c = $false & s)).
