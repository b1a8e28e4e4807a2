% a saturated set's clause that holds under two split components keeps both as conditions
% run: -updr off -t 5
% run: -updr off -sa discount -t 5
% run: -updr off -sa otter -t 5
% expected: satisfiable (E)
fof(a1,axiom,![X,Y]:(p(X)|q(Y))).
fof(a2,axiom,![Z,W]:(r(Z)|s(W))).
fof(a3,axiom,![X]:(~p(X)|~s(X)|t(X))).
fof(a4,axiom,![X]:(~t(X)|u(X))).
