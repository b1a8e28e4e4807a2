% a portfolio worker claims saturation on a quantified $o
% run: --mode casc --cores 1 -t 5
% run: --mode portfolio --schedule casc_2019 --cores 1 -t 5
% expected: refutation (E)
tff(c, conjecture, ?[X:$o]: X).
