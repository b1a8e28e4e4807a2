% $o under fmb_adjust_sorts function or predicate: the model of size 3 is missed
% run: -sa fmb --fmb_adjust_sorts function -t 3
% run: -sa fmb --fmb_adjust_sorts predicate --fmb_enumeration_strategy contour -t 3
% expected: satisfiable (E)
tff(f_t, type, f: $o > $i).
tff(a1, axiom, f($true) != f($false)).
tff(a2, axiom, ?[Y:$i]: (Y != f($true) & Y != f($false))).
