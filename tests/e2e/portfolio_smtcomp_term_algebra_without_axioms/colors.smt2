; The schedule's first slice drops the theory axioms, which alone say that
; a colour is red or green: it must give up, not call the problem
; satisfiable, and a later slice proves it unsatisfiable.
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert (not (= c red)))
(assert (not (= c green)))
(check-sat)
