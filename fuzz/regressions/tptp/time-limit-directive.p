zelmarn(option, time_limit,-5).
fof(after_the_directive, axiom, p).
