; two numerals past the 32 bits were read as constants that may be equal,
; and the script was answered Satisfiable
; run: -t 3
; run: -sa inst_gen -av off -t 3
; run: --mode portfolio --schedule smtcomp --cores 1 -t 3
; expected: refutation
(set-logic ALL)
(declare-fun x () Int)
(assert (= x 12345678901234567890))
(assert (= x 12345678901234567891))
(check-sat)
