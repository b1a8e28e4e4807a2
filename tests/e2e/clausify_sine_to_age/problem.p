% The levels run: the goal is level 0, what its symbols reach level 1, the
% next step level 2; de is never reached and keeps 255.
cnf(ab, axiom, ~a(X) | b(X)).
cnf(bc, axiom, ~b(X) | c(X)).
cnf(de, axiom, ~d(X) | e(X)).
cnf(fact, axiom, a(k)).
cnf(goal, negated_conjecture, ~c(k)).
