% f takes a $o argument but no clause uses it; the search for sort bounds
% makes Skolem constants of $o for it, which the model leaves out.
tff(a_t, type, a: $i).
tff(b_t, type, b: $i).
tff(f_t, type, f: $o > $i).
tff(h_t, type, h: $i > $i).
tff(ax0, axiom, b != h(a)).
