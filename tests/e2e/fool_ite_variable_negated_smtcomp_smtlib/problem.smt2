(set-logic UF)
(assert (not (forall ((X Bool)) (or (ite false true X) (not X)))))
(check-sat)
