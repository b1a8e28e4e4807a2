; Unsatisfiable only by acyclicity: no list is its own tail.
(set-logic ALL)
(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))
(declare-const l L)
(assert (= l (cons 1 l)))
(check-sat)
