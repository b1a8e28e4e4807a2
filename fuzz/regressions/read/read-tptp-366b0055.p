% read fuzz finding (read): insert 'X2' at 1697, from tptp/Problems/NLP/NLP251+1.p
% E: (just read 'X2'): Closing bracket (')') expected, but Identifier terminating in a number read
% expected: rejected


fof(ax2,axiom,
    ( ! [U,V] : 
        ( vincent_forename(U,V)
       => forename(U,V) ) ) X2 ).