; Unsatisfiable by injectivity and distinctness: cons a x = cons b y would
; make a = b, and nil is no cons.
(set-logic ALL)
(declare-sort E 0)
(declare-datatypes ((L 0)) (((nil) (cons (hd E) (tl L)))))
(declare-const a E)
(declare-const b E)
(declare-const x L)
(declare-const y L)
(assert (not (= a b)))
(assert (or (= (cons a x) (cons b y)) (= nil (cons a y))))
(check-sat)
