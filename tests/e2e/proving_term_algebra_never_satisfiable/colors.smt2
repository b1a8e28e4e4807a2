; Unsatisfiable: a colour is red or green, as the datatype's
; exhaustiveness axiom says.
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert (not (= c red)))
(assert (not (= c green)))
(check-sat)
