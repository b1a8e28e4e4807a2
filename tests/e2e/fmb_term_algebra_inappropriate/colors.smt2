; A datatype fixes its domain by axioms that the finite-model builder does
; not add here, so it declines the problem.
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert (= c red))
(check-sat)
