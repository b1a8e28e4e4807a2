/*
 * Creation, release, hashing, queries and printing of terms and literals.
 */
#include "Kernel/Term.hpp"

#include "Indexing/TermSharing.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaVarIterator.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

using Lib::env;

// ================================================================ blocks

void* Term::operator new(size_t, unsigned arity, size_t preData)
{
  // The block holds preData bytes in front of the term and the returned pointer skips them, so
  // code that frees a term has to step back by the same amount and pass the same total size.
  char* block = static_cast<char*>(Lib::Allocator::current->allocateKnown(blockSize(arity) + preData));
  return block + preData;
}

// Only reached when a constructor throws, which ours do not.
void Term::operator delete(void* p, unsigned arity, size_t preData)
{
  Lib::Allocator::current->deallocateKnown(static_cast<char*>(p) - preData, blockSize(arity) + preData);
}

// Releases this one block and nothing it refers to: argument terms, and the formula, list or
// binding held by a special term, are left alone. The size is worked out again from arity(), so
// the arity must still be the one the block was allocated with.
void Term::destroy()
{
  size_t size = blockSize(arity());
  char* start = reinterpret_cast<char*>(this);
  // A special term has its SpecialTermData in front of the object, as createSpecial() allocated
  // it, so the block starts earlier and is larger by that size.
  if (isSpecial()) {
    size += sizeof(SpecialTermData);
    start -= sizeof(SpecialTermData);
  }
  Lib::Allocator::current->deallocateKnown(start, size);
}

// Releases an unshared term together with the unshared terms below it. A shared term is left
// untouched, since other terms may refer to it.
void Term::destroyNonShared()
{
  if (shared()) {
    return;
  }
  Lib::Recycled<Lib::Stack<TermList*>> positions;
  Lib::Recycled<Lib::Stack<Term*>> toRelease;
  toRelease->push(this);
  // All terms are collected before the first one is released, because the walk reads argument
  // slots that lie inside the very blocks to be freed.
  forEachUnsharedSlot(args(), *positions, [&toRelease](TermList* slot) { toRelease->push(slot->term()); });
  while (toRelease->isNonEmpty()) {
    toRelease->pop()->destroy();
  }
}

// ============================================================== headers

Term::Term() : _id(0), _functor(0), _packed(0), _weight(0), _vars(0), _info(TermList::EMPTY_TAG)
{
  // Zero would be a valid count of distinct variables, so the field needs its own mark for "not
  // computed yet", which getDistinctVars() tests.
  setDistinctVarsField(DISTINCT_VARS_UNKNOWN);
}

// Copies the head only: functor, arity and the polarity, commutative and literal bits. The id,
// weight, variable count and the rest of _info start afresh, and the argument words are not
// copied, so the caller has to fill them in before the term is used.
Term::Term(const Term& t) : _id(0), _functor(t._functor), _packed(t.arity()), _weight(0), _vars(0),
                            _info(TermList::EMPTY_TAG)
{
  setDistinctVarsField(DISTINCT_VARS_UNKNOWN);
  _info.setInfoBit(TermList::POLARITY_BIT, t._info.infoBit(TermList::POLARITY_BIT));
  _info.setInfoBit(TermList::COMMUTATIVE_BIT, t.commutative());
  _info.setInfoBit(TermList::LITERAL_BIT, t.isLiteral());
}

Literal::Literal() : Term() {}

Literal::Literal(const Literal& l) : Term(l) {}

void Term::setArgumentOrderValue(unsigned v)
{
  // The old value is cleared before the new one is put in, as an OR alone would mix the two. The
  // widening to 64 bits comes before the shift, so that no bits are lost, and bits of v outside
  // ORDER_MASK are dropped.
  _info._content = (_info._content & ~(TermList::ORDER_MASK << TermList::ORDER_SHIFT)) |
                   (static_cast<uint64_t>(v & TermList::ORDER_MASK) << TermList::ORDER_SHIFT);
}

// Computes the count on first use and keeps it in the term.
unsigned Term::getDistinctVars()
{
  unsigned field = distinctVarsField();
  if (field != DISTINCT_VARS_UNKNOWN) {
    return field;
  }
  unsigned count = computeDistinctVars();
  // A count that reaches the mark for "unknown" or exceeds it cannot be kept in the field. It is
  // still returned correctly, but is computed again at each call.
  if (count < DISTINCT_VARS_UNKNOWN) {
    setDistinctVarsField(count);
  }
  return count;
}

// The data lies directly in front of its term, so one step past it is the term itself. This holds
// only for data inside a term's block, not for the local SpecialTermData values the create methods
// fill in.
unsigned Term::SpecialTermData::kind() const { return reinterpret_cast<const Term*>(this + 1)->functor(); }

// Only if-then-else and the two kinds of let carry a sort; for formula and tuple terms this
// throws.
unsigned Term::SpecialTermData::getSort() const
{
  switch (kind()) {
  case SF_ITE:
    return _data.ite.sort;
  case SF_LET:
    return _data.let.sort;
  case SF_LET_TUPLE:
    return _data.letTuple.sort;
  default:
    throw Lib::InvalidOperationException("special term without a stored sort");
  }
}

unsigned Term::SpecialTermData::getFunctor() const
{
  // Whatever is not SF_LET is read as a tuple let, so the caller must know that the term is one of
  // the two.
  return kind() == SF_LET ? _data.let.functor : _data.letTuple.functor;
}

