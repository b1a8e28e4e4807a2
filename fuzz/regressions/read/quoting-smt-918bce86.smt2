; read fuzz finding (quoting): bars 'is' at 176, from generated, seed 202612917438929513
; cvc5: Sequence terminated early by token: 'e1'.
; zelmarn: refused: User error: Ranked function application |is| not known in line 6
; expected: read as with the bars toggled at line 10, column 28
(set-logic UFDT)
(declare-datatypes ((E 0) (D 0)) (((e0) (e1) (e2)) ((d0))))
(declare-fun k0 () D)
(declare-fun p8 () Bool)
(declare-fun q9 () Bool)
(assert (not (not (and ((_ |is| e1) e1) q9))))
(assert (exists ((X0 E)) (or p8 p8)))
(assert (not (not (exists ((X1 E)) (= k0 d0)))))
(check-sat)
