/*
 * Goal guessing: for problems that come without a conjecture (SMT-LIB
 * input above all), marks the units that look like the goal as negated
 * conjectures, so that every later step that treats goals apart sees them
 * as goals. The tests are: an existential at the top of a formula, a
 * function symbol that occurs in few units (that symbol gets the in-goal
 * mark too), and being the last unit read from SMT-LIB input.
 */
#ifndef SHELL_GOALGUESSING_HPP
#define SHELL_GOALGUESSING_HPP

#include "Kernel/Problem.hpp"
#include "Runtime/List.hpp"

namespace Kernel {
class FormulaUnit;
class Literal;
class Unit;
} // namespace Kernel

namespace Shell {

class GoalGuessing {
public:
  // Sets the tests from guess_the_goal and marks the problem's goals.
  void apply(Kernel::Problem& prb);
  // Whether some unit was marked; the list itself stays as it is.
  bool apply(Lib::List<Kernel::Unit*>*& units);
  bool apply(Kernel::FormulaUnit* u);
  // The symbol test: marks the rare function symbols of the literal.
  bool apply(Kernel::Literal* lit);

private:
  bool lookInside = false;
  bool checkTop = false;
  bool checkSymbols = false;
  bool checkPosition = false;
};

} // namespace Shell

#endif
