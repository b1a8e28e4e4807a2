% a numeral whose exponent is too long to expand has no value the prover
% knows: its problem may be refuted or left open, never called satisfiable
% run: -t 3
% run: -sa inst_gen -av off -t 3
% run: -sa fmb -t 3
% run: --mode casc_sat --cores 1 -t 3
% expected: refutation
tff(a, axiom, 1.0e5000 = 2.0e5000).
