include('cyc_b.p').
fof(a, axiom, p).
