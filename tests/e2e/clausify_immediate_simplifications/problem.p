% Each clause is rid of repeated literals, then deleted if a tautology,
% then rid of trivial inequalities; the first of these that changes a
% clause is the only one applied to it. A conjecture whose every clause is
% deleted still shows as the fresh tautology.
cnf(repeat, axiom, q(X) | r | q(X)).
cnf(trivial, axiom, f(a) != f(a) | r | a != a).
cnf(only_trivial, axiom, b != b).
cnf(complementary, axiom, s(X) | r | ~s(X)).
cnf(equational, axiom, f(X) = f(X) | r).
cnf(mirror, axiom, a = b | b != a).
cnf(repeat_then_tautology, axiom, s(a) | s(a) | ~s(a)).
cnf(kept, axiom, s(X) | ~s(Y) | a != b | q(f(X))).
fof(goal, conjecture, ~(t | ~t)).
