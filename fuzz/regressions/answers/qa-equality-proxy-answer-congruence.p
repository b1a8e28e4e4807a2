% found by the answer fuzzer, shrunk: the equality proxy's congruence axiom for the answer predicate gave ~ans(X0) | ans(X0), taken for an answer, and the goal was refuted
% run: -av off --equality_proxy RSTC -qa answer_literal -t 2
% expected: satisfiable (z3, cvc5)
tff(c, conjecture, ?[X:$i]: (c = $ite(p, X, X) & q)).