TermList Term::SpecialTermData::getBinding() const
{
  // The binding is held as a raw content word, as createLet() and createTupleLet() put it there,
  // and is wrapped in a TermList again here.
  return TermList(kind() == SF_LET ? _data.let.binding : _data.letTuple.binding);
}

// ============================================================= creation

bool Term::storeArguments(const TermList* src)
{
  // Copies as many words as the arity says, so setArity() has to come first. The result tells
  // whether every argument is a variable or a shared term, which is the condition for handing the
  // term to the sharing. An unsafe argument does not end the loop, since the rest must be copied
  // too.
  bool safe = true;
  unsigned n = arity();
  for (unsigned i = 0; i < n; i++) {
    *nthArgument(i) = src[i];
    safe = safe && src[i].isSafe();
  }
  return safe;
}

namespace {
// The same test as storeArguments() makes, but before any block exists. With arity 0 it holds
// without reading args, which is why constants can pass a null pointer.
bool allSafe(unsigned arity, const TermList* args)
{
  for (unsigned i = 0; i < arity; i++) {
    if (!args[i].isSafe()) {
      return false;
    }
  }
  return true;
}
} // namespace

// A term of shared arguments is looked up before it is built: most are
// there already when a substitution builds instances, and a hit then
// costs no block to fill and free.
Term* Term::create(unsigned functor, unsigned arity, const TermList* args)
{
  // With an unshared argument the term cannot be shared. Each such call builds a new block, so two
  // calls with equal arguments give two different terms.
  if (!allSafe(arity, args)) {
    Term* t = new (arity) Term();
    t->_functor = functor;
    t->setArity(arity);
    t->storeArguments(args);
    return t;
  }
  // The hash is computed once and used for both the lookup and the insertion. It must agree with
  // the member hash(), which folds in the same functor and argument words.
  unsigned h = hash(functor, arity, args);
  if (Term* stored = env.sharing->find(functor, arity, args, h)) {
    return stored;
  }
  // The arity given to new sizes the block and setArity() records it; the two must be equal
  // because destroy() derives the size from the recorded one.
  Term* t = new (arity) Term();
  t->_functor = functor;
  t->setArity(arity);
  t->storeArguments(args);
  return env.sharing->insert(t, h);
}

Term* Term::create(unsigned functor, std::initializer_list<TermList> args)
{
  return create(functor, static_cast<unsigned>(args.size()), args.begin());
}

Term* Term::create1(unsigned functor, TermList arg) { return create(functor, 1, &arg); }

Term* Term::create2(unsigned functor, TermList arg1, TermList arg2)
{
  TermList args[2] = {arg1, arg2};
  return create(functor, 2, args);
}

Term* Term::create(Term* t, const TermList* args)
{
  unsigned n = t->arity();
  // A commutative term does not take the lookup below, because sharing may put its arguments in
  // another order than the one given and the hash depends on the order. It is built first and
  // insert() does the rest. Callers must use the returned pointer, which need not be the block
  // built here.
  if (t->commutative() || !allSafe(n, args)) {
    Term* s = new (n) Term(*t);
    if (s->storeArguments(args)) {
      return env.sharing->insert(s);
    }
    return s;
  }
  unsigned h = hash(t->functor(), n, args);
  if (Term* stored = env.sharing->find(t->functor(), n, args, h)) {
    return stored;
  }
  Term* s = new (n) Term(*t);
  s->storeArguments(args);
  return env.sharing->insert(s, h);
}

Term* Term::createConstant(const vstring& name)
{
  unsigned functor = env.signature->addFunction(name, 0);
  return create(functor, 0, nullptr);
}

Term* Term::createNonShared(Term* t, const TermList* args)
{
  // The answer of storeArguments() is ignored on purpose of the method: the result stays unshared
  // even when all its arguments are shared.
  Term* s = new (t->arity()) Term(*t);
  s->storeArguments(args);
  return s;
}

// Makes a term with the head of t whose arguments are all the special variable 0. They are
// placeholders that keep the slots well formed until the caller writes the real arguments.
Term* Term::createNonShared(Term* t)
{
  Term* s = new (t->arity()) Term(*t);
  for (unsigned i = 0; i < s->arity(); i++) {
    s->nthArgument(i)->makeSpecialVar(0);
  }
  return s;
}

// Copies the top level only. The argument words are the same as in t, so an unshared argument term
// is afterwards referred to by both terms.
Term* Term::cloneNonShared(Term* t)
{
  Term* s = new (t->arity()) Term(*t);
  for (unsigned i = 0; i < s->arity(); i++) {
    *s->nthArgument(i) = *t->nthArgument(i);
  }
  return s;
}

namespace {
// Defines $$false and then $$true (in that order) on first need.
void defineFoolConstants()
{
  Signature* sig = env.signature;
  if (sig->foolConstantsDefined()) {
    return;
  }
  unsigned f = sig->addFunction("$$false", 0);
  sig->getFunction(f)->setType(OperatorType::getConstantsType(Sorts::SRT_BOOL));
  unsigned t = sig->addFunction("$$true", 0);
  sig->getFunction(t)->setType(OperatorType::getConstantsType(Sorts::SRT_BOOL));
  sig->defineFoolConstants(f, t);
}

// The shared term of a boolean constant, kept with the signature and the
// term sharing it was made in. A process that replaces them (the unit tests
// do, case by case) makes it again, instead of keeping a term whose symbol
// the new signature lacks.
struct FoolConstantCache {
  Term* term = nullptr;
  const Signature* signature = nullptr;
  const void* sharing = nullptr;
};

// Answers the cached term while the signature and the sharing are the ones it was made with;
// otherwise makes it anew and updates all three fields together.
Term* foolConstant(FoolConstantCache& cached, bool truth)
{
  Signature* sig = env.signature;
  if (!cached.term || cached.signature != sig || cached.sharing != env.sharing || !sig->foolConstantsDefined()) {
    // Has to run before foolTrue() or foolFalse() is asked, since the symbol numbers exist only
    // once the constants are defined.
    defineFoolConstants();
    cached.term = Term::create(truth ? sig->foolTrue() : sig->foolFalse(), 0, nullptr);
    cached.signature = sig;
    cached.sharing = env.sharing;
  }
  return cached.term;
}
} // namespace

