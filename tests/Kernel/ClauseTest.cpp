/*
 * Checks when a clause is freed, how clauses are built and copied, and what they answer about
 * their structure, cached values, variables and literal positions. A freed clause cannot be
 * inspected, so the lifetime tests build it on a premise that stays alive and read that premise's
 * reference count instead. Where endPreprocessing() is called matters in them: only clauses made
 * after it are freed when their store is NONE and no reference is left. Literals are shared, so
 * the tests compare them by pointer. The colour flag and the auxiliary timestamp are global state
 * that outlives a single clause.
 */
#include "Kernel/Clause.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/SharedSet.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

// Fixture for the clause tests, adding a premise whose reference count can still be read after the
// clauses built on it are gone.
class ClauseTest : public TestSupport::UnitFixture {
protected:
  // A clause that stays alive through a store of its own: freeing a clause
  // that names it as premise shows as one reference less on it.
  Clause* keptPremise()
  {
    Clause* p = clause({lit("p", true)}, FromInput(UnitInputType::AXIOM));
    // Without a store other than NONE, the premise would itself become garbage when its last
    // reference goes, and reading its count afterwards would touch freed memory.
    p->setStore(Clause::ACTIVE);
    return p;
  }
};

// ---- the freeing rule

TEST_F(ClauseTest, NothingIsFreedBeforeTheEndOfPreprocessing)
{
  Clause* p = keptPremise();
  Clause* c = clause({lit("q", true)}, GeneratingInference1(InferenceRule::RESOLUTION, p));
  EXPECT_EQ(1u, p->refCnt());
  c->setStore(Clause::NONE);
  // Taking the count to 1 and back to 0 tries the second way a clause can be freed, besides the
  // change of store on the line above.
  c->incRefCnt();
  c->decRefCnt();
  // c is still there: it still holds its reference on p
  EXPECT_EQ(1u, p->refCnt());
  EXPECT_FALSE(c->shouldBeDestroyed());
}

TEST_F(ClauseTest, ClausesBeforeTheBoundaryLiveOnAfterIt)
{
  Clause* p = keptPremise();
  Clause* early = clause({lit("q", true)}, GeneratingInference1(InferenceRule::RESOLUTION, p));
  endPreprocessing();
  // No reference and no store hold this clause any more, but it was made before the boundary, so
  // it survives and keeps its reference on p.
  early->setStore(Clause::NONE);
  EXPECT_EQ(1u, p->refCnt());

  Clause* late = clause({lit("r", true)}, GeneratingInference1(InferenceRule::RESOLUTION, p));
  EXPECT_EQ(2u, p->refCnt());
  late->setStore(Clause::PASSIVE);
  // Here the same step frees the clause, because it was made after the boundary. The count on p
  // goes from 2 back to 1, and the one left belongs to the early clause.
  late->setStore(Clause::NONE);
  EXPECT_EQ(1u, p->refCnt()); // late was freed
}

TEST_F(ClauseTest, StoreNoneWithAReferenceKeepsTheClauseUntilTheLastReferenceGoes)
{
  endPreprocessing();
  Clause* p = keptPremise();
  Clause* c = clause({lit("q", true)}, GeneratingInference1(InferenceRule::RESOLUTION, p));
  c->incRefCnt();
  // The extra reference outweighs the missing store, so the clause lives and p still counts 1.
  c->setStore(Clause::NONE);
  EXPECT_EQ(1u, p->refCnt());
  // This drops the last reference while the store is already NONE, which frees the clause. It must
  // not be used from here on; only p can show what happened.
  c->decRefCnt();
  EXPECT_EQ(0u, p->refCnt());
}

// The derivation is root, a, b, c, with side as a second premise of c. Each clause holds one
// reference on each premise it names, so destroying c releases b, which releases a, which releases
// root.
TEST_F(ClauseTest, DestroyFreesGarbagePremisesDownTheDerivation)
{
  endPreprocessing();
  Clause* root = keptPremise();
  Clause* a = clause({lit("a", true)}, GeneratingInference1(InferenceRule::RESOLUTION, root));
  Clause* b = clause({lit("b", true)}, GeneratingInference1(InferenceRule::RESOLUTION, a));
  // a side premise that is still in the active set only loses a reference
  Clause* side = keptPremise();
  Clause* c = clause({lit("c", true)}, GeneratingInference2(InferenceRule::SUPERPOSITION, b, side));
  EXPECT_EQ(1u, a->refCnt());
  EXPECT_EQ(1u, b->refCnt());
  c->destroy();
  // b and then a were garbage and went too, which released root
  EXPECT_EQ(0u, root->refCnt());
  EXPECT_EQ(0u, side->refCnt());
  // The count on side also fell to 0, but its ACTIVE store keeps it, unlike a and b, which no
  // store held.
  EXPECT_EQ(Clause::ACTIVE, side->store());
}

