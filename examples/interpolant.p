%------------------------------------------------------------------------------
% A coloured problem: the left part (lp0 and lp0 => sp0) and the right part
% (sp0 => rp0 and ~rp0) contradict each other through the shared sp0 alone,
% which is their interpolant (--show_interpolant old).
% Status   : Unsatisfiable
%------------------------------------------------------------------------------
zelmarn(symbol, predicate, lp0, 0, left).
zelmarn(symbol, predicate, rp0, 0, right).
zelmarn(left_formula).
fof(a1, axiom, lp0 => sp0).
fof(a2, axiom, lp0).
zelmarn(end_formula).
zelmarn(right_formula).
fof(b1, axiom, sp0 => rp0).
fof(b2, axiom, ~rp0).
zelmarn(end_formula).
