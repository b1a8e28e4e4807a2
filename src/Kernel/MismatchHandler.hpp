/*
 * MismatchHandler: the hook through which unification may let two clashing
 * non-variable terms pass instead of failing, and UWAMismatchHandler, the
 * handler of unification with abstraction.
 *
 * Under abstraction a clash such as 1 against a+2 is accepted when option
 * unification_with_abstraction allows it and recorded as a constraint: the
 * two words as unification met them, with their banks, from which the
 * inference adds the disequality of the two instantiated terms. Constraints
 * pushed by a unification that later fails are not taken back: the owner
 * empties its stack before each attempt and reads it only after a success.
 *
 * Handlers are owned by the code that passes them to unify, usually as
 * local objects; they are never deleted through the base class.
 */
#ifndef KERNEL_MISMATCHHANDLER_HPP
#define KERNEL_MISMATCHHANDLER_HPP

#include <utility>

#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

class RobSubstitution;

// ((t1, bank of t1), (t2, bank of t2)) of one accepted clash.
using MismatchConstraint = std::pair<std::pair<TermList, unsigned>, std::pair<TermList, unsigned>>;

class MismatchHandler {
public:
  // True when the clash of t1 and t2 is accepted.
  virtual bool handle(RobSubstitution* sub, TermList t1, unsigned index1, TermList t2, unsigned index2) = 0;
  // True when the clash was recorded.
  virtual bool introduceConstraint(RobSubstitution* sub, TermList t1, unsigned index1, TermList t2,
                                   unsigned index2) = 0;

protected:
  MismatchHandler() {}
  ~MismatchHandler() {}
};

class UWAMismatchHandler : public MismatchHandler {
public:
  // The values of the unification_with_abstraction option, kept here so that
  // users of the handler do not need the options' header; the source checks
  // that the two agree.
  enum class Mode : unsigned int {
    OFF = 0,
    INTERPRETED_ONLY = 1,
    ONE_SIDE_INTERPRETED = 2,
    ONE_SIDE_CONSTANT = 3,
    ALL = 4,
    GROUND = 5
  };

  explicit UWAMismatchHandler(Lib::Stack<MismatchConstraint>& constraints) : _constraints(constraints) {}

  // Applies the substitution to both words (naming their unbound
  // variables) and, when the clash passes the check, records it.
  bool handle(RobSubstitution* sub, TermList t1, unsigned index1, TermList t2, unsigned index2) override;
  // Pushes the constraint on the owner's stack.
  bool introduceConstraint(RobSubstitution* sub, TermList t1, unsigned index1, TermList t2,
                           unsigned index2) override;

  // The rule for two applied terms under the option's value, read from the
  // environment's options on the first use in the process and kept.
  bool checkUWA(TermList a, TermList b);
  // The same rule under a given value.
  static bool checkUWA(TermList a, TermList b, Mode mode);

private:
  Lib::Stack<MismatchConstraint>& _constraints; // the owner's
};

} // namespace Kernel

#endif
