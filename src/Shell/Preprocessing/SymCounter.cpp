/*
 * Tallies symbol occurrences by sending units down through the overloads of count(): to clauses or
 * formulas, then to literals and terms, and on to countSubterms(). Formulas nested in terms lead
 * back to the formula overload, so the overloads call each other. The signed amount is passed
 * along unchanged, while the polarity is turned at negations, left sides of implications and
 * negative literals. Both tables are indexed directly by functor number, without a bounds test.
 */
#include "Shell/Preprocessing/SymCounter.hpp"

#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

using namespace Kernel;

namespace Shell {

// One counter at most changes per call, so an occurrence under an equivalence is in both alone and
// not in positive or negative. A polarity outside -1, 0 and 1 changes nothing.
void SymCounter::Pred::add(int polarity, int amount)
{
  switch (polarity) {
  case 1:
    positive += amount;
    break;
  case -1:
    negative += amount;
    break;
  case 0:
    both += amount;
    break;
  default:
    break;
  }
}

SymCounter::SymCounter(Signature& sig)
    : _predicateCount(static_cast<int>(sig.predicates())), _functionCount(static_cast<int>(sig.functions())),
      _predicates(nullptr), _functions(nullptr)
{
  if (_predicateCount) {
    _predicates = static_cast<Pred*>(Lib::Allocator::current->allocateKnown(_predicateCount * sizeof(Pred)));
    // The storage is plain memory on which no constructor has run, so every counter must be set to
    // 0 before add() adds to it.
    for (int i = 0; i < _predicateCount; i++) {
      _predicates[i] = Pred{0, 0, 0};
    }
  }
  if (_functionCount) {
    _functions = static_cast<int*>(Lib::Allocator::current->allocateKnown(_functionCount * sizeof(int)));
    for (int i = 0; i < _functionCount; i++) {
      _functions[i] = 0;
    }
  }
}

SymCounter::~SymCounter()
{
  if (_predicates) {
    // The size must be the one used in the constructor, so the two symbol counts may not change
    // during the counter's life.
    Lib::Allocator::current->deallocateKnown(_predicates, _predicateCount * sizeof(Pred));
  }
  if (_functions) {
    Lib::Allocator::current->deallocateKnown(_functions, _functionCount * sizeof(int));
  }
}

void SymCounter::count(Lib::List<Unit*>* units, int amount)
{
  for (Lib::List<Unit*>* c = units; c; c = c->tail()) {
    Unit* u = c->head();
    if (u->isClause()) {
      count(u->asClause(), amount);
    } else {
      count(u->asFormulaUnit()->formula(), 1, amount);
    }
  }
}

void SymCounter::count(Clause* c, int amount)
{
  for (unsigned i = c->length(); i > 0; i--) {
    // Literals go in at polarity 1 because the literal overload applies the sign itself: for ~p(a)
    // | q(b), p gains a negative and q a positive occurrence.
    count((*c)[i - 1], 1, amount);
  }
}

void SymCounter::count(Formula* f, int polarity, int amount)
{
  // the subformulas still to count, each with its polarity: a flat walk,
  // since a formula may nest deeper than the native stack
  Lib::Stack<std::pair<Formula*, int>> toDo;
  toDo.push({f, polarity});
  while (toDo.isNonEmpty()) {
    auto [g, p] = toDo.pop();
    switch (g->connective()) {
    case LITERAL:
      count(g->literal(), p, amount);
      break;
    case AND:
    case OR:
      for (FormulaList* m = g->args(); m; m = m->tail()) {
        toDo.push({m->head(), p});
      }
      break;
    case IMP:
      toDo.push({g->left(), -p});
      toDo.push({g->right(), p});
      break;
    case IFF:
    case XOR:
      toDo.push({g->left(), 0});
      toDo.push({g->right(), 0});
      break;
    case NOT:
      toDo.push({g->uarg(), -p});
      break;
    case FORALL:
    case EXISTS:
      toDo.push({g->qarg(), p});
      break;
    case BOOL_TERM:
      if (g->getBooleanTerm().isTerm()) {
        count(g->getBooleanTerm().term(), p, amount);
      }
      break;
    default:
      break;
    }
  }
}

void SymCounter::count(Literal* l, int polarity, int amount)
{
  // A negative literal below a negation arrives with -1 and counts as positive. At 0 the sign
  // makes no difference.
  int p = l->isPositive() ? polarity : -polarity;
  _predicates[l->functor()].add(p, amount);
  countSubterms(l, amount);
}

void SymCounter::count(Term* t, int polarity, int amount)
{
  if (!t->isSpecial()) {
    _functions[t->functor()] += amount;
    countSubterms(t, amount);
    return;
  }
  Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_FORMULA:
    count(sd->getFormula(), polarity, amount);
    return;
  case Term::SF_ITE:
    count(sd->getCondition(), 0, amount);
    return;
  case Term::SF_TUPLE:
    count(sd->getTupleTerm(), 0, amount);
    return;
  case Term::SF_LET:
  case Term::SF_LET_TUPLE:
    if (sd->getBinding().isTerm()) {
      count(sd->getBinding().term(), 1, amount);
    }
    return;
  default:
    return;
  }
}

void SymCounter::countSubterms(Term* t, int amount)
{
  // The symbol of t itself is left to the caller: a literal's belongs in the predicate table, and
  // a term's has been added already.
  NonVariableIterator it(t);
  while (it.hasNext()) {
    Term* s = it.next().term();
    if (s->isSpecial()) {
      count(s, 1, amount);
    } else {
      _functions[s->functor()] += amount;
    }
  }
}

} // namespace Shell
