% A declared sort, a quoted constant and a function between two sorts.
tff(s, type, s: $tType).
tff(xy, type, 'x y': s).
tff(d, type, d: s).
tff(h, type, h: s > $i).
tff(r, type, r: s > $o).
tff(ax, axiom, 'x y' != d & r('x y') & ~r(d)).
tff(h_same, axiom, ! [X: s] : h(X) = h(d)).
