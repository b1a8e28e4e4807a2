% p is declared unary; the p of the conjecture was once a second symbol.
tff(tp, type, p: $i > $o).
tff(c, conjecture, p).
