% General splitting cuts the clause at Y: p(X,Y) and q(Y,Z) | r(Z) share only Y.
fof(split_me, axiom, ! [X,Y,Z] : (p(X,Y) | q(Y,Z) | r(Z))).
fof(no_p, axiom, ! [X,Y] : ~p(X,Y)).
fof(no_q, axiom, ! [Y,Z] : ~q(Y,Z)).
fof(goal, conjecture, ? [Z] : r(Z)).
