; found by the answer fuzzer (long campaign, 34 s), shrunk: a let bound to a Bool variable was read as a function's binding, and the script refuted
; run: --decode dis+0_10_bsd=on:add=off:drc=off:sp=frequency:erd=off:acc=on:urr=on:input_syntax=smtlib2:nwc=4:amm=off:cond=on:lcm=reverse:bs=on:afp=100000:ep=RS:fsd=on:inst=on:afq=1.4:uhcvi=on:afr=on_10 -t 1
; expected: satisfiable (cvc5)
(set-logic UFLIA)
(declare-fun c0 () Int)
(declare-fun p3 (Int Int) Bool)
(declare-fun p4 () Bool)
(assert (or (> (* c0 2) (ite false c0 c0)) (= false p4)))
(assert (not (and (exists ((X0 Bool)) (= (= (let ((l1 X0)) (- 1)) (+ c0 1)) (p3 c0 c0))) (or (<= c0 c0) (= c0 c0)))))
(check-sat)
