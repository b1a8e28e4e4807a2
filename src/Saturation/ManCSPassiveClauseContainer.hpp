/*
 * ManCSPassiveClauseContainer: the passive clauses chosen by a person. Each
 * selection asks on standard input for the number of the clause to take
 * (the numbers are in the loop's passive traces) and repeats the question
 * until a passive clause has it. It keeps no limits, so no clause is ever
 * refused or discarded for them.
 *
 * A word that is not a whole decimal number names no clause; the end of
 * the input is a user error, so the run neither hangs nor guesses.
 */
#ifndef SATURATION_MANCSPASSIVECLAUSECONTAINER_HPP
#define SATURATION_MANCSPASSIVECLAUSECONTAINER_HPP

#include <iosfwd>
#include <vector>

#include "Runtime/Allocator.hpp"
#include "Runtime/STLAllocator.hpp"
#include "Saturation/ClauseContainer.hpp"

namespace Saturation {

class ManCSPassiveClauseContainer : public PassiveClauseContainer {
public:
  USE_ALLOCATOR(ManCSPassiveClauseContainer)

  // Asks on out and reads the answers from in: standard output and input
  // unless a caller gives others.
  ManCSPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, std::istream& in, std::ostream& out);
  ManCSPassiveClauseContainer(bool isOutermost, const Shell::Options& opt);

  // ---- the clauses, in the order they came
  void add(Kernel::Clause* cl) override;
  // Erases the first occurrence, keeping the others' order.
  void remove(Kernel::Clause* cl) override;
  // The clause whose unit number the user gives; throws a user error when
  // the input ends first.
  Kernel::Clause* popSelected() override;
  bool isEmpty() const override { return _clauses.empty(); }
  unsigned sizeEstimate() const override { return static_cast<unsigned>(_clauses.size()); }

private:
  std::vector<Kernel::Clause*, Lib::STLAllocator<Kernel::Clause*>> _clauses;
  std::istream& _in;
  std::ostream& _out;
};

} // namespace Saturation

#endif
