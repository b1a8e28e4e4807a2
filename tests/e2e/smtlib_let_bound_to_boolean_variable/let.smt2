; A let bound to a quantified Bool variable: its binding was read as a
; function's, $uminus taken for the let's symbol, and this satisfiable
; script was refuted (c0 = 0, p4 false and p3(0, 0) true is a model). The
; let's symbol is the fresh predicate it binds.
(set-logic UFLIA)
(declare-fun c0 () Int)
(declare-fun p3 (Int Int) Bool)
(declare-fun p4 () Bool)
(assert (or (> (* c0 2) (ite false c0 c0)) (= false p4)))
(assert (not (and (exists ((X0 Bool)) (= (= (let ((l1 X0)) (- 1)) (+ c0 1)) (p3 c0 c0))) (or (<= c0 c0) (= c0 c0)))))
(check-sat)
