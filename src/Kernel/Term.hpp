/*
 * Term, Literal and TermList: the terms and atoms of the prover.
 *
 * A TermList is one 64-bit word whose two low bits are a tag: 00 the address
 * of a Term, 01 ordinary variable n (word 4n + 1), 11 special variable n
 * (word 4n + 3), 10 the empty value, which also ends every argument list.
 *
 * A Term is one allocator block: a 32-byte header followed by its argument
 * words, so a term of arity n takes 32 + 8n bytes. The header's last word
 * (the info word, tag 10) is element 0 of the argument array; the arguments
 * follow it in reverse order, so the first argument is the last word of the
 * block and a walk from the first argument towards the header stops at the
 * info word. Special terms (if-then-else, let, formula and tuple terms) carry
 * one more record, SpecialTermData, directly in front of the header.
 *
 * The design choice a reader must know: terms whose arguments are all
 * variables or shared terms are hash-consed by Indexing::TermSharing, so two
 * shared terms are equal exactly when their addresses are, and the whole
 * prover compares terms by comparing words. Shared objects live to the end
 * of the run; unshared ones belong to their creator.
 */
#ifndef KERNEL_TERM_HPP
#define KERNEL_TERM_HPP

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class Term;
class Literal;
class Formula;
class Substitution;

// Interpolation colour of a symbol, term or unit.
enum Color : unsigned { COLOR_TRANSPARENT = 0, COLOR_LEFT = 1, COLOR_RIGHT = 2, COLOR_INVALID = 3 };

class TermList {
public:
  // ---- construction
  TermList() : _content(EMPTY_TAG) {}
  explicit TermList(uint64_t content) : _content(content) {}
  explicit TermList(Term* t) : _content(reinterpret_cast<uint64_t>(t)) {}
  TermList(unsigned var, bool special) : _content((static_cast<uint64_t>(var) << 2) | (special ? 3u : 1u)) {}
  static TermList empty() { return TermList(static_cast<uint64_t>(EMPTY_TAG)); }
  static TermList var(unsigned n, bool special = false) { return TermList(n, special); }

  // ---- the tag
  unsigned tag() const { return static_cast<unsigned>(_content & 3); }
  bool isEmpty() const { return tag() == EMPTY_TAG; }
  bool isNonEmpty() const { return !isEmpty(); }
  bool isVar() const { return (_content & 1) != 0; }
  bool isOrdinaryVar() const { return tag() == 1; }
  bool isSpecialVar() const { return tag() == 3; }
  bool isTerm() const { return tag() == 0; }

  // ---- contents
  unsigned var() const { return static_cast<unsigned>(_content >> 2); }
  Term* term() const { return reinterpret_cast<Term*>(_content); }
  uint64_t content() const { return _content; }
  void setContent(uint64_t c) { _content = c; }
  void makeVar(unsigned n) { _content = (static_cast<uint64_t>(n) << 2) | 1; }
  void makeSpecialVar(unsigned n) { _content = (static_cast<uint64_t>(n) << 2) | 3; }
  void makeEmpty() { _content = EMPTY_TAG; }
  void setTerm(Term* t) { _content = reinterpret_cast<uint64_t>(t); }
  // The next argument of an argument array (towards the header).
  TermList* next() { return this - 1; }
  const TermList* next() const { return this - 1; }

  bool operator==(const TermList& o) const { return _content == o._content; }
  bool operator!=(const TermList& o) const { return _content != o._content; }
  bool operator<(const TermList& o) const { return _content < o._content; }

  // ---- queries
  bool isSafe() const;
  unsigned weight() const;
  static bool sameTop(TermList s, TermList t);
  static bool sameTopFunctor(TermList s, TermList t);
  // Structural equality; needed only where unshared terms are involved.
  static bool equals(TermList s, TermList t);
  static bool allShared(const TermList* args);
  bool containsSubterm(TermList t) const;
  bool containsAllVariablesOf(TermList t) const;
  bool containsAllVariableOccurrencesOf(TermList t) const;
  Lib::List<int>* freeVariables() const;

  // ---- printing
  vstring toString() const;
  // Called on a first argument: the arguments to the end marker and ")".
  vstring asArgsToString() const;

  // ---- the info word (element 0 of an argument array)
  static constexpr uint64_t EMPTY_TAG = 2;

private:
  friend class Term;
  friend class Literal;

  static constexpr unsigned POLARITY_BIT = 2;
  static constexpr unsigned COMMUTATIVE_BIT = 3;
  static constexpr unsigned SHARED_BIT = 4;
  static constexpr unsigned LITERAL_BIT = 5;
  static constexpr unsigned ORDER_SHIFT = 6;
  static constexpr uint64_t ORDER_MASK = 7;
  static constexpr unsigned DISTINCT_VARS_SHIFT = 9;
  static constexpr uint64_t DISTINCT_VARS_MASK = 0x7FFFFF;

