; --mode output printed a datatype's constructors as plain constants, with
; no axiom that they differ or build every value, and the text was
; satisfiable (the fault planted again was found on this case)
; run: --printed_by output -t 3
; run: --printed_by output -sa fmb -t 3
; run: --printed_by tclausify -t 3
; expected: refutation (cvc5)
(set-logic UFDT)
(declare-datatypes ((C 0)) (((r) (g) (b))))
(declare-const x C)
(assert (not (= x r)))
(assert (not (= x g)))
(assert (not (= x b)))
(check-sat)
