; read fuzz finding (read): insert '1.5' at 94, from generated, seed 3456927767128838506
; z3: invalid datatype declaration, '(' or ')' expected got Bool
; cvc5: Expected <invalid>, found '1.5'.
; expected: rejected
(set-logic UFDTLIRA)
(declare-sort U 0)
(declare-datatypes ((P 0)) (((mk (pf Bool) (ps Bool)) 1.5 )))
(declare-fun c0 () U)
(declare-fun c3 () Real)
(declare-fun f4 (Real P) Real)
(declare-fun k6 () P)
(declare-fun p8 (Real P) Bool)
(declare-fun p9 (U U) Bool)
(assert (>= (* c3 1.0) c3))
(assert (not (exists ((X0 Bool)) (or (> (let ((l1 k6)) c3) (- 1.5)) (p8 c3 k6) (p9 c0 c0)))))
(assert (or (or (p9 c0 c0) false) (or (p8 3.0 k6) (pf k6) (pf k6))))
(assert (not (and (forall ((X2 Bool)) (forall ((X3 U)) (>= (f4 c3 k6) (let ((l4 0.5)) c3)))) (and ((_ is mk) k6) (or (p8 (- 2.5) k6) (= 3.5 (- c3))) (exists ((X5 U)) (< 2.0 (ite (distinct (let ((l6 k6)) c0) (ite (> (ite true (- 3.0) 0.0) 2.0) X5 X5) (let ((l7 k6)) c0)) (- 2.0) c3)))) (exists ((X8 Real)) (and (exists ((X9 Real)) (> (+ c3 X8) c3)) (exists ((X10 U)) (>= (ite (>= (f4 (- 3.0) k6) c3) X8 1.0) 3.0)) ((_ is mk) k6))))))
(check-sat)
