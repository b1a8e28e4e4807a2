% read fuzz finding (read): insert '!' at 1812, from tptp/Problems/SET/SET047+1.p
% E: (just read '!'): Closing bracket (')') expected, but Exclamation mark ('!') read
% expected: rejected


fof(pel43,conjecture,
    ( ! [X,Y] : 
        ( set_equal(X,Y)
      <=> set_equal(Y,X) ) ) ! ).