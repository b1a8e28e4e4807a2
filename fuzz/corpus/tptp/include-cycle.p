include('ax.p').
include('loop.p').
