% 0 divides exactly 0; negative divisors divide their multiples.
tff(c, conjecture, $divides(0,0) & $divides(-3,6) & ~$divides(0,5)).
