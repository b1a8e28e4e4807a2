; found by the answer fuzzer (long campaign, 596 s), shrunk: casc_sat's fmb slice (fmbas=function) refutes a datatype with Bool fields
; run: --mode casc_sat --cores 2 -t 2
; expected: satisfiable (z3, cvc5)
(set-logic UFDT)
(declare-datatypes ((P 0)) (((mk (pf Bool) (ps Bool)))))
(assert (= (mk false true) (mk false true)))
(check-sat)
