; a tester's meaning, that it holds of its constructor's values only, was
; left out of the --mode output text
; run: --printed_by output -t 3
; run: --printed_by output -sa fmb -t 3
; expected: refutation (cvc5)
(set-logic UFDTLIA)
(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))
(declare-const l L)
(assert ((_ is cons) l))
(assert (= l nil))
(check-sat)