Term* Term::foolTrue()
{
  // a process-wide cache of the one shared constant
  static FoolConstantCache constant;
  return foolConstant(constant, true);
}

Term* Term::foolFalse()
{
  // a process-wide cache of the one shared constant
  static FoolConstantCache constant;
  return foolConstant(constant, false);
}

// ---- special terms

Term* Term::createSpecial(unsigned functor, unsigned arity, const SpecialTermData& data)
{
  // Special terms get their data block in front of them and are returned without going to the
  // sharing, so each call gives a new term. The functor must be one of the special ones, as
  // destroy() relies on isSpecial() to find the start of the block.
  Term* t = new (arity, sizeof(SpecialTermData)) Term();
  t->_functor = functor;
  t->setArity(arity);
  *t->getSpecialData() = data;
  return t;
}

// The branches are ordinary arguments 0 and 1, while the condition sits in the special data. Code
// that walks only the arguments therefore does not see the condition.
Term* Term::createITE(Formula* condition, TermList thenBranch, TermList elseBranch, unsigned sort)
{
  SpecialTermData data;
  data._data.ite.condition = condition;
  data._data.ite.sort = sort;
  Term* t = createSpecial(SF_ITE, 2, data);
  *t->nthArgument(0) = thenBranch;
  *t->nthArgument(1) = elseBranch;
  return t;
}

// The body is the only argument; the binding and the variables are in the special data. The list
// is stored by pointer, not copied, so it must live as long as the term, and destroy() does not
// free it.
Term* Term::createLet(unsigned functor, Lib::List<int>* variables, TermList binding, TermList body, unsigned sort)
{
  SpecialTermData data;
  data._data.let.functor = functor;
  data._data.let.sort = sort;
  data._data.let.variables = variables;
  data._data.let.binding = binding.content();
  Term* t = createSpecial(SF_LET, 1, data);
  *t->nthArgument(0) = body;
  return t;
}

// Differs from createLet() in that the list holds the symbols being defined, one for each
// component of the tuple, rather than bound variables.
Term* Term::createTupleLet(unsigned functor, Lib::List<int>* symbols, TermList binding, TermList body,
                           unsigned sort)
{
  SpecialTermData data;
  data._data.letTuple.functor = functor;
  data._data.letTuple.sort = sort;
  data._data.letTuple.symbols = symbols;
  data._data.letTuple.binding = binding.content();
  Term* t = createSpecial(SF_LET_TUPLE, 1, data);
  *t->nthArgument(0) = body;
  return t;
}

Term* Term::createFormula(Formula* formula)
{
  // An atom that becomes a term marks its predicate in the signature as used in that way. Equality
  // is left out, and a formula with any other connective marks nothing here.
  if (formula->connective() == LITERAL && !formula->literal()->isEquality()) {
    env.signature->getPredicate(formula->literal()->functor())->markUsedAsTerm();
  }
  SpecialTermData data;
  data._data.formula.formula = formula;
  return createSpecial(SF_FORMULA, 0, data);
}

// Makes sure that the binding of a let that defines a predicate is recognisably boolean.
// headToString() decides by isBoolean() whether the defined symbol is a predicate or a function,
// and a plain variable such as X0 would answer false; wrapped in a formula term it answers true.
TermList Term::predicateLetBinding(TermList binding)
{
  if (binding.isTerm() && binding.term()->isBoolean()) {
    return binding;
  }
  return TermList(createFormula(new BoolTermFormula(binding)));
}

// The result has arity 0; the components are the arguments of tupleTerm, which is kept in the
// special data.
Term* Term::createTuple(Term* tupleTerm)
{
  SpecialTermData data;
  data._data.tuple.term = tupleTerm;
  return createSpecial(SF_TUPLE, 0, data);
}

Term* Term::createTuple(unsigned arity, unsigned* sorts, const TermList* args)
{
  unsigned functor = Theory::tuples()->getFunctor(arity, sorts);
  return createTuple(create(functor, arity, args));
}

// ---- literals

