; found by the answer fuzzer (long campaign, 1035 s), shrunk: inst_gen without the datatype axioms calls an unsatisfiable problem satisfiable
; run: -sa inst_gen -av off --inequality_splitting 3 --theory_axioms off -t 3
; expected: refutation (z3, cvc5)
(set-logic UFDT)
(declare-datatypes ((E 0)) (((e0) (e1))))
(assert (not (= false (forall ((X3 E)) ((_ is e1) X3)))))
(check-sat)
