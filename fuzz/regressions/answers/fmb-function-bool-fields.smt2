; found by the answer fuzzer (long campaign, 505 s), shrunk: fmb under fmb_adjust_sorts function refutes a datatype with Bool fields
; run: -sa fmb --fmb_adjust_sorts function --fmb_enumeration_strategy sbeam -t 3
; expected: satisfiable (z3, cvc5)
(set-logic UFDT)
(declare-datatypes ((E 0) (P 0)) (((e0) (e1) (e2)) ((mk (pf Bool) (ps Bool)))))
(assert true)
(check-sat)
