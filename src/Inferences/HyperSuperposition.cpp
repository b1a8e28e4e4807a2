/*
 * Looks for a refutation of a unit clause by unifying two terms whose differences are bridged with
 * kept unit equalities. perform picks the pair: the two sides of a disequality, or the clause's
 * literal and a kept unit of opposite sign. trySimplifyingFromUnification then checks colours and
 * has tryGetUnifyingPremises run the subterm walk, which binds variables in the one static
 * substitution and pushes the equalities it uses onto prems. If the walk reaches the end, cl and
 * prems become the parents of an empty clause; if it fails, the next attempt resets bindings and
 * premises.
 */
#include "Inferences/HyperSuperposition.hpp"

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/BacktrackData.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

// Process-wide work areas of the search, reset at each attempt; perform is
// not reentrant and the premises it hands out walk one of the stacks.
Lib::Stack<TermList>& varArgs()
{
  static Lib::Stack<TermList> s;
  return s;
}
Lib::Stack<Clause*>& premStack()
{
  static Lib::Stack<Clause*> s;
  return s;
}
Lib::Stack<Clause*>& prems()
{
  static Lib::Stack<Clause*> s;
  return s;
}
RobSubstitution& subst()
{
  static RobSubstitution s;
  return s;
}

// Colours act as bit sets here, so left with right gives COLOR_INVALID and a transparent clause
// changes nothing.
Color combine(Color a, Color b) { return static_cast<Color>(a | b); }

} // namespace

void HyperSuperposition::attach(EngineHost* salg)
{
  ForwardSimplificationEngine::attach(salg);
  _index = static_cast<Indexing::LiteralIndex*>(
      _salg->getIndexManager()->request(Indexing::SIMPLIFYING_UNIT_CLAUSE_INDEX));
}

void HyperSuperposition::detach()
{
  _index = nullptr;
  _salg->getIndexManager()->release(Indexing::SIMPLIFYING_UNIT_CLAUSE_INDEX);
  ForwardSimplificationEngine::detach();
}

bool HyperSuperposition::perform(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  if (cl->length() != 1) {
    return false;
  }
  Lib::TimeCounter tc(Lib::TC_HYPER_SUPERPOSITION);
  Literal* lit = (*cl)[0];
  if (lit->isEquality() && lit->isNegative() && tryUnifyingNonequalitySimpl(cl, replacement, premises)) {
    return true;
  }
  return tryUnifyingToResolveSimpl(cl, replacement, premises);
}

bool HyperSuperposition::tryUnifyingNonequalitySimpl(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  Literal* lit = (*cl)[0];
  TermList s = (*lit)[0];
  TermList t = (*lit)[1];
  if (s.isVar() || t.isVar()) {
    return false;
  }
  premStack().reset();
  // Both sides come from cl, so both stay in bank 0 and a variable they share is one variable.
  return trySimplifyingFromUnification(cl, s, t, 0, premStack(), replacement, premises);
}

bool HyperSuperposition::tryUnifyingToResolveSimpl(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  Literal* lit = (*cl)[0];
  if (lit->isEquality()) {
    return false;
  }
  // The query keeps only the predicate and sign of the literal, so units whose arguments do not
  // unify are found too; the walk then deals with the arguments.
  Literal* query = getUnifQueryLit(lit);
  auto it = _index->getUnifications(query, true, false);
  while (it.hasNext()) {
    Indexing::SLQueryResult qr = it.next();
    prems().reset();
    prems().push(qr.clause);
    // The unit gets bank 1, which keeps its variables apart from those of cl.
    if (trySimplifyingFromUnification(cl, TermList(lit), TermList(qr.literal), 1, prems(), replacement, premises)) {
      return true;
    }
  }
  return false;
}

Literal* HyperSuperposition::getUnifQueryLit(Literal* base)
{
  Lib::Stack<TermList>& vars = varArgs();
  const unsigned arity = base->arity();
  // The stack is never cleared, so entry i is always variable i: after arity 2, arity 3 adds only
  // X2.
  while (vars.size() < arity) {
    vars.push(TermList::var(static_cast<unsigned>(vars.size())));
  }
  return Literal::create(base, vars.begin());
}

