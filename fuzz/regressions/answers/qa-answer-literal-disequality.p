% the answer literal beside the rewriting variable, a = X0 | ~ans0(X0),
% kept superposition from X0 away: a saturated set and CounterSatisfiable
% run: -qa answer_literal -av off -t 5
% run: -qa answer_literal -av off -s 0 -t 5
% run: -qa answer_literal -av off -sa discount -s 1 -t 5
% run: -qa answer_literal -av off -sa otter -s 20 -t 5
% run: --mode casc --cores 1 -qa answer_literal -av off -t 5
% expected: refutation (E)
fof(a0, axiom, a != b).
fof(goal, conjecture, ?[X,Y]: (X != a & X != Y)).
