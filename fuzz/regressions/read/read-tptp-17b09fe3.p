% read fuzz finding (read): insert '>' at 70, from generated, seed 42000220
% E: (just read '>'): Closing bracket (')') expected, but "Greater than" sign ('>') read
% expected: rejected

tff(c, conjecture, q3 > ).