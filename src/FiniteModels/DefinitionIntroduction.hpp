/*
 * DefinitionIntroduction: names every ground argument of a literal that has
 * arguments of its own by a fresh "fmbdef" constant, with a unit definition
 * f(c1, ..., cn) = c per named subterm, so that flattening introduces fewer
 * variables and the encoding treats each named term as one constant. A
 * term is named once for the whole run.
 */
#ifndef FINITEMODELS_DEFINITIONINTRODUCTION_HPP
#define FINITEMODELS_DEFINITIONINTRODUCTION_HPP

#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
class Term;
} // namespace Kernel

namespace FMB {

class DefinitionIntroduction : public Lib::IteratorCore<Kernel::Clause*> {
public:
  USE_ALLOCATOR(DefinitionIntroduction)

  explicit DefinitionIntroduction(Lib::VirtualIterator<Kernel::Clause*> input) : input(std::move(input)) {}

  // An input clause is handed out, rewritten, before the definitions that
  // its rewriting created and before the next input clause is read.
  bool hasNext() override;
  Kernel::Clause* next() override { return queue.pop(); }

  void process(Kernel::Clause* clause);
  // The constant naming a ground term; a constant names itself.
  Kernel::Term* addGroundDefinition(Kernel::Term* term, Kernel::Clause* premise);

private:
  Lib::VirtualIterator<Kernel::Clause*> input;
  Lib::Stack<Kernel::Clause*> queue;
  Lib::DHMap<Kernel::Term*, Kernel::Term*> groundDefinitions;
};

} // namespace FMB

#endif
