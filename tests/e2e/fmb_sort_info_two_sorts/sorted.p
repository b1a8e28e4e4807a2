% f maps s into t injectively, s has three different constants and t
% grows freely: inference bounds s by its constants, collapses the
% monotonic t, and the inner run finds |t| >= |s|.
tff(s, type, s: $tType).
tff(t, type, t: $tType).
tff(f, type, f: s > t).
tff(a, type, a: s).
tff(b, type, b: s).
tff(c, type, c: s).
tff(inj, axiom, ! [X: s, Y: s] : (f(X) = f(Y) => X = Y)).
tff(d1, axiom, a != b).
tff(d2, axiom, a != c).
tff(d3, axiom, b != c).