TEST_F(ClauseTest, LongDerivationChainIsFreedWithoutRecursion)
{
  endPreprocessing();
  Clause* root = keptPremise();
  Clause* c = root;
  // Each clause is the only holder of the one before it, so destroying the last one sets off
  // 200000 releases. A nested call for each could exhaust the stack.
  for (int i = 0; i < 200000; i++) {
    c = clause({lit("q", true)}, SimplifyingInference1(InferenceRule::FORWARD_DEMODULATION, c));
  }
  c->destroy();
  // Only the first link names root, so a count of 0 shows that the release reached the far end of
  // the chain.
  EXPECT_EQ(0u, root->refCnt());
}

TEST_F(ClauseTest, PremiseNamedTwiceLosesTwoReferences)
{
  endPreprocessing();
  Clause* p = keptPremise();
  // References are counted per mention, not per distinct premise: this list names p twice, so p
  // counts 2, and both must be given back.
  Lib::List<Unit*>* prems = Lib::List<Unit*>::cons(p, Lib::List<Unit*>::singleton(p));
  Clause* c = clause({lit("q", true)}, GeneratingInferenceMany(InferenceRule::RESOLUTION, prems));
  EXPECT_EQ(2u, p->refCnt());
  c->destroy();
  EXPECT_EQ(0u, p->refCnt());
}

TEST_F(ClauseTest, GarbagePremiseNamedTwiceIsFreedOnce)
{
  endPreprocessing();
  Clause* root = keptPremise();
  Clause* p = clause({lit("p", false)}, GeneratingInference1(InferenceRule::FACTORING, root));
  // The count on p is 2 and its store is NONE, so p becomes garbage only at the second release.
  // Freeing it at the first would leave the second one working on freed memory.
  Clause* c = clause({lit("q", true)}, GeneratingInference2(InferenceRule::RESOLUTION, p, p));
  c->destroy();
  // freeing p twice would trip the sanitizers; root lost exactly one reference
  EXPECT_EQ(0u, root->refCnt());
}

TEST_F(ClauseTest, FormulaUnitPremisesAreNotCounted)
{
  endPreprocessing();
  FormulaUnit* fu = new FormulaUnit(new LiteralFormula(lit("p", true)), FromInput(UnitInputType::AXIOM));
  // The premise is a formula unit, not a clause, so destroying c must leave it in place.
  Clause* c = clause({lit("p", true)}, FormulaTransformation(InferenceRule::CLAUSIFY, fu));
  c->destroy();
  // On a clause made after the boundary and held by no store, this pair would end in freeing it.
  // The formula unit must still be readable afterwards, so the test has to destroy it itself.
  fu->incRefCnt();
  fu->decRefCnt();
  EXPECT_EQ(FormulaUnit::FORMULA, fu->kind());
  fu->destroy();
}

// ---- construction and copying

TEST_F(ClauseTest, ExtensionalityInputBecomesATaggedAxiom)
{
  // The special input type does not stay on the clause: it reads back as a plain axiom, and the
  // tag alone tells it from other axioms.
  Clause* c = input({lit("p", true)}, UnitInputType::EXTENSIONALITY);
  EXPECT_EQ(UnitInputType::AXIOM, c->inputType());
  EXPECT_TRUE(c->isTaggedExtensionality());
  EXPECT_FALSE(input({lit("p", true)})->isTaggedExtensionality());
}

