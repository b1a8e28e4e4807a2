% read fuzz finding (read): insert '$o' at 22, from generated, seed 42000186
% E: (just read '$o'): Closing bracket (')') expected, but Interpreted function/predicate name ('$name') read
% expected: rejected
tff(t_c0, type, c0: $i $o ).