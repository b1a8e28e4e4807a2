zelmarn(option, show_interpolant, old_opt).
fof(a, axiom, p).
