; Every constructor is recursive: the sort has no ground value.
(set-logic ALL)
(declare-datatypes ((S 0)) (((next (prev S)))))
(check-sat)
