; found by the answer fuzzer (long campaign, 1469 s): the new clausifier copied the clause of a waiting ~X2 (Skolemised) while distributing a conjunction beside it, and the copy flipped X2's sign a second time: a wrong refutation
; run: --newcnf on -t 2
; expected: satisfiable (z3, cvc5)
(set-logic UF)
(declare-sort U 0)
(declare-fun fmb_$i_1 () U)
(declare-fun f1 (U) U)
(declare-fun p2 () Bool)
(declare-fun q3 () Bool)
(assert (forall ((X0 U)) q3))
(assert (let ((l1 (ite q3 (f1 fmb_$i_1) fmb_$i_1))) (exists ((X2 Bool)) X2)))
(assert (not (ite (exists ((X3 U)) (and p2 p2 p2)) (= p2 p2) (exists ((X4 U)) (and (forall ((X5 Bool)) X5) (or q3 (= true true)))))))
(check-sat)
