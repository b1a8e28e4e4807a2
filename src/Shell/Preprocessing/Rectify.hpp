/*
 * Rectify: gives every quantifier of a formula unit variables of its own.
 *
 * Afterwards no two binders (quantifiers and lets) bind the same number, no
 * variable is both bound and free, no quantifier lists a variable twice,
 * quantifiers over variables that do not occur are dropped (when asked),
 * and the free variables are closed by one universal quantifier in a unit
 * of its own ("closure").
 *
 * New numbers come from one counter per unit, handed out in the order of
 * the walk: arguments first to last, depth first, but the members of a
 * conjunction or disjunction from the last to the first. Dropped variables
 * keep the numbers they took, so the result need not be gapless.
 * Everything unchanged is shared with the input, and a unit with nothing to
 * do comes back as the very same object.
 */
#ifndef SHELL_RECTIFY_HPP
#define SHELL_RECTIFY_HPP

#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/List.hpp"

namespace Kernel {
class FormulaUnit;
class Unit;
} // namespace Kernel

namespace Shell {

class Rectify {
public:
  // ---- the entries
  static Kernel::FormulaUnit* rectify(Kernel::FormulaUnit* unit, bool removeUnusedVars = true);
  // Every formula unit of the list, in place.
  static void rectify(Lib::List<Kernel::Unit*>*& units);

  // The applicator answer for shared literals: the variable's new number.
  Kernel::TermList apply(unsigned var);

private:
  // The bindings of each input variable number, innermost first, and the
  // counter of fresh numbers.
  class Renaming : public Lib::Array<Lib::List<std::pair<int, bool>>*> {
  public:
    Renaming() : Lib::Array<Lib::List<std::pair<int, bool>>*>(15), _nextVar(0) {}
    ~Renaming() override;
    // a fresh number n, pushed as (n, unused); returns n
    int bind(int var);
    void undoBinding(int var);
    bool tryGetBoundAndMarkUsed(int var, int& boundTo);
    std::pair<int, bool> getBoundAndUsage(int var) const;

  protected:
    void fillInterval(size_t from, size_t to) override;

  private:
    int _nextVar;
  };

  class FormulaWalk;

  explicit Rectify(bool removeUnusedVars) : _free(nullptr), _removeUnusedVars(removeUnusedVars) {}

  Kernel::Formula* rectify(Kernel::Formula* f);
  Kernel::Literal* rectify(Kernel::Literal* l);
  Kernel::Term* rectify(Kernel::Term* t);
  Kernel::TermList rectify(Kernel::TermList t);
  Kernel::Term* rectifySpecialTerm(Kernel::Term* t);
  Kernel::Term* rectifyOrdinary(Kernel::Term* t);
  unsigned rectifyVar(unsigned var);
  void bindVars(Kernel::VList* vs);
  void unbindVars(Kernel::VList* vs);
  Kernel::VList* rectifyBoundVars(Kernel::VList* vs);

  // A term being rectified, with the arguments it has left to visit.
  struct OrdinaryFrame {
    Kernel::Term* term;
    unsigned next;  // argument to visit next
    size_t base;    // its rectified arguments start here in _doneArgs
    bool changed;
  };

  Renaming _renaming;
  // The walk of rectifyOrdinary; a special term inside it starts a nested
  // walk above the outer one's frames.
  Lib::Stack<OrdinaryFrame> _frames;
  Lib::Stack<Kernel::TermList> _doneArgs;
  Kernel::VList* _free; // numbers given to free variables, newest first
  bool _removeUnusedVars;
};

} // namespace Shell

#endif
