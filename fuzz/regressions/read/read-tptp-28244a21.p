% read fuzz finding (read): duplicate '$o' at 163, from generated, seed 42000418
% E: (just read '$o'): Closing bracket (')') expected, but Interpreted function/predicate name ('$name') read
% expected: rejected
tff(t_s0, type, s0: $tType).
tff(t_p8, type, p8: (s0 * s0) > $o $o).