% With naming 8 the product 27 reaches the threshold 9: the first and then
% the second conjunction get names.
fof(three_conjunctions, axiom, (a1 & a2 & a3) | (b1 & b2 & b3) | (c1 & c2 & c3)).
% a conjunction at the top is never named
fof(top_conjunction, axiom, (d1 | d2) & (d3 | d4) & (d5 | d6) & (d7 | d8) & (d9 | d10)).
