(set-logic QF_UF)
(set-info :source |never closed)
(check-sat)
