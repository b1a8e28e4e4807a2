% A theorem through one equality resolution once the $o variable is
% eliminated: X becomes $true = X. A worker that built its loop on the fact
% scanned before that step had no equality resolution and saturated.
tff(c, conjecture, ? [X: $o] : X).
