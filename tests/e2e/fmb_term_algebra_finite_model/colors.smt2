; A datatype of two constructors has exactly two elements: its theory
; axioms fix the domain, and the model names both.
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert (= c red))
(check-sat)