  bool infoBit(unsigned bit) const { return (_content >> bit) & 1; }
  void setInfoBit(unsigned bit, bool value)
  {
    if (value) {
      _content |= (uint64_t(1) << bit);
    } else {
      _content &= ~(uint64_t(1) << bit);
    }
  }

  uint64_t _content;
};

static_assert(sizeof(TermList) == 8, "a term handle is one word");

class Term {
public:
  // ---- special functors, at the top of the unsigned range
  static constexpr unsigned SF_ITE = 0xFFFFFFFFu;       // -1
  static constexpr unsigned SF_LET = 0xFFFFFFFEu;       // -2
  static constexpr unsigned SF_FORMULA = 0xFFFFFFFDu;   // -3
  static constexpr unsigned SF_TUPLE = 0xFFFFFFFCu;     // -4
  static constexpr unsigned SF_LET_TUPLE = 0xFFFFFFFBu; // -5
  static constexpr unsigned SPECIAL_FUNCTOR_LOWER_BOUND = SF_LET_TUPLE;
  static constexpr unsigned MAX_ARITY = 0x7FFFFFF; // 27 bits
  static constexpr unsigned DISTINCT_VARS_UNKNOWN = 0x7FFFFF;

  // The data of a special term, in front of its header. The variant is told
  // by the functor of the term behind it; nothing pointed to is owned.
  class SpecialTermData {
  public:
    Formula* getCondition() const { return _data.ite.condition; }
    // the sort of an if-then-else, let or tuple-let term
    unsigned getSort() const;
    // the symbol bound by a let or tuple-let term
    unsigned getFunctor() const;
    Lib::List<int>* getVariables() const { return _data.let.variables; }
    Lib::List<int>* getTupleSymbols() const { return _data.letTuple.symbols; }
    TermList getBinding() const;
    Formula* getFormula() const { return _data.formula.formula; }
    Term* getTupleTerm() const { return _data.tuple.term; }

  private:
    friend class Term;
    // the functor of the term right behind the record
    unsigned kind() const;

    union Data {
      struct {
        Formula* condition;
        unsigned sort;
      } ite;
      struct {
        unsigned functor;
        unsigned sort;
        Lib::List<int>* variables;
        uint64_t binding;
      } let;
      struct {
        Formula* formula;
      } formula;
      struct {
        Term* term;
      } tuple;
      struct {
        unsigned functor;
        unsigned sort;
        Lib::List<int>* symbols;
        uint64_t binding;
      } letTuple;
    } _data;
  };

  // ---- allocation: preData bytes, the header and arity argument words
  static void* operator new(size_t, unsigned arity, size_t preData = 0);
  static void operator delete(void* p, unsigned arity, size_t preData);
  static void operator delete(void*) {}

  Term();
  Term(const Term& t);

  // ---- creation of ordinary terms (shared when every argument is safe)
  static Term* create(unsigned functor, unsigned arity, const TermList* args);
  static Term* create(unsigned functor, std::initializer_list<TermList> args);
  static Term* create1(unsigned functor, TermList arg);
  static Term* create2(unsigned functor, TermList arg1, TermList arg2);
  static Term* create(Term* t, const TermList* args);
  static Term* createConstant(const vstring& name);
  static Term* createConstant(unsigned functor) { return create(functor, 0, nullptr); }
  static Term* createNonShared(Term* t, const TermList* args);
  static Term* createNonShared(Term* t);
  static Term* cloneNonShared(Term* t);
  static Term* foolTrue();
  static Term* foolFalse();

  // ---- creation of special terms (never shared)
  static Term* createITE(Formula* condition, TermList thenBranch, TermList elseBranch, unsigned sort);
  static Term* createLet(unsigned functor, Lib::List<int>* variables, TermList binding, TermList body, unsigned sort);
  static Term* createTupleLet(unsigned functor, Lib::List<int>* symbols, TermList binding, TermList body,
                              unsigned sort);
  static Term* createFormula(Formula* formula);
  // The binding of a let-defined predicate: later stages tell such a let by
  // a Boolean binding, so a $o variable is wrapped into the formula it
  // stands for.
  static TermList predicateLetBinding(TermList binding);
  static Term* createTuple(Term* tupleTerm);
  static Term* createTuple(unsigned arity, unsigned* sorts, const TermList* args);

  // ---- release of unshared objects
  void destroy();
  void destroyNonShared();

