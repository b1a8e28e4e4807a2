% Socrates is mortal and has a father: both are answers.
fof(a1, axiom, ! [X] : (human(X) => mortal(X))).
fof(a2, axiom, human(socrates)).
fof(a3, axiom, father(socrates, sophroniscus)).
fof(goal, conjecture, ? [X, Y] : (mortal(X) & father(X, Y))).
