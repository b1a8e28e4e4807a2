% False: the Euclidean quotient is integral, so $quotient_e(7/2,1) is 3.
tff(c, conjecture, ![X:$rat]: $quotient_e(X,1/1) = X).
