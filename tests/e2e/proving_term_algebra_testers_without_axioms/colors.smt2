; Without the theory axioms the testers are predicates like any other, and
; preprocessing removes both clauses as pure: the empty set left is no model
; of the datatype, where no colour is both red and green.
(set-logic ALL)
(declare-datatypes ((Color 0)) (((red) (green))))
(declare-const c Color)
(assert ((_ is red) c))
(assert ((_ is green) c))
(check-sat)
