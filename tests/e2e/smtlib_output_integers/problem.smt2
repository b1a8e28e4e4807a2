; Integer arithmetic with let, ite, distinct, chained comparisons and
; annotations.
(set-logic QF_UFLIA)
(set-option :produce-models true)
(declare-fun x () Int)
(declare-fun y () Int)
(declare-fun q (Int) Bool)
(assert (let ((s (+ x y 1)) (d (- x y))) (and (< 0 d s) (q (* 2 s)))))
(assert (! (= (ite (> x y) (- x) (div y 2)) (mod x 3)) :named first))
(assert (distinct x y 7))
(assert (>= (abs x) 0))
(check-sat)
(exit)
