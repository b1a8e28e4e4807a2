% With naming 2 a subformula with more than 2 live occurrences is named,
% in the directions its occurrences need.
fof(positive_only, axiom, ![X,Y]: ((a(X) & b(Y)) | (c(X) & d(Y)) | (e(Y,X) & f(X,Y)))).
fof(both_signs, axiom, ((q & r) <=> p) <=> s).
fof(exactly_two, axiom, (p1 & q1) | (p2 & q2)).
