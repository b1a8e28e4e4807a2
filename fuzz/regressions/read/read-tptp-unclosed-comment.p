% read fuzz finding (read): comment '/*' at 581, from tptp/Generated/cnf/grp-inverse-involution.p (shrunk by hand)
% E: block comment not closed (said for E)
% expected: rejected
cnf(left_identity,axiom, mult(e,X) = X )./*
cnf(goal,negated_conjecture, inv(inv(a)) != a ).
