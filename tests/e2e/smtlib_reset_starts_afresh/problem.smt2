; Nothing before the reset may reach the problem read after it.
(set-logic QF_LIA)
(declare-fun x () Int)
(assert (< x 0))
(reset)
(set-logic QF_LIA)
(declare-fun x () Int)
(assert (> x 0))
(check-sat)
