; a datatype of three constructors has a model of size 3 (the answer fuzzer's
; planted fault, the builder refuting at size 3, was found on it)
; run: --mode casc_sat --cores 2 -t 3
; run: -sa fmb -t 3
; expected: satisfiable (cvc5)
(set-logic UFDT)
(declare-datatypes ((E 0)) (((e0) (e1) (e2))))
(declare-const x E)
(assert (distinct x e0))
(check-sat)
