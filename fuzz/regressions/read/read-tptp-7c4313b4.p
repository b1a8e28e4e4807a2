% read fuzz finding (read): delete '|' at 1318, from tptp/Generated/cnf/colour-wheel6-k3.p
% E: (just read '~'): Closing bracket (')') expected, but Tilde ('~') read
% expected: rejected

cnf(edge_n0_n1,axiom, ~ col(n0,C)  ~ col(n1,C) ).