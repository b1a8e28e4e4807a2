; read fuzz finding (quoting): bars 'U' at 106, from generated, seed 9602028830
; zelmarn: refused: User error: Unrecognized sort identifier |U| in line 5
; expected: read as with the bars toggled at line 6, column 23

(declare-sort U 0)
(declare-fun p4 (Bool |U|) Bool)