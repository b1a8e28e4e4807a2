fof(a, plain, p, inference(r, [status(thm)], [(])).