Literal* Literal::create(unsigned predicate, unsigned arity, bool polarity, bool commutative, const TermList* args)
{
  if (allSafe(arity, args) && (!commutative || arity == 2)) {
    // looked up before it is built, as Term::create does; the two arguments
    // of a commutative literal in the order sharing would give them
    TermList ordered[2];
    // Puts the arguments into the order the sharing uses, so that a = b and b = a lead to the same
    // literal. When argNormGt() holds for (a, b), the lookup is made with (b, a). From here on
    // args points to the local array, which stays alive until the literal is inserted.
    if (commutative) {
      bool swap = Indexing::TermSharing::argNormGt(args[0], args[1]);
      ordered[0] = args[swap ? 1 : 0];
      ordered[1] = args[swap ? 0 : 1];
      args = ordered;
    }
    // Predicate and polarity are combined into one header number: predicate 3 gives 6 when
    // positive and 7 when negative. It has to be the number that header() answers, since hash()
    // and the create() from an existing literal hash with that one.
    unsigned h = Term::hash(2 * predicate + (polarity ? 0 : 1), arity, args);
    if (Literal* stored = env.sharing->findLiteral(predicate, polarity, arity, args, h)) {
      return stored;
    }
    Literal* l = new (arity) Literal();
    l->_functor = predicate;
    l->setArity(arity);
    l->setLiteralBit();
    l->setPolarityBit(polarity);
    l->setCommutative(commutative);
    l->storeArguments(args);
    return env.sharing->insert(l, h);
  }
  // Reached with an unshared argument, or with a commutative literal whose arity is not 2. Only
  // storeArguments() then decides whether the result is shared.
  Literal* l = new (arity) Literal();
  l->_functor = predicate;
  l->setArity(arity);
  l->setLiteralBit();
  l->setPolarityBit(polarity);
  l->setCommutative(commutative);
  if (l->storeArguments(args)) {
    return env.sharing->insert(l);
  }
  return l;
}

Literal* Literal::create(unsigned predicate, bool polarity, std::initializer_list<TermList> args)
{
  return create(predicate, static_cast<unsigned>(args.size()), polarity, false, args.begin());
}

Literal* Literal::create1(unsigned predicate, bool polarity, TermList arg)
{
  return create(predicate, 1, polarity, false, &arg);
}

Literal* Literal::create2(unsigned predicate, bool polarity, TermList arg1, TermList arg2)
{
  TermList args[2] = {arg1, arg2};
  return create(predicate, 2, polarity, false, args);
}

Literal* Literal::createEquality(bool polarity, TermList lhs, TermList rhs, unsigned sort)
{
  // Two variables do not reveal the sort of the equality, so it has to be stored with the literal.
  // In the other case the sort parameter is not used, because a side that is a term determines it.
  if (!lhs.isTerm() && !rhs.isTerm()) {
    return createVariableEquality(polarity, lhs, rhs, sort);
  }
  TermList args[2] = {lhs, rhs};
  // Predicate 0 is equality, for every sort.
  return create(0, 2, polarity, true, args);
}

Literal* Literal::createVariableEquality(bool polarity, TermList lhs, TermList rhs, unsigned sort)
{
  Literal* l = new (2) Literal();
  l->_functor = 0;
  l->setArity(2);
  l->setLiteralBit();
  l->setPolarityBit(polarity);
  l->setCommutative(true);
  *l->nthArgument(0) = lhs;
  *l->nthArgument(1) = rhs;
  // The sort is handed over with the literal because it is part of its identity: X0 = X1 over one
  // sort and X0 = X1 over another are different literals, and hashWithHeader() includes the sort
  // as well.
  return env.sharing->insertVariableEquality(l, sort);
}

Literal* Literal::create(Literal* l, bool polarity)
{
  // Goes through createEquality() so that the sort is carried over when both sides are variables.
  if (l->isEquality()) {
    return createEquality(polarity, *l->nthArgument(0), *l->nthArgument(1), SortHelper::getEqualityArgumentSort(l));
  }
  Literal* m = new (l->arity()) Literal(*l);
  m->setPolarityBit(polarity);
  TermList* dst = m->args();
  // The argument list ends with an empty word, which stops the loop; that word itself is not
  // copied.
  for (const TermList* src = l->args(); !src->isEmpty(); src = src->next()) {
    *dst = *src;
    dst = dst->next();
  }
  // The arguments of a shared literal are shared or variables, so the copy can be inserted without
  // testing them. An unshared literal gives an unshared copy that refers to the same argument
  // terms.
  if (l->shared()) {
    return env.sharing->insert(m);
  }
  return m;
}

Literal* Literal::create(Literal* l, const TermList* args)
{
  // The new arguments may both be variables even if the old ones were not, so the sort is read
  // from l, not from args.
  if (l->isEquality()) {
    return createEquality(l->polarity(), args[0], args[1], SortHelper::getEqualityArgumentSort(l));
  }
  unsigned n = l->arity();
  if (l->commutative() || !allSafe(n, args)) {
    Literal* m = new (n) Literal(*l);
    if (m->storeArguments(args)) {
      return env.sharing->insert(m);
    }
    return m;
  }
  // looked up before it is built, as Term::create does
  unsigned h = Term::hash(l->header(), n, args);
  if (Literal* stored = env.sharing->findLiteral(l->functor(), l->polarity(), n, args, h)) {
    return stored;
  }
  Literal* m = new (n) Literal(*l);
  m->storeArguments(args);
  return env.sharing->insert(m, h);
}

Literal* Literal::complementaryLiteral(Literal* l)
{
  // Looks for an existing opposite first, so that a new literal is built only when there is none.
  Literal* opposite = env.sharing->tryGetOpposite(l);
  if (opposite) {
    return opposite;
  }
  return create(l, !l->polarity());
}

