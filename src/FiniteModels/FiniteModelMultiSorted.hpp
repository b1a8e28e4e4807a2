/*
 * FiniteModelMultiSorted: one finite model over the global signature and
 * sort table, every sort with its own domain 1..n. Values sit in two flat
 * tables, one block per symbol with the first argument varying fastest;
 * 0 means undefined, a predicate value is 1 for false and 2 for true.
 *
 * Evaluation works on ground terms, ground literals and closed formulas; a
 * quantifier is expanded over its sort's domain, each element standing in
 * as a fresh introduced constant ("domain constant"). toString gives the
 * model as TPTP tff text that a TPTP reader reads back: every made name is
 * quoted when it is not a TPTP word, and the formula names are unique.
 */
#ifndef FINITEMODELS_FINITEMODELMULTISORTED_HPP
#define FINITEMODELS_FINITEMODELMULTISORTED_HPP

#include <utility>

#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Formula;
class Literal;
class OperatorType;
class Term;
class Unit;
} // namespace Kernel

namespace FMB {

class FiniteModelMultiSorted {
public:
  USE_ALLOCATOR(FiniteModelMultiSorted)

  // Every sort of the sort table needs an entry, 0 for an uncovered sort.
  explicit FiniteModelMultiSorted(Lib::DHMap<unsigned, unsigned> sizes);
  ~FiniteModelMultiSorted();
  FiniteModelMultiSorted(const FiniteModelMultiSorted&) = delete;
  FiniteModelMultiSorted& operator=(const FiniteModelMultiSorted&) = delete;

  // ---- entering values; an element beyond its sort's size is refused
  void addFunctionDefinition(unsigned f, const Lib::DArray<unsigned>& args, unsigned res);
  void addConstantDefinition(unsigned c, unsigned res);
  void addPredicateDefinition(unsigned p, const Lib::DArray<unsigned>& args, bool res);
  void addPropositionalDefinition(unsigned p, bool res);

  // ---- reading values back: 0 undefined; predicates 1 false, 2 true
  unsigned functionValue(unsigned f, const Lib::DArray<unsigned>& args) const;
  unsigned predicateValue(unsigned p, const Lib::DArray<unsigned>& args) const;
  unsigned sortSize(unsigned sort) const { return sizes.get(sort); }

  // ---- evaluation; failures throw Lib::UserErrorException
  Kernel::Term* getDomainConstant(unsigned element, unsigned sort);
  unsigned evaluateGroundTerm(Kernel::Term* t);
  bool evaluateGroundLiteral(Kernel::Literal* l);
  Kernel::Formula* partialEvaluate(Kernel::Formula* f);
  bool evaluate(Kernel::Formula* f, unsigned depth);
  bool evaluate(Kernel::Unit* u);
  bool isPartial() const { return true; }

  // ---- the TPTP text
  Lib::vstring toString();
  // Empty when toString gives a text that states this model; otherwise why
  // not (the boolean sort without its two truth values).
  Lib::vstring unprintableReason() const;
  // The first numeric sort the model gives finitely many elements ("" for
  // none): a symbol over it that preprocessing took out of the clauses still
  // has a table, which no model of the numbers has.
  Lib::vstring finiteNumericSort() const;
  static Lib::vstring prepend(const char* prefix, Lib::vstring name);
  static Lib::vstring append(Lib::vstring name, const char* suffix);

private:
  // the steps of toString
  class Text;

  unsigned functionIndex(unsigned f, const Lib::DArray<unsigned>& args) const;
  unsigned predicateIndex(unsigned p, const Lib::DArray<unsigned>& args) const;
  // The cell of args in the table of a symbol of this type (kind
  // "function" or "predicate") starting at offset.
  unsigned tupleIndex(unsigned offset, Kernel::OperatorType* type, const char* kind,
                      const Lib::DArray<unsigned>& args) const;
  // The name as a TPTP word: quoted when the signature's rule says so.
  static Lib::vstring word(const Lib::vstring& name);
  // The name as the set of used names holds it: one key for 'abc' and abc.
  static Lib::vstring nameKey(const Lib::vstring& name);
  // The name, or name_2, name_3, ... when the text has used it already.
  Lib::vstring fresh(const Lib::vstring& name, Lib::DHSet<Lib::vstring>& used) const;

  // ---- what evaluateFormula asks of the model
  template <class Model>
  friend bool evaluateFormula(Model& model, Kernel::Formula* root, unsigned depth);
  bool literalValue(Kernel::Formula* f);
  bool quantifier(Kernel::Formula* f, int& var, Kernel::Formula*& body, unsigned& sort);
  unsigned elements(unsigned sort) const { return sizes.get(sort); }
  // body with var bound to the element's constant, simplified and flattened
  Kernel::Formula* instance(Kernel::Formula* body, int var, unsigned sort, unsigned element);

  // ---- sizes and element names
  Lib::DHMap<unsigned, unsigned> sizes;
  // per sort, entry i: the input constant first entered with value i, or -1
  Lib::DArray<Lib::DArray<int>> namingConstants;

  // ---- value tables; entry 0 of each is never used
  Lib::DArray<unsigned> functionOffsets;
  Lib::DArray<unsigned> predicateOffsets;
  Lib::DArray<unsigned> functionValues;
  Lib::DArray<unsigned> predicateValues;
  // a function with a defined value entered is printed even when the
  // symmetry order's recount left its usage count at 0
  Lib::DArray<bool> functionEntered;

  // ---- domain constants and their elements
  Lib::DHMap<std::pair<unsigned, unsigned>, Kernel::Term*> elementConstants;
  Lib::DHMap<Kernel::Term*, std::pair<unsigned, unsigned>> constantElements;
};

} // namespace FMB

#endif
