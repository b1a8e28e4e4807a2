% answer fuzz finding (wrong): `$false = $false | $true` read as `$false = ($false | $true)`
% run: -t 3
% run: -sa inst_gen -av off -t 3
% expected: refutation (cvc5)
tff(c, conjecture, ($false = $false | $true)).