TEST_F(ClauseTest, FromClauseCopiesLiteralsAndSplitSet)
{
  Literal* p = lit("p", true);
  Literal* q = lit("q", false);
  Clause* c = input({q, p});
  Lib::Stack<unsigned> levels;
  levels.push(1);
  levels.push(4);
  c->setSplits(Lib::SharedSet<unsigned>::create(levels));
  // The source gets a store and a selected count so that a copy which carried them over would
  // show. The copy must start with store NONE and nothing selected.
  c->setStore(Clause::ACTIVE);
  c->setSelectedCount(1);

  Clause* copy = Clause::fromClause(c);
  ASSERT_EQ(2u, copy->length());
  EXPECT_EQ(q, (*copy)[0]);
  EXPECT_EQ(p, (*copy)[1]);
  // The split sets are compared by pointer: the copy refers to the same shared set, not to an
  // equal second one.
  EXPECT_EQ(c->splits(), copy->splits());
  EXPECT_GT(copy->number(), c->number());
  EXPECT_EQ(Clause::NONE, copy->store());
  EXPECT_EQ(0u, copy->numSelected());
  EXPECT_EQ(0u, copy->refCnt());
  EXPECT_EQ(InferenceRule::REORDER_LITERALS, copy->inference().rule());
  // The copy names its source as a premise, which is the one reference counted here.
  EXPECT_EQ(1u, c->refCnt());

  // A source without a split set gives a copy with a null one, not an empty set.
  EXPECT_EQ(nullptr, Clause::fromClause(input({p}))->splits());
}

TEST_F(ClauseTest, FromIteratorKeepsTheOrderYielded)
{
  Literal* a = lit("a", true);
  Literal* b = lit("b", true);
  // The list yields b before a, the reverse of the order in which the literals were made, so
  // sorting by creation would show.
  Lib::List<Literal*>* l = Lib::List<Literal*>::cons(b, Lib::List<Literal*>::singleton(a));
  Clause* c = Clause::fromIterator(Lib::List<Literal*>::Iterator(l), FromInput(UnitInputType::AXIOM));
  ASSERT_EQ(2u, c->length());
  EXPECT_EQ(b, (*c)[0]);
  EXPECT_EQ(a, (*c)[1]);
  // The clause has taken the literals but not the list, which stays with the test to free.
  Lib::List<Literal*>::destroy(l);
}

// Yields given literals; the one at `buildAt` first builds a clause of
// `inner` through fromIterator with this same iterator type, as a lazy
// inference whose literals come from another derivation would.
class BuildingIterator {
public:
  // The iterator is handed over by value, so the clause built on the way is reported through a
  // pointer to the caller's variable, which must outlive the iteration.
  BuildingIterator(std::vector<Literal*> lits, size_t buildAt, std::vector<Literal*> inner, Clause** built)
      : _lits(std::move(lits)), _buildAt(buildAt), _inner(std::move(inner)), _built(built)
  {
  }
  bool hasNext() const { return _next < _lits.size(); }
  Literal* next()
  {
    // The position is compared before it moves on, so the inner clause is built once. The inner
    // iterator gets SIZE_MAX, a position it never reaches, so its null result pointer is never
    // written through.
    if (_next == _buildAt) {
      *_built = Clause::fromIterator(BuildingIterator(_inner, SIZE_MAX, {}, nullptr),
                                     FromInput(UnitInputType::AXIOM));
    }
    // The index is not checked, so hasNext() must have returned true before this call.
    return _lits[_next++];
  }

private:
  std::vector<Literal*> _lits;
  size_t _buildAt;
  std::vector<Literal*> _inner;
  Clause** _built;
  size_t _next = 0;
};

TEST_F(ClauseTest, FromIteratorWhileAnotherClauseIsBuiltFromTheSameIteratorType)
{
  // The outer iterator has yielded a when its second step builds the clause of d and e. If both
  // calls collected literals in one buffer kept per iterator type, the inner clause would disturb
  // the outer one.
  Literal* a = lit("a", true);
  Literal* b = lit("b", true);
  Literal* c = lit("c", false);
  Literal* d = lit("d", true);
  Literal* e = lit("e", false);
  Clause* inner = nullptr;
  Clause* outer =
      Clause::fromIterator(BuildingIterator({a, b, c}, 1, {d, e}, &inner), FromInput(UnitInputType::AXIOM));
  auto literals = [](Clause* cl) { return std::vector<Literal*>(cl->literals(), cl->literals() + cl->length()); };
  ASSERT_NE(nullptr, inner);
  EXPECT_EQ((std::vector<Literal*>{a, b, c}), literals(outer));
  EXPECT_EQ((std::vector<Literal*>{d, e}), literals(inner));
}

