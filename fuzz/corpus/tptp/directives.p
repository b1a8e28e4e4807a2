zelmarn(option, time_limit, 5).
zelmarn(symbol, predicate, p, 1, left).
zelmarn(latex, function, f, 2, "#1 + #2").
zelmarn(model_check, model_start).
