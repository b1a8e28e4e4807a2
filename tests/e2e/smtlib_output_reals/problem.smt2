; In a real logic integer numerals are reals.
(set-logic QF_LRA)
(declare-const r Real)
(assert (<= (/ r 2) (+ r 1)))
(assert (= (- r) 0.5))
(check-sat)
