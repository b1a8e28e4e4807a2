/*
 * Recognises equalities by the constructors that head their two sides and builds new clauses from
 * them. The simplifications walk a clause from its last literal, act on the first one that fits
 * and stop there, so a clause with several such literals takes several calls. The generating rules
 * return iterators: two of them share a base class that asks for the conclusions of one literal at
 * a time, and the third turns the cycles reported by the acyclicity index into clauses. That index
 * is held only between attach and detach. Conclusions are new clauses, and the premise keeps its
 * literals.
 */
#include "Inferences/TermAlgebraReasoning.hpp"

#include "Indexing/AcyclicityIndex.hpp"
#include "Indexing/IndexManager.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Kernel/TermAlgebra.hpp"

namespace Inferences {

using namespace Kernel;

// The function number serves as the identity of the constructor, so callers compare two results
// directly. They must rule out -1 first, or two variables would pass for the same head.
int termAlgebraConstructor(TermList t)
{
  if (!t.isTerm()) {
    return -1;
  }
  unsigned f = t.term()->functor();
  return Lib::env.signature->getFunction(f)->termAlgebraCons() ? static_cast<int>(f) : -1;
}

bool distinctConstructorsEquality(Literal* lit)
{
  if (!lit->isEquality()) {
    return false;
  }
  int c0 = termAlgebraConstructor((*lit)[0]);
  int c1 = termAlgebraConstructor((*lit)[1]);
  // Both heads must be constructors: an ordinary function f gives -1, and f(x) = c(y) may well
  // hold.
  return c0 >= 0 && c1 >= 0 && c0 != c1;
}

bool sameConstructorsEquality(Literal* lit)
{
  if (!lit->isEquality()) {
    return false;
  }
  int c0 = termAlgebraConstructor((*lit)[0]);
  // Testing c0 alone is enough, because a second result equal to it cannot be -1 either.
  return c0 >= 0 && c0 == termAlgebraConstructor((*lit)[1]);
}

Clause* removeLit(Clause* c, unsigned index, const Inference& inf)
{
  // The index must lie below the length. This also excludes an empty clause, whose n would wrap
  // around, and it ensures that one literal is skipped, since otherwise the loop would write one
  // slot too many. Removing the only literal gives the empty clause.
  unsigned n = c->length() - 1;
  Clause* res = new (n) Clause(n, inf);
  unsigned j = 0;
  for (unsigned i = 0; i < c->length(); i++) {
    if (i != index) {
      (*res)[j++] = (*c)[i];
    }
  }
  return res;
}

Clause* replaceLit(Clause* c, Literal* a, Literal* b, const Inference& inf)
{
  unsigned n = c->length();
  Clause* res = new (n) Clause(n, inf);
  bool replaced = false;
  for (unsigned i = 0; i < n; i++) {
    Literal* l = (*c)[i];
    // Literals are matched by pointer, and the flag protects later occurrences: a | p | a becomes
    // b | p | a.
    if (!replaced && l == a) {
      (*res)[i] = b;
      replaced = true;
    } else {
      (*res)[i] = l;
    }
  }
  return res;
}

void pushSubterms(TermList* t, Lib::Stack<TermList*>& out)
{
  if (termAlgebraConstructor(*t) < 0) {
    return;
  }
  Term* top = t->term();
  unsigned sort = SortHelper::getResultSort(top);
  Shell::TermAlgebra* ta = Lib::env.signature->getTermAlgebraOfSort(sort);
  // Where cyclic terms are allowed, x = c(x) can have a solution, so no position may be reported.
  if (!ta || ta->cyclicTermsAllowed()) {
    return;
  }
  // Scratch of every call, emptied on entry; not reentrant.
  static Lib::Stack<Term*> work;
  work.reset();
  auto open = [&](Term* u) {
    for (unsigned i = 0; i < u->arity(); i++) {
      // Only arguments of the sort of t are followed. In cons(a, cons(b, xs)), with elements of
      // another sort, a and b are skipped and the positions of cons(b, xs) and xs are pushed.
      if (SortHelper::getArgSort(u, i) != sort) {
        continue;
      }
      TermList* arg = u->nthArgument(i);
      out.push(arg);
      if (arg->isTerm()) {
        work.push(arg->term());
      }
    }
  };
  open(top);
  while (work.isNonEmpty()) {
    Term* u = work.pop();
    // A term headed by an ordinary function was already reported as an argument, but its own
    // arguments need not be parts of the constructor term, so it is not opened.
    if (Lib::env.signature->getFunction(u->functor())->termAlgebraCons()) {
      open(u);
    }
  }
}

// ---------------------------------------------------------------- simplifications

Clause* DistinctnessISE::simplify(Clause* c)
{
  if (c->inference().isPureTheoryDescendant() || c->length() == 0) {
    return c;
  }
  for (unsigned i = c->length(); i-- > 0;) {
    Literal* lit = (*c)[i];
    if (!lit->isEquality() || (*lit)[1].isVar() || !distinctConstructorsEquality(lit)) {
      continue;
    }
    // Different constructors never build equal values, so a positive literal is false and can go,
    // while a negative one is true and makes the whole clause redundant.
    if (lit->isPositive()) {
      Lib::env.statistics->distinctnessSimplifications++;
      return removeLit(c, i, SimplifyingInference1(InferenceRule::TERM_ALGEBRA_DISTINCTNESS, c));
    }
    Lib::env.statistics->distinctnessTautologyDeletions++;
    return nullptr;
  }
  return c;
}

Clause* InjectivityISE::simplify(Clause* c)
{
  if (c->inference().isPureTheoryDescendant()) {
    return c;
  }
  for (unsigned i = c->length(); i-- > 0;) {
    Literal* lit = (*c)[i];
    // Arity 1 keeps the result a single clause: c(s1, s2) = c(t1, t2) stands for two equalities at
    // once, which would take two clauses.
    if (!lit->isPositive() || !sameConstructorsEquality(lit) || (*lit)[0].term()->arity() != 1) {
      continue;
    }
    Term* s = (*lit)[0].term();
    Term* t = (*lit)[1].term();
    Literal* eq = Literal::createEquality(true, (*s)[0], (*t)[0], SortHelper::getArgSort(s, 0));
    Lib::env.statistics->injectivitySimplifications++;
    return replaceLit(c, lit, eq, SimplifyingInference1(InferenceRule::TERM_ALGEBRA_INJECTIVITY_SIMPLIFYING, c));
  }
  return c;
}

bool NegativeInjectivityISE::litCondition(Clause* c, unsigned i) const
{
  Literal* lit = (*c)[i];
  if (!lit->isNegative() || !sameConstructorsEquality(lit)) {
    return false;
  }
  Term* s = (*lit)[0].term();
  Term* t = (*lit)[1].term();
  // A constant constructor has no argument pairs, and simplify reads argument 0 of whatever passes
  // this test.
  if (s->arity() == 0) {
    return false;
  }
  for (unsigned j = 0; j < s->arity(); j++) {
    // The argument pair is compared in its positive form, although simplify adds it negated. An
    // equal or incomparable neighbour is enough to refuse the step; a unit clause has no
    // neighbours, so the condition holds there.
    Literal* eq = Literal::createEquality(true, (*s)[j], (*t)[j], SortHelper::getArgSort(s, j));
    for (unsigned k = 0; k < c->length(); k++) {
      if (k != i && _ordering.compare((*c)[k], eq) != Ordering::GREATER) {
        return false;
      }
    }
  }
  return true;
}

Clause* NegativeInjectivityISE::simplify(Clause* c)
{
  if (c->inference().isPureTheoryDescendant()) {
    return c;
  }
  for (unsigned i = c->length(); i-- > 0;) {
    if (!litCondition(c, i)) {
      continue;
    }
    Literal* lit = (*c)[i];
    Term* s = (*lit)[0].term();
    Term* t = (*lit)[1].term();
    unsigned n = s->arity();
    // One literal goes and n come in. With three literals, i = 1 and n = 2 the length is 4: the
    // first argument pair takes slot 1 and the second goes to slot 3, behind the old literals.
    unsigned len = c->length() - 1 + n;
    Clause* res = new (len) Clause(len, SimplifyingInference1(InferenceRule::TERM_ALGEBRA_INJECTIVITY_SIMPLIFYING, c));
    for (unsigned k = 0; k < c->length(); k++) {
      (*res)[k] = k == i ? Literal::createEquality(false, (*s)[0], (*t)[0], SortHelper::getArgSort(s, 0)) : (*c)[k];
    }
    for (unsigned j = 1; j < n; j++) {
      (*res)[c->length() - 1 + j] = Literal::createEquality(false, (*s)[j], (*t)[j], SortHelper::getArgSort(s, j));
    }
    Lib::env.statistics->negativeInjectivitySimplifications++;
    return res;
  }
  return c;
}

// ---------------------------------------------------------------- generating rules

namespace {

// Walks the literals of a premise in order and yields what the rule makes
// of each; the conclusions of a literal are made when the walk reaches it.
class PerLiteralIterator : public Lib::IteratorCore<Clause*> {
public:
  explicit PerLiteralIterator(Clause* premise) : _premise(premise), _nextLit(0) {}

