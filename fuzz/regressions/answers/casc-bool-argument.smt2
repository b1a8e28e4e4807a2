; found by the answer fuzzer (long campaign, 1126 s), shrunk: a casc worker calls p(q) & ~p(q) satisfiable when p takes a Bool
; run: --mode casc --cores 2 -t 2
; expected: refutation (z3, cvc5)
(set-logic UF)
(declare-fun p8 (Bool) Bool)
(declare-fun q10 () Bool)
(assert (p8 q10))
(assert (= false (p8 q10)))
(check-sat)
