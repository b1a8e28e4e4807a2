% read fuzz finding (read): insert ''q r'' at 3155, from tptp/Problems/PLA/PLA027+1.p
% E: (just read ''q r''): Closing bracket (')') expected, but String enclosed in single quote ('') read
% expected: rejected


fof(time_1,hypothesis,
    ( time(s(time_0)) ) 'q r' ).