  bool hasNext() override
  {
    // Literals without conclusions are passed over here, and next pops without looking, so next
    // may be called only after hasNext has returned true.
    while (_pending.isEmpty() && _nextLit < _premise->length()) {
      conclusionsOf((*_premise)[_nextLit++], _pending);
    }
    return _pending.isNonEmpty();
  }
  Clause* next() override { return _pending.pop(); }

protected:
  // Pushes the conclusions of lit, the one to be yielded first on top.
  virtual void conclusionsOf(Literal* lit, Lib::Stack<Clause*>& out) = 0;

  Clause* _premise;

private:
  unsigned _nextLit;
  Lib::Stack<Clause*> _pending;
};

class SubtermIterator : public PerLiteralIterator {
public:
  using PerLiteralIterator::PerLiteralIterator;

protected:
  void conclusionsOf(Literal* lit, Lib::Stack<Clause*>& out) override
  {
    if (!lit->isPositive() || !sameConstructorsEquality(lit)) {
      return;
    }
    Term* s = (*lit)[0].term();
    Term* t = (*lit)[1].term();
    // The pairs are pushed from the last argument to the first, which leaves argument 0 on top to
    // be yielded first. A constant constructor yields nothing.
    for (unsigned j = s->arity(); j-- > 0;) {
      Literal* eq = Literal::createEquality(true, (*s)[j], (*t)[j], SortHelper::getArgSort(s, j));
      out.push(replaceLit(_premise, lit, eq,
                          GeneratingInference1(InferenceRule::TERM_ALGEBRA_INJECTIVITY_GENERATING, _premise)));
      Lib::env.statistics->injectivitySimplifications++;
    }
  }
};

class SubtermDisequalityIterator : public PerLiteralIterator {
public:
  using PerLiteralIterator::PerLiteralIterator;

protected:
  void conclusionsOf(Literal* lit, Lib::Stack<Clause*>& out) override
  {
    if (!lit->isEquality() || !lit->isPositive()) {
      return;
    }
    // The positions found below have the sort of the two sides, so this one sort fits each
    // disequality.
    unsigned sort = SortHelper::getEqualityArgumentSort(lit);
    Lib::Stack<Clause*> made;
    for (unsigned side = 0; side < 2; side++) {
      TermList other = (*lit)[1 - side];
      Lib::Stack<TermList*> positions;
      pushSubterms(lit->nthArgument(side), positions);
      // With s(s(x)) on this side and y on the other, the positions are pushed as s(x), x and
      // popped in reverse, so y != x is made before y != s(x).
      while (positions.isNonEmpty()) {
        TermList u = *positions.pop();
        Literal* diseq = Literal::createEquality(false, other, u, sort);
        made.push(replaceLit(_premise, lit, diseq,
                             GeneratingInference1(InferenceRule::TERM_ALGEBRA_ACYCLICITY, _premise)));
        Lib::env.statistics->disequalitiesGeneratedFromAcyclicity++;
      }
    }
    // yielded in the order made
    while (made.isNonEmpty()) {
      out.push(made.pop());
    }
  }
};

class AcyclicityGenIterator : public Lib::IteratorCore<Clause*> {
public:
  AcyclicityGenIterator(Clause* premise, Indexing::AcyclicityIndex* index)
      : _premise(premise), _index(index), _nextLit(0)
  {
    // The first literal is asked at once, so hasNext starts with a valid iterator unless the
    // premise is empty.
    advance();
  }

