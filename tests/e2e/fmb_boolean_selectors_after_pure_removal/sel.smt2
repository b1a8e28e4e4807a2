; The selectors of a Bool field went through two removals: their FOOL
; definitions kept one direction, then they were pure and took false. The
; model printed them false on every pair, against mk(true, true) = k0;
; they are read from their definitions now.
(set-logic UFDT)
(declare-datatypes ((E 0) (P 0)) (((e0) (e1)) ((mk (pf Bool) (ps Bool)))))
(declare-fun k0 () P)
(declare-fun p1 (E) Bool)
(declare-fun p2 () Bool)
(declare-fun p3 () Bool)
(declare-fun q4 () Bool)
(assert (exists ((X0 P)) (or (forall ((X1 P)) (pf X1)) (ite p3 (= (let ((l2 k0)) X0) (ite (p1 e1) k0 k0)) q4) (forall ((X3 E)) (forall ((X4 P)) (or (= X4 (ite ((_ is e1) e0) X0 X0)) p2 (ps X0)))))))
(assert (forall ((X5 E)) (exists ((X6 E)) (or (= e0 X5) true))))
(check-sat)
