; found by the answer fuzzer (memory, seed 1101115330337342): the builder's sort-bound detection clausified its claims over a function into the Booleans, whose equivalences of formula variables the plain clausifier does not take: SIGSEGV, with or without the memory limit
; run: -sa fmb --fmb_adjust_sorts expand --fmb_detect_sort_bounds on --fmb_detect_sort_bounds_time_limit 1 --fmb_enumeration_strategy sbeam --fmb_size_weight_ratio 3 --fmb_symmetry_widget_order function_first --equality_proxy RSTC --general_splitting on --newcnf on -t 2 -m 40
; expected: refutation (z3, cvc5)
(set-logic UFDT)
(declare-datatypes ((P 0)) (((mk (pf Bool) (ps Bool)))))
(declare-fun k0 () P)
(declare-fun p1 (Bool Bool) Bool)
(declare-fun q2 () Bool)
(assert (p1 q2 false))
(assert (and (or (pf k0) true) (not (= (let ((l0 k0)) l0) (let ((l1 k0)) l1))) (and (= false (= q2 q2)) (= (mk q2 q2) (ite q2 k0 k0)) (pf k0))))
(assert (forall ((X2 P)) ((_ is mk) X2)))
(check-sat)
