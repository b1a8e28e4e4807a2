% With naming 0 nothing is named, however often it occurs.
fof(positive_only, axiom, ![X,Y]: ((a(X) & b(Y)) | (c(X) & d(Y)) | (e(Y,X) & f(X,Y)))).
fof(both_signs, axiom, ((q & r) <=> p) <=> s).
