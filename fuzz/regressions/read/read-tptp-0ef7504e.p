% read fuzz finding (read): duplicate 'c1' at 214, from generated, seed 42000246
% E: (just read 'c1'): Closing bracket (')') expected, but Identifier terminating in a number read
% expected: rejected

fof(a4, axiom, c1 c1 = c0).