% Connectives clausified definitionally: no simplification runs first, so
% $true and $false are handled where they stand.
fof(junctions, axiom, s | (p & q & r)).
fof(constants, axiom, (p & $true) | (q & $false)).
fof(equivalence, axiom, (p <=> q) | r).
fof(xor, axiom, p <~> (q & s)).
fof(tautology, axiom, p | ~p | q).
fof(goal, conjecture, (p & q) | ~s).