bool HyperSuperposition::trySimplifyingFromUnification(Clause* cl, TermList t1, TermList t2, int t2Bank,
                                                       ClauseStack& prems, Clause*& replacement,
                                                       ClauseIterator& premises)
{
  Color color = cl->getColor();
  for (Clause* p : prems) {
    color = combine(color, p->getColor());
  }
  if (color == COLOR_INVALID) {
    return false;
  }
  if (!tryGetUnifyingPremises(t1, t2, t2Bank, color, prems)) {
    return false;
  }
  for (Clause* p : prems) {
    if (combine(cl->getColor(), p->getColor()) == COLOR_INVALID) {
      return false;
    }
  }
  Lib::List<Unit*>* premiseList = nullptr;
  for (size_t i = prems.size(); i > 0; i--) {
    Lib::List<Unit*>::push(prems[i - 1], premiseList);
  }
  // cl goes on last and so heads the inference's premise list; premises, handed to the caller,
  // leaves it out.
  Lib::List<Unit*>::push(cl, premiseList);
  Clause* empty = Clause::fromStack(Lib::Stack<Literal*>(),
                                    GeneratingInferenceMany(InferenceRule::HYPER_SUPERPOSITION_GENERATING, premiseList));
  empty->inference().setAge(cl->age());
  replacement = empty;
  premises = Lib::pvi(ClauseStack::Iterator(prems));
  return true;
}

bool HyperSuperposition::tryGetUnifyingPremises(TermList t1, TermList t2, int t2Bank, Color& color,
                                                ClauseStack& prems)
{
  subst().reset();
  // Banks above t2Bank are free: the first equality gets bank 1 for a disequality and bank 2 for a
  // literal against a unit.
  int nextBank = t2Bank + 1;
  if (t1.isVar() || t2.isVar() || !TermList::sameTopFunctor(t1, t2)) {
    return false;
  }
  return tryGetRewriters(t1, t2, t2Bank, nextBank, color, prems);
}

bool HyperSuperposition::tryGetRewriters(TermList t1, TermList t2, int t2Bank, int& nextBank, Color& color,
                                         ClauseStack& prems)
{
  SubtermIterator it1(t1.term());
  SubtermIterator it2(t2.term());
  while (it1.hasNext()) {
    // the tops agree, so the two walks keep in step
    if (!it2.hasNext()) {
      return false;
    }
    TermList u1 = it1.next();
    TermList u2 = it2.next();
    if (tryMakeTopUnifiableByRewriter(u1, u2, t2Bank, nextBank, color, prems)) {
      // The pair is joined as a whole, so its subterms are skipped on both sides. Otherwise equal
      // tops let the walk go down: for g(b) and g(c) without an equality of their own, b and c
      // come next.
      it1.right();
      it2.right();
      continue;
    }
    if (!TermList::sameTopFunctor(u1, u2)) {
      return false;
    }
  }
  return !it2.hasNext();
}

bool HyperSuperposition::tryMakeTopUnifiableByRewriter(TermList u1, TermList u2, int u2Bank, int& nextBank,
                                                       Color& color, ClauseStack& prems)
{
  RobSubstitution& s = subst();
  if (s.unify(u1, 0, u2, u2Bank)) {
    return true;
  }
  TermList u1s = s.apply(u1, 0);
  TermList u2s = s.apply(u2, u2Bank);
  // Two variables would have unified above, so at least one side is a term with a sort to read.
  unsigned sort = u1s.isVar() ? SortHelper::getResultSort(u2s.term()) : SortHelper::getResultSort(u1s.term());
  Literal* query = Literal::createEquality(true, u1s, u2s, sort);
  auto it = _index->getUnifications(query, false, false);
  if (!it.hasNext()) {
    return false;
  }
  Indexing::SLQueryResult qr = it.next();
  Clause* eqClause = qr.clause;
  Color newColor = combine(color, eqClause->getColor());
  if (newColor == COLOR_INVALID) {
    return false;
  }
  color = newColor;
  // A bank for each use lets one equality serve twice with different instances of its variables.
  const int bank = nextBank++;
  Literal* eq = qr.literal;
  TermList l = (*eq)[0];
  TermList r = (*eq)[1];
  // Without both bindings of one orientation the pair is not joined: the
  // attempt fails rather than claim a refutation.
  if (!tryToUnifyTwoTermPairs(s, u1, 0, l, bank, u2, u2Bank, r, bank) &&
      !tryToUnifyTwoTermPairs(s, u1, 0, r, bank, u2, u2Bank, l, bank)) {
    return false;
  }
  prems.push(eqClause);
  return true;
}

// Both unifications hold or neither does: if the second fails, the record takes back the first
// too, so the other orientation starts from the same bindings. For a and b with the equality b =
// a, the first orientation fails and the second succeeds.
bool HyperSuperposition::tryToUnifyTwoTermPairs(RobSubstitution& subst, TermList a1, int a1Bank, TermList b1,
                                                int b1Bank, TermList a2, int a2Bank, TermList b2, int b2Bank)
{
  Lib::BacktrackData bd;
  subst.startRecording(bd);
  bool ok = subst.unify(a1, a1Bank, b1, b1Bank) && subst.unify(a2, a2Bank, b2, b2Bank);
  subst.stopRecording();
  if (ok) {
    subst.keepRecorded(bd);
  } else {
    bd.backtrack();
  }
  return ok;
}

} // namespace Inferences
