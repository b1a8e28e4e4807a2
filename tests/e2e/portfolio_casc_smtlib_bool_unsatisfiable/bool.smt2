; p holds of true and of false, so of every Bool
(set-logic UF)
(declare-fun p (Bool) Bool)
(declare-const b Bool)
(assert (p true))
(assert (p false))
(assert (not (p b)))
(check-sat)
