/*
 * DistinctGroupExpansion: turns the signature's distinct groups into
 * explicit axioms, the conjunction of the disequalities between every two
 * members. Groups of up to 140 members always are; larger ones only for
 * the finite-model builder and BFNT, which cannot consult the groups.
 */
#ifndef SHELL_DISTINCTGROUPEXPANSION_HPP
#define SHELL_DISTINCTGROUPEXPANSION_HPP

#include "Kernel/Unit.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Unit;
typedef Lib::List<Unit*> UnitList;
class Formula;
class Problem;
} // namespace Kernel

namespace Shell {

class DistinctGroupExpansion {
public:
  // The disequalities of one group, the last member's first.
  static Kernel::Formula* expand(Lib::Stack<unsigned>& constants);
  // One axiom per expanded group at the front; true when one was added.
  bool apply(Kernel::UnitList*& units);
  void apply(Kernel::Problem& prb);

private:
  // The members of a group whose recorded list stopped at the cap: the
  // recorded ones, then every other constant that lists the group.
  static void collectAllMembers(unsigned group, Lib::Stack<unsigned>& members);
};

} // namespace Shell

#endif
