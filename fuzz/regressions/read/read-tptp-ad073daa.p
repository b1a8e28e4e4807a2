% read fuzz finding (read): insert ':' at 856, from tptp/Generated/cnf/chain10-reach.p
% E: (just read ':'): Closing bracket (')') expected, but Colon (':') read
% expected: rejected

cnf(path_base,axiom, ~ edge(X,Y) | path(X,Y) :  ).