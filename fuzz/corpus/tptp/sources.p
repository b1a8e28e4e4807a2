fof(a, plain, p, inference(r, [status(thm)], [b, file('f', c)])).
fof(b, axiom, q, file('x.p', b)).
