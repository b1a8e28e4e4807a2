; read fuzz finding (quoting): bars 'p1' at 317, from generated, seed 9602028811
; zelmarn: refused: User error: Unrecognized term identifier |p1| in line 11
; expected: read as with the bars toggled at line 10, column 31

(declare-sort U 0)
(declare-fun c0 () U)
(declare-fun p1 (U U) Bool)
(declare-fun dobj_d0 () U)
(declare-fun dobj_d1 () U)
(assert (exists ((X1 U)) (or (|p1| dobj_d0 X1) (p1 dobj_d1 c0))))