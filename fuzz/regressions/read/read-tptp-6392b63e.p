% read fuzz finding (read): insert '"d"' at 50, from generated, seed 42000528
% E: (just read '"d"'): Closing bracket (')') expected, but String enclosed in double quotes ("") read
% expected: rejected
fof(a0, axiom, (~(p1) | (?[X0]: p1) | (p1 <=> p1)) "d" ).