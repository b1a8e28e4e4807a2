% No equality in the input; the new clausifier writes the definition of
% the $let constant as an equality, which the workers' loops must reason
% with.
tff(p_type, type, p: $i > $o).
tff(a_type, type, a: $i).
tff(c, conjecture, $let(c: $i, c := a, p(c)) <=> p(a)).
