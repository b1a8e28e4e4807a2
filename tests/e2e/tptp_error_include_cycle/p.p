include('Axioms/ping.ax').