  bool hasNext() override
  {
    while (!_cycles.isInvalid()) {
      if (_cycles.hasNext()) {
        return true;
      }
      advance();
    }
    return false;
  }
  Clause* next() override
  {
    Indexing::CycleQueryResult* r = _cycles.next();
    // The conclusion takes its literals from the instances, so it must be built before they are
    // destroyed.
    Clause* res = conclusion(r);
    // the instances served only to build the conclusion
    for (auto* i = r->instances; i; i = i->tail()) {
      i->head()->destroy();
    }
    delete r;
    return res;
  }

private:
  // The cycles of the next literal, or no iterator past the last.
  void advance()
  {
    if (_nextLit < _premise->length()) {
      _cycles = _index->queryCycles((*_premise)[_nextLit++], _premise);
    } else {
      _cycles.drop();
    }
  }

  Clause* conclusion(Indexing::CycleQueryResult* r)
  {
    Lib::List<Unit*>* premises = nullptr;
    for (auto* p = r->premises; p; p = p->tail()) {
      // reversed, as the derivation lists them
      Lib::List<Unit*>::push(p->head(), premises);
    }
    // Scratch of every conclusion; not reentrant.
    static Lib::Stack<Literal*> lits;
    lits.reset();
    auto* l = r->literals;
    auto* p = r->premises;
    auto* i = r->instances;
    for (; l && p && i; l = l->tail(), p = p->tail(), i = i->tail()) {
      Clause* premise = p->head();
      Clause* instance = i->head();
      for (unsigned j = 0; j < premise->length(); j++) {
        // The cycle literal is recognised in the premise, but what is kept comes from the same
        // position of the instance, so an instance must have the literal order of its premise. For
        // a premise p | e with cycle literal e, only the instance of p is pushed.
        if ((*premise)[j] != l->head()) {
          lits.push((*instance)[j]);
        }
      }
    }
    Clause* res = Clause::fromStack(lits, GeneratingInferenceMany(InferenceRule::TERM_ALGEBRA_ACYCLICITY, premises));
    // The age counts from the clause this iterator was made for, whatever the ages of the other
    // premises.
    res->inference().setAge(_premise->age() + 1);
    return res;
  }

