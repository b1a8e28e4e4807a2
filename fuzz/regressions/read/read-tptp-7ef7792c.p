% read fuzz finding (read): duplicate 'path' at 851, from tptp/Generated/cnf/chain10-reach.p
% E: (just read 'path'): Closing bracket (')') expected, but Identifier not terminating in a number read
% expected: rejected

cnf(path_base,axiom, ~ edge(X,Y) | path path(X,Y) ).