/*
 * Formula transformers: the frame on which formula rewriting is built.
 *
 * A FormulaTransformer walks a formula connective by connective through one
 * hook per connective and rebuilds only what changed; a subclass overrides
 * the hooks it cares about. Every base hook hands back its argument when
 * nothing below it changed, so callers test for change by comparing
 * pointers. The one exception is a boolean term (BOOL_TERM): its node, and so
 * every node above it, is always built anew.
 *
 * Around the frame: transformers that apply a term transformer to every
 * literal; one that starts the walk at a given polarity and records the
 * sorts of the formula's variables; unit transformers that give a changed
 * formula unit a new unit with a formula-transformation record; and a
 * scan-then-apply frame over a whole problem, with a literal-replacing
 * variant for clauses too.
 *
 * The walk keeps its own stack, since formulas can nest far deeper than the
 * native stack allows: an inner formula first lists its children, and its
 * hook builds it from their results. Terms inside boolean terms are walked
 * recursively, each formula in them by a walk of its own.
 */
#ifndef KERNEL_FORMULATRANSFORMER_HPP
#define KERNEL_FORMULATRANSFORMER_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

class Unit;
class Clause;
class FormulaUnit;
class Problem;
class TermTransformer;
class TermTransformerTransformTransformed;

typedef Lib::List<Unit*> UnitList;

class FormulaTransformer {
public:
  virtual Formula* transform(Formula* f) { return apply(f); }
  virtual ~FormulaTransformer() {}

protected:
  // A formula below an inner formula, with the polarity it is met at.
  struct Child {
    Formula* formula;
    int polarity;
  };

  // The children an inner formula listed, in the order of the walk, and the
  // results of those transformed so far, index by index.
  class Results {
  public:
    Results(const Child* children, Formula* const* results, size_t size)
        : _children(children), _results(results), _size(size)
    {
    }
    size_t size() const { return _size; }
    Formula* operator[](size_t i) const { return _results[i]; }
    Formula* child(size_t i) const { return _children[i].formula; }
    // Whether some result is not the child it came from.
    bool changed() const;

  private:
    const Child* _children;
    Formula* const* _results;
    size_t _size;
  };

  // ---- at every formula
  // May replace f, and set the polarity at which it is transformed;
  // returning false ends the step with f as left here, without a
  // connective hook and without postApply.
  virtual bool preApply(Formula*&) { return true; }
  // May replace the result; orig is the formula as preApply left it.
  virtual void postApply(Formula* /*orig*/, Formula*& /*result*/) {}

  // ---- the leaves
  virtual Formula* applyLiteral(Formula* f) { return f; }
  virtual Formula* applyTrueFalse(Formula* f) { return f; }
  // The base rule: the term transformed by apply(TermList), in a new node.
  virtual Formula* applyBoolTerm(Formula* f);

  // ---- inner formulas (junctions, negations, binaries, quantifiers)
  // Lists the children to transform, in that order, each with its
  // polarity. The base rule takes them in the formula's own order; a
  // negation and the left side of an implication flip the polarity, the
  // sides of an equivalence or exclusive or are at polarity 0.
  virtual void pushChildren(Formula* f, Lib::Stack<Child>& out);
  // Asked after each child's result; returning true ends the step with
  // result, leaving the remaining children alone.
  virtual bool endsEarly(Formula* /*f*/, const Results& /*sofar*/, Formula*& /*result*/) { return false; }
  // The formula from its children's results, once all are in.
  virtual Formula* applyAnd(Formula* f, const Results& rs) { return applyJunction(f, rs); }
  virtual Formula* applyOr(Formula* f, const Results& rs) { return applyJunction(f, rs); }
  virtual Formula* applyJunction(Formula* f, const Results& rs);
  virtual Formula* applyNot(Formula* f, const Results& rs) { return rebuildNot(f, rs[0]); }
  virtual Formula* applyImp(Formula* f, const Results& rs) { return applyBinary(f, rs); }
  virtual Formula* applyIff(Formula* f, const Results& rs) { return applyBinary(f, rs); }
  virtual Formula* applyXor(Formula* f, const Results& rs) { return applyBinary(f, rs); }
  virtual Formula* applyBinary(Formula* f, const Results& rs);
  virtual Formula* applyForAll(Formula* f, const Results& rs) { return applyQuantified(f, rs); }
  virtual Formula* applyExists(Formula* f, const Results& rs) { return applyQuantified(f, rs); }
  virtual Formula* applyQuantified(Formula* f, const Results& rs);

  // The walk, started at the current polarity or at the given one; the
  // current polarity is as before afterwards.
  Formula* apply(Formula* f) { return apply(f, _polarity); }
  Formula* apply(Formula* f, int polarity);
  // A boolean term: a variable stays, a shared term stays, special and
  // other unshared terms are rebuilt from their transformed parts.
  TermList apply(TermList t);

  // The polarity of the formula a hook is given: 1, -1, or 0 under an
  // equivalence or exclusive or, unless a subclass gives its children
  // others.
  int polarity() const { return _polarity; }
  // For preApply: the polarity at which the formula it leaves is met.
  void setPolarity(int polarity) { _polarity = polarity; }

  // The base rule of NOT once the operand is transformed: an unchanged
  // operand gives f, a negated result loses both negations.
  static Formula* rebuildNot(Formula* f, Formula* newArg);

private:
  Formula* applyInner(Formula* f, const Results& rs);