bool Literal::headersMatch(Literal* l1, Literal* l2, bool complementary)
{
  // The polarities must differ exactly when complementary is set. For p and ~p they differ, so the
  // pair passes with complementary true and fails with false.
  if (l1->functor() != l2->functor() || (l1->polarity() != l2->polarity()) != complementary) {
    return false;
  }
  // All equalities have the same functor, so equal functors do not yet mean equal sorts; these are
  // compared separately.
  if (l1->isEquality()) {
    return SortHelper::getEqualityArgumentSort(l1) == SortHelper::getEqualityArgumentSort(l2);
  }
  return true;
}

// Merges the function symbol at argument n into the predicate and lifts that term's arguments into
// its place. For p(a, f(X0, X1), b) and n = 1 the new predicate is named p%1%f with arity 3 + 2 -
// 1 = 4, and the result is p%1%f(a, X0, X1, b). Argument n must be a term, not a variable; if it
// is a constant, the arity goes down by one.
Literal* Literal::flattenOnArgument(const Literal* l, unsigned n)
{
  Term* inner = l->nthArgument(n)->term();
  unsigned k = inner->arity();
  unsigned newArity = l->arity() + k - 1;
  vstring name = l->predicateName() + "%" + Lib::Int::toString(n) + "%" + env.signature->functionName(inner->functor());
  unsigned pred = env.signature->addPredicate(name, newArity);

  Lib::Stack<TermList> args(newArity);
  for (unsigned i = 0; i < n; i++) {
    args.push(*l->nthArgument(i));
  }
  for (unsigned i = 0; i < k; i++) {
    args.push(*inner->nthArgument(i));
  }
  for (unsigned i = n + 1; i < l->arity(); i++) {
    args.push(*l->nthArgument(i));
  }
  Literal* m = new (newArity) Literal();
  m->_functor = pred;
  m->setArity(newArity);
  m->setLiteralBit();
  m->setPolarityBit(l->polarity());
  m->storeArguments(args.begin());
  // Inserted without a test, so the arguments of l have to be shared terms or variables already.
  return env.sharing->insert(m);
}

// =============================================================== hashes

unsigned Term::hash() const
{
  // Folds in the functor and then the argument words in order. A word stands for a whole subterm,
  // so the hash does not descend, and f(a, b) and f(b, a) are hashed as different sequences.
  uint64_t h = hashStep(HASH_SEED, _functor);
  for (unsigned i = 0; i < arity(); i++) {
    h = hashStep(h, nthArgument(i)->content());
  }
  return hashValue(h);
}

// The header is a parameter so that the hash of the opposite literal can be computed without
// building it, as oppositeHash() does.
unsigned Literal::hashWithHeader(unsigned headerNumber) const
{
  uint64_t h = hashStep(HASH_SEED, headerNumber);
  if (arity() == 0) {
    return hashValue(h);
  }
  // Without the sort, equalities between the same two variables over different sorts would have
  // the same hash, as nothing else in them differs.
  if (isTwoVarEquality()) {
    h = hashStep(h, getTwoVarEqSort());
  }
  for (unsigned i = 0; i < arity(); i++) {
    h = hashStep(h, nthArgument(i)->content());
  }
  return hashValue(h);
}

unsigned Literal::hash() const { return hashWithHeader(header()); }

unsigned Literal::oppositeHash() const { return hashWithHeader(complementaryHeader()); }

// ============================================================== queries

bool TermList::isSafe() const { return isVar() || (isTerm() && term()->shared()); }

// The weight of a term is read, not computed, and the constructors leave it 0, so it means
// something only once it has been set.
unsigned TermList::weight() const { return isVar() ? 1 : term()->weight(); }

// Compares the tops only. A variable matches just itself here, whereas sameTopFunctor() answers
// false as soon as either side is a variable.
bool TermList::sameTop(TermList s, TermList t)
{
  if (s.isVar()) {
    return s == t;
  }
  if (t.isVar()) {
    return false;
  }
  return s.term()->functor() == t.term()->functor();
}

bool TermList::sameTopFunctor(TermList s, TermList t)
{
  return s.isTerm() && t.isTerm() && s.term()->functor() == t.term()->functor();
}

// Structural equality that also works for unshared terms. An explicit stack of argument pairs
// replaces recursion, so deep terms do not use up the call stack.
bool TermList::equals(TermList s, TermList t)
{
  typedef std::pair<const TermList*, const TermList*> PositionPair;
  // the call's own; it takes memory only when two unshared terms meet
  Lib::Stack<PositionPair> todo;
  TermList a = s;
  TermList b = t;
  for (;;) {
    // Two shared terms are equal exactly when their words are, so there is no descent. If only one
    // of two terms is shared, both are still compared by structure.
    if (!a.isTerm() || !b.isTerm() || (a.term()->shared() && b.term()->shared())) {
      if (a != b) {
        return false;
      }
    } else {
      if (a.term()->functor() != b.term()->functor()) {
        return false;
      }
      // Equal functors have equal arity, so the two lists end together and testing only the first
      // for its end below is enough.
      todo.push(PositionPair(a.term()->args(), b.term()->args()));
    }
    // the next pair of argument words still to compare
    bool found = false;
    while (todo.isNonEmpty()) {
      PositionPair p = todo.pop();
      if (p.first->isEmpty()) {
        continue;
      }
      // The remaining siblings go on the stack before the current pair is compared, so that they
      // are taken up again once its subterms are done.
      todo.push(PositionPair(p.first->next(), p.second->next()));
      a = *p.first;
      b = *p.second;
      found = true;
      break;
    }
    if (!found) {
      return true;
    }
  }
}

