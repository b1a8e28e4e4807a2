; read fuzz finding (read): insert '"s"' at 61, from generated, seed 20261290921692178
; z3: invalid datatype declaration, '(' or ')' expected got e2
; cvc5: Expected <invalid>, found '"s"'.
; expected: rejected
(set-logic UFDT)
(declare-datatypes ((E 0)) (((e0) (e1) (e2) "s" )))
(assert (exists ((X0 E)) (= (ite (=> ((_ is e2) e0) (= (ite (distinct e2 X0 (ite ((_ is e0) e2) X0 e1)) e1 X0) e2)) (ite (= true false) e0 X0) e1) e0)))
(assert (not ((_ is e0) e1)))
(assert (not (and true (forall ((X1 E)) (or ((_ is e0) e2) false false)))))
(check-sat)
