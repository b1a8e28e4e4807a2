; datatypes without their axioms called satisfiable
; run: --theory_axioms off -t 3
; run: --mode portfolio --schedule smtcomp_2018 --cores 1 -t 3
; expected: refutation (z3, cvc5)
(set-logic UFDT)
(declare-datatypes ((C 0)) (((r) (g))))
(declare-const x C)
(assert (not (= x r)))
(assert (not (= x g)))
(check-sat)
