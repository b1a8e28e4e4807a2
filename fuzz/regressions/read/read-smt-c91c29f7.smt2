; read fuzz finding (read): insert ':named' at 72, from generated, seed 42000590
; z3: invalid datatype declaration, '(' or ')' expected got :named
; cvc5: Unexpected token: ':named'.
; expected: rejected

(declare-datatypes ((E 0) (L 0)) (((e0) (e1) (e2)) ( :named (nil) (cons (hd Int) (tl L)))))