; Three distinct pairs of Booleans, the first with fst, the second without
; snd: satisfiable, though Bool is shared by both fields.
(set-logic UFDT)
(declare-datatypes ((Pair 0)) (((mk (fst Bool) (snd Bool)))))
(declare-fun c () Pair)
(declare-fun d () Pair)
(declare-fun e () Pair)
(assert (distinct c d e))
(assert (fst c))
(assert (not (snd d)))
(check-sat)
