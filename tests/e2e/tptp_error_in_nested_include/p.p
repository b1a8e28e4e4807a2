% the problem
% includes a file whose third line is wrong
include('sub/bad.ax').
fof(c, conjecture, p).
