% p @ a and p @ b were both read as p, and the problem answered as a theorem
% run: -t 5
% run: --mode casc --cores 1 -t 5
% expected: satisfiable (a model: p holds of a, not of b)
thf(tp, type, p: $i > $o).
thf(ta, type, a: $i).
thf(tb, type, b: $i).
thf(ax, axiom, p @ a).
thf(c, conjecture, p @ b).
