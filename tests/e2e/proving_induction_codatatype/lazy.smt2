; Satisfiable: q holds exactly on the finite lazy lists, and w is infinite.
; Structural induction does not hold over a codatatype, so none is made.
(set-logic UFDT)
(declare-sort E 0)
(declare-codatatypes ((LList 0)) (((lnil) (lcons (lhd E) (ltl LList)))))
(declare-fun q (LList) Bool)
(declare-const a E)
(declare-const w LList)
(assert (q lnil))
(assert (forall ((y E) (z LList)) (=> (q z) (q (lcons y z)))))
(assert (= w (lcons a w)))
(assert (not (q w)))
(check-sat)
