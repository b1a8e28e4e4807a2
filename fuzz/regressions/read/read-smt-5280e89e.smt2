; read fuzz finding (read): delete '-' at 540, from generated, seed 42000405
; z3: invalid expression, '(' or symbol expected
; cvc5: Unexpected token: '('.
; expected: rejected

(assert (forall ((X3 Bool)) (forall ((X4 Bool)) (exists ((X5 Int)) (<= ( 3) (- 2))))))