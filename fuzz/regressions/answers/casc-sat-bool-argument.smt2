; found by the answer fuzzer (long campaign, 1357 s; shrunk by hand): a
; casc_sat worker calls p(b) & ~p(b) satisfiable when p takes a Bool
; run: --mode casc_sat --cores 1 -t 3
; run: -t 3
; expected: refutation (z3, cvc5)
(set-logic UF)
(declare-fun b () Bool)
(declare-fun p (Bool) Bool)
(assert (p b))
(assert (not (p b)))
(check-sat)