  int _polarity = 1;
};

// Applies a top-down term transformer to every literal.
class TermTransformingFormulaTransformer : public FormulaTransformer {
public:
  explicit TermTransformingFormulaTransformer(TermTransformer& termTransformer) : _termTransformer(termTransformer) {}

protected:
  Formula* applyLiteral(Formula* f) override;

  TermTransformer& _termTransformer;
};

// Applies a bottom-up term transformer to every literal.
class TermTransformerTransformTransformedFormulaTransformer : public FormulaTransformer {
public:
  explicit TermTransformerTransformTransformedFormulaTransformer(TermTransformerTransformTransformed& termTransformer)
      : _termTransformer(termTransformer)
  {
  }

protected:
  Formula* applyLiteral(Formula* f) override;

  TermTransformerTransformTransformed& _termTransformer;
};

// Starts the walk at a given polarity, and knows, in its hooks, the sorts
// of the variables of the formula it was started on.
class PolarityAwareFormulaTransformer : protected FormulaTransformer {
public:
  PolarityAwareFormulaTransformer();
  ~PolarityAwareFormulaTransformer() override;

  virtual Formula* transformWithPolarity(Formula* f, int polarity = 1);
  // The recorded sort, $i for a variable not recorded.
  unsigned getVarSort(unsigned var) const;

protected:
  Lib::DHMap<unsigned, unsigned>* _varSorts; // from the recycling pool
};

// A transformation of formula units; clauses are left alone.
class FormulaUnitTransformer {
public:
  virtual ~FormulaUnitTransformer() {}
  // u, a new unit to replace it, or null to remove it.
  virtual FormulaUnit* transform(FormulaUnit* u) = 0;
  // Rewrites the list in place.
  void transform(UnitList*& units);
};

// A formula-unit transformation that rewrites the formula only; a changed
// formula gives a new unit whose record names the rule and the old unit.
class LocalFormulaUnitTransformer : public FormulaUnitTransformer {
public:
  explicit LocalFormulaUnitTransformer(InferenceRule rule) : _rule(rule) {}
  ~LocalFormulaUnitTransformer() override {}

  FormulaUnit* transform(FormulaUnit* u) override;
  virtual Formula* transform(Formula* f) = 0;
  using FormulaUnitTransformer::transform;

private:
  InferenceRule _rule;
};

// Runs a formula transformer FT (with a default constructor, or a copy of
// one) over formula units.
template <class FT>
class FTFormulaUnitTransformer : public LocalFormulaUnitTransformer {
public:
  explicit FTFormulaUnitTransformer(InferenceRule rule) : LocalFormulaUnitTransformer(rule) {}
  FTFormulaUnitTransformer(InferenceRule rule, const FT& ft) : LocalFormulaUnitTransformer(rule), _ft(ft) {}

  using LocalFormulaUnitTransformer::transform;
  Formula* transform(Formula* f) override { return _ft.transform(f); }

private:
  FT _ft;
};

// First a scan of the whole unit list, then a per-unit rewrite; a subclass
// may also contribute new units.
class ScanAndApplyFormulaUnitTransformer {
public:
  virtual ~ScanAndApplyFormulaUnitTransformer() {}

  // Tells the problem when its list changed.
  void apply(Problem& prb);
  // Whether the list changed.
  bool apply(UnitList*& units);
  bool apply(Unit* u, Unit*& res);

  virtual void scan(UnitList*) {}
  // Units to add to the list; null for none.
  virtual UnitList* getIntroducedFormulas() { return nullptr; }
  // Per unit: false to keep it; true with res set to its replacement, or to
  // null to remove it.
  virtual bool apply(FormulaUnit*, Unit*&) { return false; }
  virtual bool apply(Clause*, Unit*&) { return false; }

protected:
  virtual void updateModifiedProblem(Problem& prb);
};

// Replaces literals in formula units and clauses. The literal hook pushes
// onto the stack every unit the replacement relies on; those units become
// premises of the new unit. Not re-entrant: the work stacks are shared.
class ScanAndApplyLiteralTransformer : public ScanAndApplyFormulaUnitTransformer {
public:
  explicit ScanAndApplyLiteralTransformer(InferenceRule rule) : _rule(rule) {}

  using ScanAndApplyFormulaUnitTransformer::apply;
  bool apply(FormulaUnit* unit, Unit*& res) override;
  bool apply(Clause* cl, Unit*& res) override;

  // The replacement of the literal (the literal itself to keep it).
  virtual Literal* apply(Literal* lit, Lib::Stack<Unit*>& premAcc) = 0;

private:
  class LitFormulaTransformer : public FormulaTransformer {
  public:
    LitFormulaTransformer(ScanAndApplyLiteralTransformer& parent, Lib::Stack<Unit*>& premAcc)
        : _parent(parent), _premAcc(premAcc)
    {
    }
    Formula* applyLiteral(Formula* f) override;

  private:
    ScanAndApplyLiteralTransformer& _parent;
    Lib::Stack<Unit*>& _premAcc;
  };

  // The premise list: the unit first, then the collected units, once each.
  static UnitList* premiseList(Unit* unit, Lib::Stack<Unit*>& premAcc);

  InferenceRule _rule;
};

} // namespace Kernel

#endif
