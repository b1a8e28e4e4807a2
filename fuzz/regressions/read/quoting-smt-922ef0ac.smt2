; read fuzz finding (quoting): bars 'UFDTLIRA' at 11, from generated, seed 9602028907
; zelmarn: refused: User error: unrecognized logic |UFDTLIRA| in line 1
; expected: read as with the bars toggled at line 4, column 12
(set-logic |UFDTLIRA|)