; a selector's meaning on its constructor's values was left out of the
; --mode output text
; run: --printed_by output -t 3
; run: --printed_by tclausify -t 3
; expected: refutation (cvc5)
(set-logic UFDTLIA)
(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))
(declare-const l L)
(assert (= l (cons 1 nil)))
(assert (not (= (hd l) 1)))
(check-sat)