// ---- structure

TEST_F(ClauseTest, EmptyClause)
{
  // With no literals, Horn, ground and propositional hold trivially.
  Clause* e = input({});
  EXPECT_EQ(0u, e->length());
  EXPECT_TRUE(e->isHorn());
  EXPECT_TRUE(e->isGround());
  EXPECT_TRUE(e->isPropositional());
  EXPECT_TRUE(e->skip());
  EXPECT_EQ(0u, e->getWeight());
  EXPECT_EQ(0u, e->weight()); // 0 stays "not computed"
  EXPECT_EQ(COLOR_TRANSPARENT, e->getColor());
  EXPECT_EQ(0u, e->varCnt());
  EXPECT_EQ(0u, e->maxVar());
  EXPECT_FALSE(e->getVariableIterator().hasNext());
}

// The cases separate properties that are easily confused. Horn allows at most one positive
// literal, so p | q fails it. An equality counts as a positive literal, and a = a is ground but
// not propositional, because it has arguments.
TEST_F(ClauseTest, StructuralPredicates)
{
  TermList a = c("a");
  struct Case {
    const char* what;
    std::vector<Literal*> lits;
    bool ground, propositional, horn;
    unsigned positive;
  } cases[] = {
      {"p | ~q", {lit("p", true), lit("q", false)}, true, true, true, 1},
      {"p | q", {lit("p", true), lit("q", true)}, true, true, false, 2},
      {"~r(a) | ~r(X0)", {lit("r", false, {a}), lit("r", false, {X(0)})}, false, false, true, 0},
      {"X0 = X1", {eq(true, X(0), X(1))}, false, false, true, 1},
      {"a = a", {eq(true, a, a)}, true, false, true, 1},
  };
  for (const Case& k : cases) {
    Lib::Stack<Literal*> st;
    for (Literal* l : k.lits) {
      st.push(l);
    }
    Clause* cl = Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
    EXPECT_EQ(k.ground, cl->isGround()) << k.what;
    EXPECT_EQ(k.propositional, cl->isPropositional()) << k.what;
    EXPECT_EQ(k.horn, cl->isHorn()) << k.what;
    EXPECT_EQ(k.positive, cl->numPositiveLiterals()) << k.what;
  }
}

TEST_F(ClauseTest, ContainsComparesPointers)
{
  Literal* p = lit("p", true);
  Clause* cl = input({p});
  EXPECT_TRUE(cl->contains(p));
  EXPECT_TRUE(cl->contains(lit("p", true))); // shared: the same pointer
  // The literal of opposite sign is a different shared object, so it is not found.
  EXPECT_FALSE(cl->contains(lit("p", false)));
}

TEST_F(ClauseTest, WeightIsCachedOnceComputed)
{
  Clause* cl = input({lit("p", true, {c("a")}), lit("q", false)});
  EXPECT_EQ(0u, cl->weight());
  // The symbols p, a and q weigh one each, and the negation of q adds nothing.
  EXPECT_EQ(3u, cl->computeWeight());
  EXPECT_EQ(0u, cl->weight()); // computeWeight stores nothing
  EXPECT_EQ(3u, cl->getWeight());
  EXPECT_EQ(3u, cl->weight());
}

TEST_F(ClauseTest, ColoursFollowColourUse)
{
  unsigned lp = pred("lp", 0);
  unsigned rp = pred("rp", 0);
  sig()->getPredicate(lp)->addColor(COLOR_LEFT);
  sig()->getPredicate(rp)->addColor(COLOR_RIGHT);
  // The flag is global, so its old value is kept and put back at the end; otherwise this test
  // would change the colours later tests see.
  bool colorUsed = Lib::env.colorUsed;

  Lib::env.colorUsed = false;
  // The clause mixes a left and a right symbol, yet with the flag off it counts as transparent.
  Clause* plain = input({Literal::create(lp, true, {}), Literal::create(rp, true, {})});
  EXPECT_EQ(COLOR_TRANSPARENT, plain->getColor());

  Lib::env.colorUsed = true;
  Clause* left = input({Literal::create(lp, false, {}), lit("n", true)});
  EXPECT_EQ(COLOR_LEFT, left->getColor());
  // Left and right together have no common colour, so the result is COLOR_INVALID.
  Clause* both = input({Literal::create(lp, false, {}), Literal::create(rp, false, {})});
  EXPECT_EQ(COLOR_INVALID, both->getColor()); // and computed again next time
  both->updateColor(COLOR_LEFT);
  EXPECT_EQ(COLOR_LEFT, both->getColor()); // a stored colour is kept
  Lib::env.colorUsed = colorUsed;
}

