; read fuzz finding (read): bars '|ULTIMATE.start_main_~n~0#1|' taken off, from smtlib/NIA/20230321-UltimateAutomizerSvcomp2023/gauss_sum.i_0.smt2
; z3: invalid bit-vector literal, expecting 'x' or 'b'
; cvc5: Error finding next token.
; expected: rejected

(set-logic NIA)
(declare-fun |c_ULTIMATE.start_main_~i~0#1| () Int)
(assert (not (forall ((|ULTIMATE.start_main_~n~0#1| Int)) (< |c_ULTIMATE.start_main_~i~0#1| ULTIMATE.start_main_~n~0#1))))
(check-sat)
(exit)
