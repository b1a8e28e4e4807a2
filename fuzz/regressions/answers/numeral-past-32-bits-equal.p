% two numerals past the 32 bits were read as constants that may be equal,
% and the false axiom's problem was answered CounterSatisfiable
% run: -t 3
% run: -sa inst_gen -av off -t 3
% run: --newcnf on -t 3
% run: -uwa all -t 3
% run: -gve on -t 3
% run: --mode casc --cores 1 -t 3
% run: --mode casc_sat --cores 1 -t 3
% expected: refutation
tff(a, axiom, 2147483648 = 2147483649).
tff(c, conjecture, $false).
