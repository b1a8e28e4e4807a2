; read fuzz finding (read): delete 'f6' at 330, from generated, seed 42000285
; z3: invalid function application, arguments missing
; cvc5: Sequence terminated early by token: ')'.
; expected: rejected

(declare-sort U 0)
(declare-sort s0 0)
(declare-fun c0 () U)
(declare-fun c4 () s0)
(declare-fun c5 () s0)
(declare-fun f6 (s0) s0)
(declare-fun p7 (U s0) Bool)
(declare-fun p8 () Bool)
(assert (not (and (= p8 p8) (forall ((X0 s0)) (and (= false false) (= true false) (p7 c0 c5))) (= (f6 c4) ( c5)))))