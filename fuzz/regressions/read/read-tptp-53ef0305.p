% read fuzz finding (read): insert '?' at 808, from tptp/Generated/cnf/chain10-reach.p
% E: (just read '?'): Closing bracket (')') expected, but Question mark ('?') read
% expected: rejected

cnf(edge_9,axiom, edge(v9,v10) ?  ).