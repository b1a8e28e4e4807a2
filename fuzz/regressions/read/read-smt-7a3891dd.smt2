; read fuzz finding (read): duplicate 'nil' at 164, from generated, seed 20261290921690586
; z3: invalid parameter to datatype function arity == 1 && num_parameters == 1 && parameters[0].is_ast() && is_func_decl(parameters[0].get_ast(
; cvc5: Expected <invalid>, found 'nil'.
; expected: rejected
(set-logic UFDTLIA)
(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))
(declare-fun q3 () Bool)
(assert (not (forall ((X0 Int)) (let ((l1 X0)) ((_ is nil nil) nil)))))
(assert (let ((l2 q3)) l2))
(check-sat)
