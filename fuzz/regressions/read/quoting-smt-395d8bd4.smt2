; read fuzz finding (quoting): bars 'e1' at 324, from generated, seed 9602028875
; zelmarn: refused: User error: '|e1|' is not a datatype constructor in line 9
; expected: read as with the bars toggled at line 8, column 16

(declare-datatypes ((E 0) (P 0)) (((e0) (e1)) ((mk (pf Bool) (ps Bool)))))
(declare-fun c4 () Real)
(declare-fun f5 (Real) Real)
(assert ((_ is |e1|) (ite (<= (f5 (- 2.5)) (f5 c4)) e0 e1)))