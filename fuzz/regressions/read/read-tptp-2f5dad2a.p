% read fuzz finding (read): insert '$false' at 170, from generated, seed 42000655
% E: (just read '='): Closing bracket (')') expected, but Equal Predicate/Sign ('=') read
% expected: rejected

fof(c, conjecture, $false  (c2 = c0 & (c1 = c1 <=> p6(c0)))).