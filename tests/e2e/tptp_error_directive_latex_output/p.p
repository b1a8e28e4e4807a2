zelmarn(option, latex_output, '/tmp/zelmarn_should_not_exist.tex').
fof(a, axiom, p).
