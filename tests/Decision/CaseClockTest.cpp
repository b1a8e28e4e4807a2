// Every case of this executable counts the time limit from its own start.
#include "Support/CaseClock.hpp"
