; Without a conjecture, the assertion that starts with an existential is
; guessed to be the goal.
(set-logic UF)
(declare-sort U 0)
(declare-fun p (U) Bool)
(declare-const a U)
(assert (p a))
(assert (exists ((x U)) (not (p x))))
(check-sat)
