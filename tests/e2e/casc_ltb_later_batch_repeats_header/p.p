fof(goal,conjecture,p).