bool TermList::allShared(const TermList* args)
{
  // Walks up to the empty word that ends an argument list; variables count as shared, and an empty
  // list gives true.
  for (; !args->isEmpty(); args = args->next()) {
    if (!args->isSafe()) {
      return false;
    }
  }
  return true;
}

bool TermList::containsSubterm(TermList t) const
{
  if (!isTerm()) {
    return *this == t;
  }
  return term()->containsSubterm(t);
}

// The term counts as a subterm of itself. Comparison is by word, so an unshared term is found only
// where that very term occurs, not an equal copy of it.
bool Term::containsSubterm(TermList t)
{
  if (t.isTerm() && t.term() == this) {
    return true;
  }
  if (arity() == 0) {
    return false;
  }
  Lib::Recycled<Lib::Stack<const TermList*>> held;
  Lib::Stack<const TermList*>& stack = *held;
  stack.push(args());
  while (stack.isNonEmpty()) {
    const TermList* p = stack.pop();
    if (p->isEmpty()) {
      continue;
    }
    stack.push(p->next());
    if (*p == t) {
      return true;
    }
    if (p->isTerm() && p->term()->arity() != 0) {
      stack.push(p->term()->args());
    }
  }
  return false;
}

unsigned Term::countSubtermOccurrences(TermList t)
{
  unsigned w = t.weight();
  unsigned count = 0;
  SubtermIterator it(this);
  while (it.hasNext()) {
    TermList s = it.next();
    if (s == t) {
      // An occurrence of t cannot contain a further one, so its arguments are skipped.
      count++;
      it.right();
    } else if (s.isTerm() && s.term()->weight() <= w) {
      it.right();
    }
  }
  return count;
}

Lib::VirtualIterator<TermList> Term::getVariableIterator(TermList t)
{
  return Lib::VirtualIterator<TermList>(new VariableIterator(t));
}

namespace {
// Whether every variable of inner is a variable of outer. The caller owns the
// (empty) set and the iterator.
template <class Outer, class Inner>
bool variablesCovered(Lib::DHSet<TermList>& vars, VariableIterator& vit, Outer outer, Inner inner)
{
  // The iterator is used twice, first to collect the variables of outer and then to check those of
  // inner, stopping at the first one missing. An inner without variables is covered by anything.
  vit.reset(outer);
  while (vit.hasNext()) {
    vars.insert(vit.next());
  }
  vit.reset(inner);
  while (vit.hasNext()) {
    if (!vars.find(vit.next())) {
      return false;
    }
  }
  return true;
}
} // namespace

bool Term::containsAllVariablesOf(Term* t)
{
  Lib::DHSet<TermList> vars;
  VariableIterator vit;
  return variablesCovered(vars, vit, this, t);
}

bool TermList::containsAllVariablesOf(TermList t) const
{
  Lib::DHSet<TermList> vars;
  VariableIterator vit;
  return variablesCovered(vars, vit, *this, t);
}

// Counts occurrences, unlike containsAllVariablesOf(). For f(X0, X1) against g(X0, X0) the balance
// of X0 goes from 1 to 0 to -1, and the answer is false although X0 occurs in both.
bool TermList::containsAllVariableOccurrencesOf(TermList t) const
{
  Lib::DHMap<unsigned, int> balance;
  VariableIterator vit(*this);
  while (vit.hasNext()) {
    unsigned key = static_cast<unsigned>(vit.next().content());
    int* value;
    // The entry is created with 0 at the first visit, and value points into the map, so the change
    // needs no second lookup.
    balance.getValuePtr(key, value, 0);
    (*value)++;
  }
  vit.reset(t);
  while (vit.hasNext()) {
    unsigned key = static_cast<unsigned>(vit.next().content());
    int* value;
    balance.getValuePtr(key, value, 0);
    if (--(*value) < 0) {
      return false;
    }
  }
  return true;
}

unsigned Term::computeDistinctVars()
{
  Lib::DHSet<unsigned> vars;
  VariableIterator vit(this);
  while (vit.hasNext()) {
    vars.insert(vit.next().var());
  }
  return static_cast<unsigned>(vars.size());
}

namespace {
// The variables of t in order of first occurrence, each once.
Lib::List<int>* collectFreeVariables(TermList t)
{
  Lib::DHSet<unsigned> seen;
  Lib::Stack<int> order;
  // the formula walk, so variables inside formula terms, conditions and
  // let bindings count and bound ones do not
  FormulaVarIterator vit(&t);
  while (vit.hasNext()) {
    unsigned v = static_cast<unsigned>(vit.next());
    if (seen.insert(v)) {
      order.push(static_cast<int>(v));
    }
  }
  // Popping starts with the variable seen last and each push goes to the front, which restores the
  // order: X3, X1, X5 are pushed as 5, 1, 3 and the list reads 3, 1, 5. Without free variables the
  // result is null.
  Lib::List<int>* result = nullptr;
  while (order.isNonEmpty()) {
    Lib::List<int>::push(order.pop(), result);
  }
  return result;
}
} // namespace

Lib::List<int>* Term::freeVariables() { return collectFreeVariables(TermList(this)); }

Lib::List<int>* TermList::freeVariables() const { return collectFreeVariables(*this); }

// True when the arguments are only variables and constants: f(a, X0) is shallow, f(g(a)) is not.
bool Term::isShallow() const
{
  for (const TermList* arg = args(); !arg->isEmpty(); arg = arg->next()) {
    if (arg->isTerm() && arg->term()->arity() != 0) {
      return false;
    }
  }
  return true;
}

