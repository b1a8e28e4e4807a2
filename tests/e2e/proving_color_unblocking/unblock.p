% g is left and pr right: resolving q(g(c)) with ~q(X) | pr(X) is blocked,
% and the unblocked copy q(sK0_CU) lets the proof go on
zelmarn(symbol, function, g, 1, left).
zelmarn(symbol, predicate, pr, 1, right).
fof(a1, axiom, q(g(c))).
fof(b1, axiom, ![X]: (q(X) => pr(X))).
fof(b2, axiom, ![X]: ~pr(X)).
