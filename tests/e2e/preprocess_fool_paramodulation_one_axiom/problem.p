% Under fool_paramodulation only $true != $false is added.
tff(p, type, p: $o > $o).
tff(a, axiom, ![X: $o]: p(X)).
