/*
 * Clause: a disjunction of shared literals, the central record of proof
 * search, with what the saturation loop, the indices, literal selection and
 * the AVATAR splitter need to know about it.
 *
 * One allocator block per clause: the unit head, the fields below and the
 * literal array inline, freed by its known size. A clause's lifetime is
 * decided by two independent things, its store (which container of the
 * saturation loop holds it) and its reference count (one per inference
 * record naming it as premise, plus explicit holders). It is freed exactly
 * when its store is NONE, its count is 0 and it was numbered at or after the
 * end of preprocessing; freeing releases premises that thereby become
 * garbage depth first through one explicit stack, never by recursion.
 *
 * Weight, selection weight and colour are cached with 0 (weights) or 3
 * (colour) meaning not computed; a value that really is 0 (or 3) is computed
 * again at every request.
 */
#ifndef KERNEL_CLAUSE_HPP
#define KERNEL_CLAUSE_HPP

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Shell {
class Options;
}

namespace Kernel {

class Literal;

class Clause : public Unit {
public:
  enum Store : uint8_t {
    PASSIVE = 0,
    ACTIVE = 1,
    UNPROCESSED = 2,
    NONE = 3,
    SELECTED = 4,
  };

  // ---- creation and destruction
  void* operator new(size_t, unsigned length);
  // Used only when a constructor fails.
  void operator delete(void* p, unsigned length);
  // The caller then stores the length literals, in order.
  Clause(unsigned length, const Inference& inf);

  static Clause* fromStack(const Lib::Stack<Literal*>& lits, const Inference& inf);
  // Collects the literals into a stack of the call's own (the iterator may
  // build clauses of its own while it runs) and builds the clause from it.
  template <class It>
  static Clause* fromIterator(It lits, const Inference& inf)
  {
    Lib::Stack<Literal*> st;
    while (lits.hasNext()) {
      st.push(lits.next());
    }
    return fromStack(st, inf);
  }
  // A copy with the same literals in the same order, a new number, a
  // "literal reordering" record on the original and the original's split set.
  static Clause* fromClause(Clause* c);

  // Frees the clause whatever its store and count, then every premise that
  // thereby becomes garbage.
  void destroy();
  bool shouldBeDestroyed() const;
  void destroyIfUnnecessary();
  // Frees the position map and the block only; the record and the premises'
  // counts are left alone.
  void destroyExceptInferenceObject();

  // ---- store and references
  Store store() const { return static_cast<Store>(_store); }
  // Setting NONE may free the clause: the caller must not touch it after.
  void setStore(Store s);
  unsigned refCnt() const { return _refCnt; }

  // ---- literals
  unsigned length() const { return _length; }
  unsigned size() const { return _length; }
  Literal** literals() { return _literals; }
  Literal* const* literals() const { return _literals; }
  Literal*& operator[](unsigned i) { return _literals[i]; }
  Literal* operator[](unsigned i) const { return _literals[i]; }
  bool isEmpty() const { return _length == 0; }
  // the selected literals are the first that many of the array
  unsigned numSelected() const { return _numSelected; }
  unsigned selectedCount() const { return _numSelected; }
  void setSelectedCount(unsigned n) { _numSelected = n & 0xFFFFF; }
  bool contains(Literal* lit) const;

  // ---- structural predicates
  bool isGround() const;
  bool isPropositional() const;
  bool isHorn() const;
  unsigned numPositiveLiterals() const;
  bool skip() const;

  // ---- weights and colour (cached)
  unsigned weight() const { return _weight; }
  // the sum of the literals' weights; stores nothing
  unsigned computeWeight() const;
  // stores the result in the colour field
  void computeColor() const;
  Color color() const { return static_cast<Color>(_color); }
  void updateColor(Color c) { _color = static_cast<unsigned>(c); }

  // ---- weight for clause selection
  static unsigned computeWeightForClauseSelection(unsigned w, unsigned splitWeight, unsigned numeralWeight,
                                                  bool derivedFromGoal, const Shell::Options& opt);
  unsigned computeWeightForClauseSelection(const Shell::Options& opt) const;
  unsigned getNumeralWeight() const;
  // the cached field, computed and stored first when 0
  unsigned selectionWeight(const Shell::Options& opt);
  // the cached field as it stands (0: not computed)
  unsigned storedSelectionWeight() const { return _weightForClauseSelection; }

