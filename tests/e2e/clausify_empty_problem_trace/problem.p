% No units at all.
