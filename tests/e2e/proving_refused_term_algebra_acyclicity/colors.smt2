; Unsatisfiable: a colour is red or green. Without the datatype's axioms
; the clauses saturate, which must not read as satisfiable.
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert (not (= c red)))
(assert (not (= c green)))
(check-sat)
