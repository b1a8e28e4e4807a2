fof(b, axiom, q).
include('cyc_a.p').