TEST_F(ClauseTest, StoresPrintTheirWords)
{
  // The words are indexed by the numeric value of Clause::Store, so this array must follow the
  // order of the enumerators.
  const char* words[] = {"PASSIVE", "ACTIVE", "UNPROCESSED", "NONE", "SELECTED"};
  for (unsigned s = 0; s < 5; s++) {
    std::ostringstream out;
    out << static_cast<Clause::Store>(s);
    EXPECT_EQ(words[s], out.str());
  }
}

TEST_F(ClauseTest, SelectedCountKeepsTwentyBits)
{
  Clause* cl = input({lit("p", true)});
  // 2^20 + 3 needs 21 bits. The top one is lost and 3 remains, so a count of 2^20 or more wraps
  // silently.
  cl->setSelectedCount((1u << 20) + 3);
  EXPECT_EQ(3u, cl->selectedCount());
}

TEST_F(ClauseTest, SplitsAndTheirWeight)
{
  Clause* cl = input({lit("p", true)});
  EXPECT_TRUE(cl->noSplits());
  EXPECT_EQ(0u, cl->splitWeight());
  // A null set and an empty set both count as having no splits.
  cl->setSplits(Lib::SharedSet<unsigned>::getEmpty());
  EXPECT_TRUE(cl->noSplits());
  Lib::Stack<unsigned> levels;
  levels.push(2);
  levels.push(9);
  cl->setSplits(Lib::SharedSet<unsigned>::create(levels));
  EXPECT_FALSE(cl->noSplits());
  // The weight is the number of levels in the set, here 2 and 9, not their sum.
  EXPECT_EQ(2u, cl->splitWeight());
}

// ---- the auxiliary value

TEST_F(ClauseTest, AuxValueIsValidUntilTheNextTimestamp)
{
  Clause* before = input({lit("p", true)});
  // One advance outdates the auxiliary values of all clauses without visiting them. A clause made
  // after it also starts without a value.
  Clause::advanceAuxTimestamp();
  Clause* cl = input({lit("q", true)});
  EXPECT_FALSE(cl->hasAux());
  EXPECT_FALSE(before->hasAux());
  int mark;
  // Only the address is stored, so the variable needs no value.
  cl->setAux(&mark);
  EXPECT_TRUE(cl->hasAux());
  EXPECT_EQ(&mark, cl->getAux());
  Clause::advanceAuxTimestamp();
  EXPECT_FALSE(cl->hasAux());
}

// ---- variables and literal positions

TEST_F(ClauseTest, VariableCounts)
{
  Clause* cl = input({lit("p", true, {X(0), f2("f", X(0), X(1))}), lit("q", false, {X(2)})});
  EXPECT_EQ(3u, cl->varCnt());
  EXPECT_EQ(0u, input({lit("p", true, {c("a")})})->varCnt());
  // The largest variable number is 0 both for a clause without variables and for one whose only
  // variable is X0; varCnt() tells them apart.
  EXPECT_EQ(0u, input({lit("p", true, {c("a")})})->maxVar());
  EXPECT_EQ(0u, input({lit("p", true, {X(0)})})->maxVar());
  EXPECT_EQ(2u, cl->maxVar());
}

TEST_F(ClauseTest, VariableIteratorYieldsDistinctVariablesLastSeenFirst)
{
  Clause* cl = input({lit("p", true, {X(1), X(5)}), lit("q", false, {X(3), X(1)})});
  Lib::VirtualIterator<unsigned> it = cl->getVariableIterator();
  ASSERT_TRUE(it.knowsSize());
  EXPECT_EQ(3u, it.size());
  std::vector<unsigned> got;
  while (it.hasNext()) {
    got.push_back(it.next());
  }
  // The variables are first met in the order 1, 5, 3, and the second X1 adds nothing. They come
  // out in reverse.
  EXPECT_EQ((std::vector<unsigned>{3, 5, 1}), got);
}