bool Term::isBoolean() const
{
  const Term* t = this;
  for (;;) {
    Signature* sig = env.signature;
    // The numbers of the two constants mean nothing until they are defined, so that is asked
    // first.
    if (sig->foolConstantsDefined() && (t->functor() == sig->foolTrue() || t->functor() == sig->foolFalse()) &&
        !t->isSpecial()) {
      return true;
    }
    switch (t->functor()) {
    case SF_FORMULA:
      return true;
    case SF_ITE:
    case SF_LET:
    case SF_LET_TUPLE: {
      // Argument 0 is the then-branch of an if-then-else or the body of a let, and the whole term
      // is boolean when that is. A variable does not show its sort here and counts as not boolean.
      TermList first = *t->nthArgument(0);
      if (first.isVar()) {
        return false;
      }
      t = first.term();
      break;
    }
    // An ordinary application ends here with false, whatever the result sort of its function.
    default:
      return false;
    }
  }
}

bool Term::skip() const
{
  Signature* sig = env.signature;
  // Predicates and functions are numbered in separate tables, so the top symbol of a literal has
  // to be looked up among the predicates. Below it there are only functions.
  Signature::Symbol* top = isLiteral() ? sig->getPredicate(functor()) : sig->getFunction(functor());
  if (!top->skip()) {
    return false;
  }
  NonVariableIterator it(const_cast<Term*>(this));
  while (it.hasNext()) {
    Term* s = it.next().term();
    if (!sig->getFunction(s->functor())->skip()) {
      return false;
    }
  }
  return true;
}

// Finds the leftmost occurrence, depth first, and gives the path to it with arguments counted from
// 1. For b in f(a, g(b)) the inner call answers 1 and the result is 2.1. On failure position is
// left as it was.
bool positionIn(TermList subterm, Term* term, vstring& position)
{
  if (subterm.isTerm() && subterm.term() == term) {
    position = "1";
    return true;
  }
  if (term->arity() == 0) {
    return false;
  }
  for (unsigned i = 0; i < term->arity(); i++) {
    TermList arg = *term->nthArgument(i);
    vstring index = Lib::Int::toString(i + 1);
    if (arg == subterm) {
      position = index;
      return true;
    }
    vstring inner;
    if (positionIn(subterm, arg, inner)) {
      position = index + "." + inner;
      return true;
    }
  }
  return false;
}

bool positionIn(TermList subterm, TermList term, vstring& position)
{
  if (term.isTerm()) {
    return positionIn(subterm, term.term(), position);
  }
  if (subterm.isVar() && subterm.var() == term.var()) {
    position = "1";
    return true;
  }
  return false;
}

// ============================================================= printing

namespace {

// A term standing where a reader takes a unitary term (an argument, a
// branch, a let's binding, an equality's side): a formula term built by a
// binary connective is written in parentheses, so that f(a, r | s) inside
// q = f(a, r | s) and q = (r | s) do not come out with the connective
// read as the enclosing formula's. As an equality's side an equality, a
// negation or a quantified formula is in parentheses too: (x = y) != q
// would read as x = (y != q), (~r) != q as ~(r != q) with r a term, and
// ![X] : r(X) = q would take the equality into its scope.
vstring unitaryText(const TermList& t, bool equalitySide = false)
{
  // With showEverything or showFool a formula term prints as $term{...}, which encloses itself, so
  // no parentheses are added.
  bool bare = !t.isTerm() || !t.term()->isFormula() || Lib::env.options->showEverything() ||
              Lib::env.options->showFool();
  if (bare) {
    return t.toString();
  }
  const Formula* f = t.term()->getSpecialData()->getFormula();
  Connective c = f->connective();
  bool sideOnly = c == NOT || c == FORALL || c == EXISTS || (c == LITERAL && f->literal()->isEquality());
  bool enclosed = f->parenthesesRequired(LITERAL) || (equalitySide && sideOnly);
  return enclosed ? "(" + f->toString() + ")" : f->toString();
}

} // namespace

vstring Term::variableToString(unsigned var) { return "X" + Lib::Int::toString(var); }

vstring Term::variableToString(TermList var)
{
  return (var.isSpecialVar() ? "S" : "X") + Lib::Int::toString(var.var());
}

vstring TermList::toString() const
{
  if (isEmpty()) {
    return "<empty TermList>";
  }
  if (isVar()) {
    return Term::variableToString(*this);
  }
  return term()->toString();
}

const vstring& Term::functionName() const { return env.signature->functionName(_functor); }

const vstring& Literal::predicateName() const { return env.signature->getPredicate(_functor)->name(); }

vstring Term::toString() const
{
  if (isLiteral()) {
    return static_cast<const Literal*>(this)->toString();
  }
  // The head of a term with arguments ends with an open bracket and asArgsToString() writes the
  // closing one: for f(a) the parts are "f(" and "a)".
  vstring s = headToString();
  if (arity() != 0) {
    s += args()->asArgsToString();
  }
  return s;
}

