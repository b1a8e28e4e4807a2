(set-logic QF_UF)
(declare-sort U 1)
(declare-fun f ((U Int)) U)
(assert (= (f x) (f x)))
