; read fuzz finding (read): insert 'Bool' at 44, from generated, seed 42000470
; z3: invalid sort declaration, ')' expected
; cvc5: Expected <invalid>, found 'Bool'.
; expected: rejected

(declare-datatypes ((P 0 Bool ) (L 0)) (((mk (pf Bool) (ps Bool))) ((nil) (cons (hd Int) (tl L)))))