; A mixed logic keeps integers apart from reals.
(set-logic AUFLIRA)
(declare-const i Int)
(declare-const r Real)
(assert (= (to_real i) r))
(assert (is_int r))
(assert (= (to_int (* r 2.5)) (+ i 1)))
(check-sat)
