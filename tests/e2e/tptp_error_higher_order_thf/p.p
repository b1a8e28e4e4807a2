% p @ a and p @ b were both read as p, which made this a theorem.
thf(tp, type, p: $i > $o).
thf(ta, type, a: $i).
thf(tb, type, b: $i).
thf(ax, axiom, p @ a).
thf(c, conjecture, p @ b).
