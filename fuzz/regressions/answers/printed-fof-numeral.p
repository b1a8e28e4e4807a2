% --mode output and tclausify printed a fof numeral in a tff unit, where
% it reads as an integer and the text was refused
% run: --printed_by output -t 3
% run: --printed_by tclausify -t 3
% expected: refutation (E, cvc5)
fof(a, axiom, p(1) & ~p(1)).
