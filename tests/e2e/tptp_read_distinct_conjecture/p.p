% a conjecture of distinct constants is not proved by nothing
fof(d, conjecture, $distinct(a, b, c, d, e)).
