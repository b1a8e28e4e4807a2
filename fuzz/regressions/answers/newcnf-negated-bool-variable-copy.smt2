; found by the answer fuzzer (long campaign, 1469 s), shrunk: the new clausifier copied the clause of a waiting ~X5 (Skolemised) while distributing a conjunction beside it, and the copy flipped X5's sign a second time: a wrong refutation
; run: --newcnf on -t 2
; expected: satisfiable (z3, cvc5)
(set-logic UF)
(declare-fun q3 () Bool)
(assert q3)
(assert (not (and (forall ((X5 Bool)) X5) (or q3 true))))
(check-sat)
