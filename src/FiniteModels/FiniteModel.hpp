/*
 * FiniteModel: a finite, possibly partial model over one domain, the
 * elements 1 to n, that interprets every function and predicate of the
 * signature whatever its sorts. The model check mode fills it from the
 * definitions of its input and evaluates formulas in it.
 *
 * Values sit in two flat tables indexed by arithmetic: a symbol's block
 * starts at its offset and the entry of a tuple adds (e_i - 1) * n^i per
 * argument, so the first argument varies fastest. In the tables 0 means
 * undefined; a function value is an element, a predicate value 1 for false
 * and 2 for true. Sizes come from the input, so they are computed in 64
 * bits and a model whose tables would pass MAX_TABLE_ENTRIES or the memory
 * limit is refused with a user error naming the symbol.
 *
 * Quantifiers are evaluated by expansion: each element gets a constant
 * (a fresh symbol, made once per element) that is substituted for the
 * variable. Walks over formulas and terms use explicit stacks, so that
 * deep input cannot exhaust the native stack.
 */
#ifndef FMB_FINITEMODEL_HPP
#define FMB_FINITEMODEL_HPP

#include <cstdint>

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/VString.hpp"

namespace FMB {

class FiniteModel {
public:
  // Entries, both tables together, that a model may hold: 1 GiB of values.
  static constexpr uint64_t MAX_TABLE_ENTRIES = uint64_t(1) << 28;

  // ---- construction: an empty model over the signature as it is now
  explicit FiniteModel(unsigned size);
  ~FiniteModel();
  FiniteModel(const FiniteModel&) = delete;
  FiniteModel& operator=(const FiniteModel&) = delete;

  // ---- entering values; elements are 1 to n, one per argument. A symbol,
  // argument count or element outside the tables is a user error.
  void addFunctionDefinition(unsigned f, const Lib::DArray<unsigned>& args, unsigned res);
  void addConstantDefinition(unsigned c, unsigned res);
  void addPredicateDefinition(unsigned p, const Lib::DArray<unsigned>& args, bool res);
  void addPropositionalDefinition(unsigned p, bool res);

  // ---- reading entered values: 0 undefined; a function's element, or
  // 1 false and 2 true for a predicate. Same range checks as adding.
  unsigned functionValue(unsigned f, const Lib::DArray<unsigned>& args) const;
  unsigned predicateValue(unsigned p, const Lib::DArray<unsigned>& args) const;

  // ---- evaluation
  // The element a ground term denotes; 0 when its top value is undefined.
  unsigned evaluateGroundTerm(Kernel::Term* t);
  bool evaluateGroundLiteral(Kernel::Literal* l);
  // Every ground literal replaced by the true or the false formula.
  Kernel::Formula* partialEvaluate(Kernel::Formula* f);
  // The truth value of a closed formula; depth only grows with nesting.
  bool evaluate(Kernel::Formula* f, unsigned depth = 0);
  bool evaluate(Kernel::Unit* u);
  bool isPartial() const { return true; }

  // ---- the model as fof text, elements written fmb1 ... fmbn
  vstring toString() const;

  // ---- the layout, for inspection
  unsigned size() const { return domainSize; }
  const Lib::DArray<unsigned>& functionTableOffsets() const { return functionOffsets; }
  const Lib::DArray<unsigned>& predicateTableOffsets() const { return predicateOffsets; }
  const Lib::DArray<unsigned>& functionTable() const { return functionValues; }
  const Lib::DArray<unsigned>& predicateTable() const { return predicateValues; }

private:
  // A value that cannot be entered or read: the symbol is outside the
  // tables, the argument count is not its arity, or an element is not in
  // 1..n.
  [[noreturn]] static void badEntry(const vstring& symbol, const char* why);
  uint64_t functionIndex(unsigned f, const Lib::DArray<unsigned>& args) const;
  uint64_t predicateIndex(unsigned p, const Lib::DArray<unsigned>& args) const;
  // The cell of args in the table of the symbol named name, of this arity,
  // starting at offset.
  uint64_t tupleIndex(uint64_t offset, const vstring& name, unsigned arity, const Lib::DArray<unsigned>& args) const;
  // The constant that stands for element e, made on first use.
  Kernel::Term* elementConstant(unsigned e);
  // An instance of a quantifier body with var bound to element e,
  // simplified and flattened.
  Kernel::Formula* instance(Kernel::Formula* body, int var, unsigned e);

  // ---- what evaluateFormula asks of the model
  template <class Model>
  friend bool evaluateFormula(Model& model, Kernel::Formula* root, unsigned depth);
  bool literalValue(Kernel::Formula* f);
  bool quantifier(Kernel::Formula* f, int& var, Kernel::Formula*& body, unsigned& sort);
  unsigned elements(unsigned) const { return domainSize; }
  Kernel::Formula* instance(Kernel::Formula* body, int var, unsigned, unsigned e) { return instance(body, var, e); }

  unsigned domainSize;
  // first entry of each symbol's block; a symbol made after the model has
  // none and is undefined everywhere
  Lib::DArray<unsigned> functionOffsets;
  Lib::DArray<unsigned> predicateOffsets; // entry 0, equality, unused
  Lib::DArray<unsigned> functionValues;   // 0 undefined, else an element
  Lib::DArray<unsigned> predicateValues;  // 0 undefined, 1 false, 2 true
  Lib::DHMap<unsigned, Kernel::Term*> elementConstants;
  Lib::DHMap<Kernel::Term*, unsigned> constantElements;
};

} // namespace FMB

#endif