  // ---- flags
  bool isExtensionality() const { return _extensionality; }
  void setExtensionality(bool v) { _extensionality = v; }
  bool isTaggedExtensionality() const { return _extensionalityTag; }
  bool isComponent() const { return _component; }
  void setComponent(bool v) { _component = v; }

  // ---- split set (held in the inference record)
  const Lib::SharedSet<unsigned>* splits() const { return _inference.splits(); }
  void setSplits(const Lib::SharedSet<unsigned>* s) { _inference.setSplits(s); }
  bool noSplits() const;
  unsigned splitWeight() const;
  int numActiveSplits() const { return _numActiveSplits; }
  void setNumActiveSplits(int n) { _numActiveSplits = n; }
  void incNumActiveSplits() { _numActiveSplits++; }
  void decNumActiveSplits() { _numActiveSplits--; }
  unsigned getReductionTimestamp() const { return _reductionTimestamp; }
  // Raises "Clause reduction timestamp overflow!" when the counter wraps.
  void incReductionTimestamp();

  // ---- header signature: bit (2 * predicate + 1 when positive) mod 32 set
  // for every literal, so that a subsumption test can reject a candidate
  // without reading its literals. Made on first request, once the literals
  // are in place; selection only reorders them.
  uint32_t headerSignature() const
  {
    if (_headerSignature == 0) {
      computeHeaderSignature();
    }
    return _headerSignature;
  }

  // ---- auxiliary per-clause value, valid until the next timestamp advance
  static void advanceAuxTimestamp();
  void setAux(void* p)
  {
    _auxTimestamp = _auxCurrTimestamp;
    _auxData = p;
  }
  bool hasAux() const { return _auxTimestamp == _auxCurrTimestamp; }
  void* getAux() const { return _auxData; }
  static uint64_t auxCurrentTimestamp() { return _auxCurrTimestamp; }

  // ---- variables and literal positions
  void collectVars(Lib::DHSet<unsigned>& acc) const;
  unsigned varCnt() const;
  Lib::VirtualIterator<unsigned> getVariableIterator() const;
  unsigned maxVar() const;
  unsigned getLiteralPosition(Literal* lit);
  // Called by every piece of code that permutes the literals in place.
  void notifyLiteralReorder();

  // ---- text form
  vstring literalsOnlyToString() const;
  vstring toTPTPString() const { return literalsOnlyToString(); }
  vstring toNiceString() const;
  Lib::VirtualIterator<vstring> toSimpleClauseStrings() const;
  vstring toString() const;

private:
  friend class Unit;

  static size_t blockSize(unsigned length);
  void freeBlock();
  void computeHeaderSignature() const;

  // ---- bit fields of the first word, least significant first
  unsigned _length : 20;
  // 3: not computed yet (also the value of a clause of both colours)
  mutable unsigned _color : 2;
  // stored as an extensionality clause by the extensionality container
  unsigned _extensionality : 1;
  // made from a record of input type EXTENSIONALITY
  unsigned _extensionalityTag : 1;
  // an AVATAR component clause
  unsigned _component : 1;
  unsigned _store : 3;
  // ---- selected count, in a word of its own
  unsigned _numSelected : 20;
  // 0: not computed
  unsigned _weight;
  // 0: not computed
  unsigned _weightForClauseSelection;
  unsigned _refCnt;
  // owned by the splitter; raising it past its largest value throws
  unsigned _reductionTimestamp;
  // literal -> position; null until the first request on a clause of 4+
  Lib::DHMap<Literal*, uint64_t>* _literalPositions;
  // owned by the splitter
  int _numActiveSplits;
  // 0: not computed (a clause with literals has a bit set); in the word
  // the alignment of the next field leaves free
  mutable uint32_t _headerSignature;
  uint64_t _auxTimestamp;
  void* _auxData;
  Literal* _literals[1];

  static uint64_t _auxCurrTimestamp;
};

std::ostream& operator<<(std::ostream& out, const Clause::Store& s);

} // namespace Kernel

#endif
