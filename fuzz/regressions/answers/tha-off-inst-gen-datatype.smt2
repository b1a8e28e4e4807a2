; found by the answer fuzzer (long campaign, 1035 s): inst_gen without the datatype axioms calls an unsatisfiable problem satisfiable
; run: -sa inst_gen -av off --inequality_splitting 3 --theory_axioms off -t 3
; expected: refutation (z3, cvc5)
(set-logic UFDT)
(declare-datatypes ((E 0)) (((e0) (e1))))
(declare-fun p0 (Bool E) Bool)
(assert true)
(assert (and (exists ((X0 Bool)) (=> ((_ is e1) e1) (p0 X0 e0))) (or (= true false) true)))
(assert (not (let ((l1 ((_ is e0) e0))) (= (exists ((X2 E)) (distinct l1 l1 l1)) (forall ((X3 E)) ((_ is e1) X3))))))
(check-sat)
