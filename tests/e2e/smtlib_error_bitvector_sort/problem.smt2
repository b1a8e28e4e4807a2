(set-logic ALL)
(declare-fun x () Int)
(declare-fun b () (_ BitVec 8))
(check-sat)
