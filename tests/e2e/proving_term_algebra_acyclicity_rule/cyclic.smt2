; Unsatisfiable only by acyclicity: no list is its own tail's tail.
(set-logic ALL)
(declare-sort E 0)
(declare-datatypes ((L 0)) (((nil) (cons (hd E) (tl L)))))
(declare-const a E)
(declare-const l L)
(assert (= l (cons a (cons a l))))
(check-sat)
