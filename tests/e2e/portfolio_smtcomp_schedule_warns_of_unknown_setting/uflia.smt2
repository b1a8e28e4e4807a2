; the schedule's first UFLIA entries ask for z3 (sas=z3), which this build
; does not have: the portfolio says so and runs them without it
(set-logic UFLIA)
(declare-fun f (Int) Int)
(assert (forall ((x Int)) (> (f x) x)))
(assert (< (f 3) 2))
(check-sat)
