/*
 * DistinctProcessor: how the ground decision procedures recognise a
 * $distinct constraint among the literals they are given.
 */
#ifndef SHELL_DISTINCTPROCESSOR_HPP
#define SHELL_DISTINCTPROCESSOR_HPP

namespace Kernel {
class Literal;
}

namespace Shell {

class DistinctProcessor {
public:
  // Only the predicate named exactly $distinct: an input may well use
  // names that merely begin so, such as $distinctly in SMT-LIB 2.
  static bool isDistinctPred(Kernel::Literal* lit);
};

} // namespace Shell

#endif