  // ---- header
  unsigned functor() const { return _functor; }
  unsigned arity() const { return _packed & MAX_ARITY; }
  unsigned getId() const { return _id; }
  unsigned weight() const { return _weight; }
  // Variable occurrences; a two-variable equality reads 2 (its field holds its sort).
  unsigned numVarOccs() const { return isTwoVarEquality() ? 2 : _vars; }
  unsigned vars() const { return numVarOccs(); }
  bool ground() const { return numVarOccs() == 0; }
  Color color() const { return static_cast<Color>((_packed >> 27) & 3); }
  bool hasInterpretedConstants() const { return (_packed >> 29) & 1; }
  bool isTwoVarEquality() const { return (_packed >> 30) & 1; }
  unsigned getTwoVarEqSort() const { return _vars; }
  bool shared() const { return _info.infoBit(TermList::SHARED_BIT); }
  bool commutative() const { return _info.infoBit(TermList::COMMUTATIVE_BIT); }
  bool isLiteral() const { return _info.infoBit(TermList::LITERAL_BIT); }
  bool isSpecial() const { return _functor >= SPECIAL_FUNCTOR_LOWER_BOUND; }
  bool isITE() const { return _functor == SF_ITE; }
  bool isLet() const { return _functor == SF_LET; }
  bool isFormula() const { return _functor == SF_FORMULA; }
  bool isTupleTerm() const { return _functor == SF_TUPLE; }
  bool isTupleLet() const { return _functor == SF_LET_TUPLE; }
  SpecialTermData* getSpecialData() { return reinterpret_cast<SpecialTermData*>(this) - 1; }
  const SpecialTermData* getSpecialData() const { return reinterpret_cast<const SpecialTermData*>(this) - 1; }
  // Distinct variables, computed on first request and cached when it fits.
  unsigned getDistinctVars();
  unsigned getArgumentOrderValue() const
  {
    return static_cast<unsigned>((_info._content >> TermList::ORDER_SHIFT) & TermList::ORDER_MASK);
  }
  void setArgumentOrderValue(unsigned v);

  // ---- arguments: n from 0, the first argument at the highest address
  TermList* args() { return argsBase() + arity(); }
  const TermList* args() const { return argsBase() + arity(); }
  TermList* nthArgument(unsigned n) { return argsBase() + (arity() - n); }
  const TermList* nthArgument(unsigned n) const { return argsBase() + (arity() - n); }
  TermList operator[](unsigned n) const { return *nthArgument(n); }
  TermList* termArgs() { return args(); }

  // ---- writers used by the sharing table, the ordering and the readers
  void setId(unsigned id) { _id = id; }
  void setWeight(unsigned w) { _weight = w; }
  void setNumVarOccs(unsigned v) { _vars = v; }
  void setColor(Color c) { _packed = (_packed & ~(3u << 27)) | (static_cast<unsigned>(c) << 27); }
  void setInterpretedConstantsPresence(bool value) { setPackedBit(29, value); }
  void markTwoVarEquality(unsigned sort)
  {
    setPackedBit(30, true);
    _vars = sort;
  }
  void markShared() { _info.setInfoBit(TermList::SHARED_BIT, true); }
  void setCommutative(bool value) { _info.setInfoBit(TermList::COMMUTATIVE_BIT, value); }
  void setFunctor(unsigned f) { _functor = f; }
  void setArity(unsigned a) { _packed = (_packed & ~MAX_ARITY) | (a & MAX_ARITY); }

  // The instance under the substitution (the term itself when unchanged).
  Term* apply(Substitution& subst);

  // ---- queries
  bool containsSubterm(TermList t);
  unsigned countSubtermOccurrences(TermList t);
  static Lib::VirtualIterator<TermList> getVariableIterator(TermList t);
  bool containsAllVariablesOf(Term* t);
  unsigned computeDistinctVars();
  Lib::List<int>* freeVariables();
  bool isShallow() const;
  bool isBoolean() const;
  bool skip() const;
  // The hash of the sharing tables: the functor (a literal's header), then
  // the argument words in argument order, one multiplication each in a
  // 64-bit state whose high half is the hash. Nothing visits those tables
  // in order, so no output depends on it; it is taken once per term built.
  unsigned hash() const;
  // The hash a term with this functor and these arguments (in argument
  // order) would have, for looking it up before building it.
  static unsigned hash(unsigned functor, unsigned arity, const TermList* args)
  {
    uint64_t h = hashStep(HASH_SEED, functor);
    for (unsigned i = 0; i < arity; i++) {
      h = hashStep(h, args[i].content());
    }
    return hashValue(h);
  }

  // ---- printing
  static vstring variableToString(unsigned var);
  static vstring variableToString(TermList var);
  vstring toString() const;
  vstring headToString() const;
  const vstring& functionName() const;

