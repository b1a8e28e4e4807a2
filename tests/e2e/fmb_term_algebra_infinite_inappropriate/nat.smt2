; The naturals have no finite model.
(set-logic UFDT)
(declare-datatypes ((Nat 0)) (((zero) (s (pred Nat)))))
(declare-const n Nat)
(assert (not (= n zero)))
(check-sat)
