(set-info :status sat)
(set-logic NOT_A_LOGIC)
