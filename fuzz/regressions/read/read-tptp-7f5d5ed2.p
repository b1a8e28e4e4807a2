% read fuzz finding (read): insert '^' at 88, from generated, seed 42000172
% E: (just read '^'): Closing bracket (')') expected, but No token (probably EOF) read
% expected: rejected

fof(a2, axiom, (?[X0]: ~(p2(X0,c1))) ^ ).