  Clause* _premise;
  Indexing::AcyclicityIndex* _index;
  unsigned _nextLit;
  Lib::VirtualIterator<Indexing::CycleQueryResult*> _cycles; // invalid once every literal was asked
};

} // namespace

ClauseIterator InjectivityGIE::generateClauses(Clause* premise)
{
  return ClauseIterator(new SubtermIterator(premise));
}

void AcyclicityGIE::attach(EngineHost* salg)
{
  GeneratingInferenceEngine::attach(salg);
  _index = static_cast<Indexing::AcyclicityIndex*>(
      _salg->getIndexManager()->request(Indexing::ACYCLICITY_INDEX));
}

void AcyclicityGIE::detach()
{
  _index = nullptr;
  _salg->getIndexManager()->release(Indexing::ACYCLICITY_INDEX);
  // The base class is detached last because the release above still goes through _salg.
  GeneratingInferenceEngine::detach();
}

ClauseIterator AcyclicityGIE::generateClauses(Clause* premise)
{
  if (premise->length() == 0) {
    return ClauseIterator::getEmpty();
  }
  return ClauseIterator(new AcyclicityGenIterator(premise, _index));
}

ClauseIterator AcyclicityGIE1::generateClauses(Clause* premise)
{
  return ClauseIterator(new SubtermDisequalityIterator(premise));
}

} // namespace Inferences