  // Bytes of the block of an ordinary term or literal of this arity.
  static constexpr size_t blockSize(unsigned arity) { return sizeof(Term) + arity * sizeof(TermList); }

protected:
  // ---- steps of the hash
  static constexpr uint64_t HASH_SEED = 0xcbf29ce484222325ull;
  static uint64_t hashStep(uint64_t state, uint64_t word) { return (state ^ word) * 0x9e3779b97f4a7c15ull; }
  static unsigned hashValue(uint64_t state) { return static_cast<unsigned>(state >> 32); }

  TermList* argsBase() { return &_info; }
  const TermList* argsBase() const { return &_info; }
  void setPackedBit(unsigned bit, bool value)
  {
    if (value) {
      _packed |= (1u << bit);
    } else {
      _packed &= ~(1u << bit);
    }
  }
  void setPolarityBit(bool positive) { _info.setInfoBit(TermList::POLARITY_BIT, positive); }
  void setLiteralBit() { _info.setInfoBit(TermList::LITERAL_BIT, true); }
  void setDistinctVarsField(unsigned v)
  {
    _info._content = (_info._content & ~(TermList::DISTINCT_VARS_MASK << TermList::DISTINCT_VARS_SHIFT)) |
                     (static_cast<uint64_t>(v & TermList::DISTINCT_VARS_MASK) << TermList::DISTINCT_VARS_SHIFT);
  }
  unsigned distinctVarsField() const
  {
    return static_cast<unsigned>((_info._content >> TermList::DISTINCT_VARS_SHIFT) & TermList::DISTINCT_VARS_MASK);
  }
  // Stores the arguments (natural order) and tells whether all are safe.
  bool storeArguments(const TermList* args);
  static Term* createSpecial(unsigned functor, unsigned arity, const SpecialTermData& data);

  // ---- header fields, in block order
  unsigned _id;      // sharing sequence number; meaningless while unshared
  unsigned _functor; // function number, predicate number, or a special functor
  // bits 0-26 arity, 27-28 colour, 29 has interpreted constants,
  // 30 two-variable equality (literals only)
  unsigned _packed;
  unsigned _weight; // 1 + weights of the arguments (a variable weighs 1); 0 while unshared
  unsigned _vars;   // variable occurrences, or the sort of a two-variable equality
  TermList _info;   // tag 10, flags and caches; element 0 of the argument array
};

static_assert(sizeof(Term) == 32, "a term header is four words");
static_assert(sizeof(Term::SpecialTermData) % 8 == 0, "the special data keeps the header aligned");

class Literal : public Term {
public:
  Literal();
  Literal(const Literal& l);

  // ---- creation (shared when every argument is safe)
  static Literal* create(unsigned predicate, unsigned arity, bool polarity, bool commutative, const TermList* args);
  static Literal* create(unsigned predicate, bool polarity, std::initializer_list<TermList> args);
  static Literal* create1(unsigned predicate, bool polarity, TermList arg);
  static Literal* create2(unsigned predicate, bool polarity, TermList arg1, TermList arg2);
  static Literal* createEquality(bool polarity, TermList lhs, TermList rhs, unsigned sort);
  static Literal* createVariableEquality(bool polarity, TermList lhs, TermList rhs, unsigned sort);
  static Literal* create(Literal* l, bool polarity);
  static Literal* create(Literal* l, const TermList* args);
  static Literal* complementaryLiteral(Literal* l);
  static Literal* flattenOnArgument(const Literal* l, unsigned n);
  static bool headersMatch(Literal* l1, Literal* l2, bool complementary);

  // ---- reading
  bool polarity() const { return _info.infoBit(TermList::POLARITY_BIT); }
  bool isPositive() const { return polarity(); }
  bool isNegative() const { return !polarity(); }
  bool isEquality() const { return _functor == 0; }
  // 2 * predicate for a positive literal, 2 * predicate + 1 for a negative one
  unsigned header() const { return 2 * _functor + (polarity() ? 0 : 1); }
  unsigned complementaryHeader() const { return 2 * _functor + (polarity() ? 1 : 0); }
  unsigned hash() const;
  unsigned oppositeHash() const;
  const vstring& predicateName() const;

  // The instance under the substitution (the literal itself when unchanged).
  Literal* apply(Substitution& subst);

  vstring toString() const;

private:
  unsigned hashWithHeader(unsigned headerNumber) const;
};

// First hash of a term word in the hash containers: its low 32 bits.
struct TermListHash {
  static unsigned hash(TermList t) { return static_cast<unsigned>(t.content()); }
  static bool equals(TermList a, TermList b) { return a == b; }
};

std::ostream& operator<<(std::ostream& out, TermList t);
std::ostream& operator<<(std::ostream& out, const Term& t);
std::ostream& operator<<(std::ostream& out, const Literal& l);

bool positionIn(TermList subterm, Term* term, vstring& position);
bool positionIn(TermList subterm, TermList term, vstring& position);

} // namespace Kernel

#endif
