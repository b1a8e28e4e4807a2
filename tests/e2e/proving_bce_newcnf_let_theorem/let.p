% No equality in the input; the new clausifier writes the definition of
% the $let constant as an equality, so blocked clause elimination must use
% its equational test.
tff(p_type, type, p: $i > $o).
tff(a_type, type, a: $i).
tff(c, conjecture, $let(c: $i, c := a, p(c)) <=> p(a)).
