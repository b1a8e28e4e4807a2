; A first example in SMT-LIB 2: the negated claim is asserted, so the
; expected answer is unsat.
(set-logic UF)
(declare-sort Person 0)
(declare-fun human (Person) Bool)
(declare-fun mortal (Person) Bool)
(declare-const socrates Person)
(assert (forall ((x Person)) (=> (human x) (mortal x))))
(assert (human socrates))
(assert (not (mortal socrates)))
(check-sat)
