/*
 * Splitter: the AVATAR splitter. Here: the SAT literal of a split level and
 * back, after the naming in Kernel::SplitNames, and the operations through
 * which the saturation loop reports to a splitter. No splitter is built
 * yet, so the loop's splitter stays null and these are never called.
 */
#ifndef SATURATION_SPLITTER_HPP
#define SATURATION_SPLITTER_HPP

#include "Kernel/SplitNames.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Clause;
class Unit;
} // namespace Kernel

namespace Saturation {

class SaturationAlgorithm;

class Splitter {
public:
  // What the splitter keeps of one split level.
  struct SplitRecord {
    // the level's component is asserted in the current AVATAR model
    bool active = false;
  };

  virtual ~Splitter() = default;

  // ---- the split records, indexed by split level
  // One more than the highest level that may have a record.
  virtual unsigned splitRecordCount() const { return 0; }
  // Null for a level without a record.
  virtual const SplitRecord* splitRecord([[maybe_unused]] unsigned level) const { return nullptr; }

  static SAT::SATLiteral getLiteralFromName(unsigned name)
  {
    return SAT::SATLiteral(Kernel::SplitNames::variable(name), Kernel::SplitNames::positive(name));
  }
  static unsigned getNameFromLiteral(SAT::SATLiteral lit)
  {
    return Kernel::SplitNames::level(lit.var(), lit.isPositive());
  }

  // The prefix of split names in printed formulas (Kernel::SplitNames).
  inline static vstring& splPrefix = Kernel::SplitNames::prefix;
  static vstring getFormulaStringFromName(unsigned level, bool negated)
  {
    return Kernel::SplitNames::formulaString(level, negated);
  }

  // ---- what the saturation loop reports
  virtual void init(SaturationAlgorithm* sa) = 0;
  // Gives cl the split set of its premises.
  virtual void onNewClause(Kernel::Clause* cl) = 0;
  // True when cl was split into components, added as new clauses.
  virtual bool doSplitting(Kernel::Clause* cl) = 0;
  virtual void onClauseReduction(Kernel::Clause* cl, Lib::VirtualIterator<Kernel::Clause*> premises,
                                 Kernel::Clause* replacement) = 0;
  // cl is empty and has splits.
  virtual void handleEmptyClause(Kernel::Clause* cl) = 0;
  virtual void onAllProcessed() = 0;
  virtual Lib::List<Kernel::Unit*>* explicateAssertionsForSaturatedClauseSet(Lib::List<Kernel::Unit*>* set) = 0;
};

} // namespace Saturation

#endif