TEST_F(ClauseTest, CollectVarsAddsToTheSet)
{
  Lib::DHSet<unsigned> vars;
  input({lit("p", true, {X(1)})})->collectVars(vars);
  // The second call adds only 2, since 1 is already in the set and earlier contents are kept.
  input({lit("p", true, {X(2), X(1)})})->collectVars(vars);
  EXPECT_EQ(2, vars.size());
  EXPECT_TRUE(vars.contains(1));
  EXPECT_TRUE(vars.contains(2));
}

TEST_F(ClauseTest, LiteralPositionsInShortClauses)
{
  Literal* a = lit("a", true);
  Literal* b = lit("b", true);
  Literal* d = lit("d", true);
  EXPECT_EQ(0u, input({a})->getLiteralPosition(a));
  Clause* two = input({a, b});
  EXPECT_EQ(0u, two->getLiteralPosition(a));
  EXPECT_EQ(1u, two->getLiteralPosition(b));
  Clause* three = input({a, b, d});
  EXPECT_EQ(2u, three->getLiteralPosition(d));
  EXPECT_EQ(1u, three->getLiteralPosition(b));
}

TEST_F(ClauseTest, LiteralPositionsFollowReordering)
{
  std::vector<Literal*> l;
  for (const char* n : {"l0", "l1", "l2", "l3", "l4"}) {
    l.push_back(lit(n, true));
  }
  Clause* cl = input({l[0], l[1], l[2], l[3], l[4]});
  // Asking for every position before the swap gives the clause a chance to record them, so an
  // outdated record would show afterwards.
  for (unsigned i = 0; i < 5; i++) {
    EXPECT_EQ(i, cl->getLiteralPosition(l[i]));
  }
  // what literal selection does: move position 4 to the front
  std::swap((*cl)[0], (*cl)[4]);
  // Literals swapped through operator[] bypass the clause, so it has to be told before positions
  // are asked for again. The order is now l4, l1, l2, l3, l0.
  cl->notifyLiteralReorder();
  EXPECT_EQ(0u, cl->getLiteralPosition(l[4]));
  EXPECT_EQ(4u, cl->getLiteralPosition(l[0]));
  EXPECT_EQ(2u, cl->getLiteralPosition(l[2]));
}

TEST_F(ClauseTest, RepeatedLiteralKeepsItsFirstPosition)
{
  Literal* a = lit("a", true);
  Clause* cl = input({a, lit("b", true), a, lit("d", true), lit("e", true)});
  EXPECT_EQ(0u, cl->getLiteralPosition(a));
}

// A repeated literal leaves the map with fewer entries than the clause has
// positions; every later literal must still follow a reordering.
TEST_F(ClauseTest, PositionsFollowReorderingPastARepeatedLiteral)
{
  Literal* a = lit("a", true);
  Literal* b = lit("b", true);
  Literal* d = lit("d", true);
  Literal* e = lit("e", true);
  Clause* cl = input({a, a, b, d, e});
  EXPECT_EQ(4u, cl->getLiteralPosition(e));
  // The order becomes a, a, b, e, d, so only the two literals behind the repeated one change
  // places.
  std::swap((*cl)[3], (*cl)[4]);
  cl->notifyLiteralReorder();
  EXPECT_EQ(0u, cl->getLiteralPosition(a));
  EXPECT_EQ(2u, cl->getLiteralPosition(b));
  EXPECT_EQ(3u, cl->getLiteralPosition(e));
  EXPECT_EQ(4u, cl->getLiteralPosition(d));
  // the copies of a apart: the first one counts
  std::swap((*cl)[1], (*cl)[2]);
  // The first swap gives a, b, a, e, d and this one d, b, a, e, a, so the first copy of a is now
  // at position 2.
  std::swap((*cl)[0], (*cl)[4]);
  cl->notifyLiteralReorder();
  EXPECT_EQ(0u, cl->getLiteralPosition(d));
  EXPECT_EQ(1u, cl->getLiteralPosition(b));
  EXPECT_EQ(2u, cl->getLiteralPosition(a));
}

} // namespace
