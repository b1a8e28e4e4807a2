; Without the theory axioms nothing says a colour is red or green: the
; saturated set is no model of the datatype, so the search gives up instead
; of calling the problem satisfiable (it is unsatisfiable).
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert (not (= c red)))
(assert (not (= c green)))
(check-sat)