// Gives the text in front of the arguments. If the arity is not 0 it leaves a bracket open for
// asArgsToString() to close; formula and tuple terms have arity 0 and come out complete.
vstring Term::headToString() const
{
  Signature* sig = env.signature;
  if (!isSpecial()) {
    unsigned proj;
    if (Theory::tuples()->findProjection(_functor, isLiteral(), proj)) {
      return "$proj(" + Lib::Int::toString(proj) + ", ";
    }
    const vstring& name = isLiteral() ? sig->getPredicate(_functor)->name() : sig->functionName(_functor);
    return arity() == 0 ? name : name + "(";
  }
  const SpecialTermData* sd = getSpecialData();
  switch (_functor) {
  case SF_ITE:
    return "$ite(" + sd->getCondition()->toString() + ", ";
  case SF_LET: {
    TermList binding = sd->getBinding();
    // Must agree with how the let was built: the same number names different symbols among
    // predicates and functions, and predicateLetBinding() makes bindings of predicates answer true
    // here.
    bool isPredicate = binding.isTerm() && binding.term()->isBoolean();
    unsigned symbol = sd->getFunctor();
    const vstring& name = isPredicate ? sig->getPredicate(symbol)->name() : sig->functionName(symbol);
    OperatorType* type = isPredicate ? sig->getPredicate(symbol)->predType() : sig->getFunction(symbol)->fnType();
    vstring variables;
    Lib::List<int>* vars = sd->getVariables();
    if (vars) {
      variables = "(";
      for (Lib::List<int>* v = vars; v; v = v->tail()) {
        if (v != vars) {
          variables += ", ";
        }
        variables += variableToString(static_cast<unsigned>(v->head()));
      }
      variables += ")";
    }
    return "$let(" + name + ": " + type->toString() + ", " + name + variables + " := " + unitaryText(binding) + ", ";
  }
  case SF_LET_TUPLE: {
    OperatorType* tupleType = sig->getFunction(sd->getFunctor())->fnType();
    vstring typed;
    vstring names;
    unsigned k = 0;
    // The list runs in step with the argument sorts of the tuple function: symbol k has sort
    // arg(k), and with the boolean sort its number is that of a predicate.
    for (Lib::List<int>* s = sd->getTupleSymbols(); s; s = s->tail(), k++) {
      unsigned sort = tupleType->arg(k);
      unsigned symbol = static_cast<unsigned>(s->head());
      const vstring& name = sort == Sorts::SRT_BOOL ? sig->getPredicate(symbol)->name() : sig->getFunction(symbol)->name();
      if (k > 0) {
        typed += ", ";
        names += ", ";
      }
      typed += name + ": " + env.sorts->sortName(sort);
      names += name;
    }
    return "$let([" + typed + "], [" + names + "] := " + unitaryText(sd->getBinding()) + ", ";
  }
  case SF_FORMULA:
    if ((Lib::env.options->showEverything() || Lib::env.options->showFool())) {
      return "$term{" + sd->getFormula()->toString() + "}";
    }
    return sd->getFormula()->toString();
  case SF_TUPLE: {
    Term* tuple = sd->getTupleTerm();
    vstring s = "[";
    for (unsigned i = 0; i < tuple->arity(); i++) {
      if (i > 0) {
        s += ", ";
      }
      s += unitaryText(*tuple->nthArgument(i));
    }
    return s + "]";
  }
  default:
    throw Lib::InvalidOperationException("unknown special term");
  }
}

// Called on the first argument word, prints the whole list and its closing bracket; the caller has
// written the opening one. The stack holds what is still to be printed, so nested terms need no
// recursion except for those in special data.
vstring TermList::asArgsToString() const
{
  vstring res;
  // a null entry stands for a comma
  Lib::Stack<const TermList*> stack(64);
  stack.push(this);
  while (stack.isNonEmpty()) {
    const TermList* p = stack.pop();
    if (!p) {
      res += ",";
      continue;
    }
    if (p->isEmpty()) {
      res += ")";
      continue;
    }
    const TermList* nextArg = p->next();
    // Pushed before the current argument is printed, with the comma on top, so that both come
    // after its subterms. For the arguments of f(a, g(X0)) the pieces are "a", ",", "g(", "X0",
    // ")" and ")".
    stack.push(nextArg);
    if (!nextArg->isEmpty()) {
      stack.push(nullptr);
    }
    if (p->isVar()) {
      res += Term::variableToString(*p);
      continue;
    }
    const Term* t = p->term();
    // A formula term is printed whole, with parentheses where its connective needs them, instead
    // of through headToString().
    if (t->isFormula()) {
      res += unitaryText(*p);
      continue;
    }
    res += t->headToString();
    if (t->arity() != 0) {
      stack.push(t->args());
    }
  }
  return res;
}

vstring Literal::toString() const
{
  if (isEquality()) {
    vstring s = unitaryText(*nthArgument(0), true) + (polarity() ? " = " : " != ") + unitaryText(*nthArgument(1), true);
    // An equality between booleans is put in parentheses as a whole, including its sign.
    if (SortHelper::getEqualityArgumentSort(this) == Sorts::SRT_BOOL) {
      return "(" + s + ")";
    }
    return s;
  }
  vstring s = polarity() ? "" : "~";
  unsigned proj;
  if (Theory::tuples()->findProjection(_functor, true, proj)) {
    // No closing bracket is added, since asArgsToString() ends with one.
    return s + "$proj(" + Lib::Int::toString(proj) + ", " + args()->asArgsToString();
  }
  s += predicateName();
  if (arity() != 0) {
    s += "(" + args()->asArgsToString();
  }
  return s;
}

std::ostream& operator<<(std::ostream& out, TermList t) { return out << t.toString(); }

std::ostream& operator<<(std::ostream& out, const Term& t) { return out << t.toString(); }

std::ostream& operator<<(std::ostream& out, const Literal& l) { return out << l.toString(); }

} // namespace Kernel
