; Each of the two sorts needs a value of the other: neither has a ground
; value, though each constructor alone is not recursive.
(set-logic ALL)
(declare-datatypes ((A 0) (B 0)) (((mkA (toB B))) ((mkB (toA A)))))
(declare-const a A)
(check-sat)
