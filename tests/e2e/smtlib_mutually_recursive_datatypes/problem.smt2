; Trees and forests need each other, and a leaf gives both a value.
; Unsatisfiable: a forest is empty or a cons.
(set-logic ALL)
(declare-datatypes ((Tree 0) (Forest 0))
  (((leaf) (node (children Forest)))
   ((nil) (cons (first Tree) (rest Forest)))))
(declare-const f Forest)
(assert (not (= f nil)))
(assert (forall ((x Tree) (y Forest)) (not (= f (cons x y)))))
(check-sat)
