% Divisibility is an integer test only.
tff(c, conjecture, $divides(1/2, 3/2)).
