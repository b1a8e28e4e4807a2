/*
 * Tests the literal indices as a family, each fed through container events and sitting on an
 * indexing structure. A second, simpler model says what should happen: expectedChoice works out
 * which literals of a clause an index stores, and scanCount decides by direct unification or
 * matching which stored literals answer a query. The random test compares both with indices over a
 * substitution tree, using maps that count (clause, literal) pairs so that order is ignored and
 * duplicates are not. Other tests swap the tree for a structure that logs its calls, which exposes
 * the exact order of inserts and removals and the time counter in force.
 */
#include "Indexing/LiteralIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/FreshTables.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using namespace Indexing;
using TestSupport::PlainClauseContainer;
using TestSupport::RandomTerms;

namespace {

using Entry = std::pair<Clause*, Literal*>;
using Counts = std::map<Entry, int>;
using ResultIt = Lib::VirtualIterator<SLQueryResult>;

class LiteralIndexTest : public TestSupport::FreshSignature {};

// ---------------------------------------------------------------- the family

enum class Family { GENERATING, SIMPLIFYING, UNIT, NON_UNIT, NON_UNIT_SELECTED, FW_SUBS, FSD, DISMATCHING };

// The loops over families run over this list, so a new enumerator is tested there only once it is
// added here, and it also needs cases in name, make, unitOf and expectedChoice.
const Family allFamilies[] = {Family::GENERATING, Family::SIMPLIFYING,       Family::UNIT,
                              Family::NON_UNIT,   Family::NON_UNIT_SELECTED, Family::FW_SUBS,
                              Family::FSD,        Family::DISMATCHING};

const char* name(Family f)
{
  switch (f) {
  case Family::GENERATING:
    return "GeneratingLiteralIndex";
  case Family::SIMPLIFYING:
    return "SimplifyingLiteralIndex";
  case Family::UNIT:
    return "UnitClauseLiteralIndex";
  case Family::NON_UNIT:
    return "NonUnitClauseLiteralIndex";
  case Family::NON_UNIT_SELECTED:
    return "NonUnitClauseLiteralIndex(selectedOnly)";
  case Family::FW_SUBS:
    return "FwSubsSimplifyingLiteralIndex";
  case Family::FSD:
    return "FSDLiteralIndex";
  case Family::DISMATCHING:
    return "DismatchingLiteralIndex";
  }
  return "";
}

// The caller deletes the index but not the structure, which goes with the index; it must not be
// touched after that.
LiteralIndex* make(Family f, LiteralIndexingStructure* is)
{
  switch (f) {
  case Family::GENERATING:
    return new GeneratingLiteralIndex(is);
  case Family::SIMPLIFYING:
    return new SimplifyingLiteralIndex(is);
  case Family::UNIT:
    return new UnitClauseLiteralIndex(is);
  case Family::NON_UNIT:
    // The two non-unit families are one class and differ in this flag, which limits the second to
    // selected literals.
    return new NonUnitClauseLiteralIndex(is, false);
  case Family::NON_UNIT_SELECTED:
    return new NonUnitClauseLiteralIndex(is, true);
  case Family::FW_SUBS:
    return new FwSubsSimplifyingLiteralIndex(is);
  case Family::FSD:
    return new FSDLiteralIndex(is);
  case Family::DISMATCHING:
    return new DismatchingLiteralIndex(is);
  }
  return nullptr;
}

// The unit each family's maintenance is booked to; TC_NONE for none.
Lib::TimeCounterUnit unitOf(Family f)
{
  switch (f) {
  case Family::GENERATING:
    return Lib::TC_BINARY_RESOLUTION_INDEX_MAINTENANCE;
  case Family::SIMPLIFYING:
    return Lib::TC_BACKWARD_SUBSUMPTION_INDEX_MAINTENANCE;
  case Family::UNIT:
    return Lib::TC_UNIT_CLAUSE_INDEX_MAINTENANCE;
  case Family::NON_UNIT:
  case Family::NON_UNIT_SELECTED:
    return Lib::TC_NON_UNIT_CLAUSE_INDEX_MAINTENANCE;
  case Family::FW_SUBS:
    return Lib::TC_FORWARD_SUBSUMPTION_INDEX_MAINTENANCE;
  case Family::FSD:
    return Lib::TC_FSD_INDEX_MAINTENANCE;
  case Family::DISMATCHING:
    return Lib::TC_NONE;
  }
  return Lib::TC_NONE;
}

// What each family should store for a clause, worked out by sorting instead
// of the single passes of the indices: heaviest first by weight less
// distinct variables, then by later sharing.
std::vector<Literal*> byWeight(Clause* c)
{
  std::vector<Literal*> lits(c->literals(), c->literals() + c->length());
  std::stable_sort(lits.begin(), lits.end(), [](Literal* a, Literal* b) {
    // For q(a) the key starts with 2 - 0 = 2, for p(X0,X1) with 3 - 2 = 1, so q(a) comes first.
    // The id settles equal weights in favour of the literal shared later, which leaves ties just
    // between repeats of one shared literal.
    auto key = [](Literal* l) { return std::make_pair(l->weight() - l->getDistinctVars(), l->getId()); };
    return key(a) > key(b);
  });
  return lits;
}

bool positiveEquality(Literal* l)
{
  return l->isEquality() && l->isPositive();
}

// Returns the literals in the order the index should store them. A literal that occurs twice in
// the clause may be returned twice, and the callers count it twice.
std::vector<Literal*> expectedChoice(Family f, Clause* c)
{
  std::vector<Literal*> all(c->literals(), c->literals() + c->length());
  // Selected literals stand at the front of the clause, so the first numSelected are the
  // selection.
  std::vector<Literal*> selected(c->literals(), c->literals() + c->numSelected());
  switch (f) {
  case Family::GENERATING:
    return selected;
  case Family::SIMPLIFYING:
  case Family::DISMATCHING:
    return all;
  case Family::UNIT:
    return c->length() == 1 ? all : std::vector<Literal*>();
  case Family::NON_UNIT:
    return c->length() >= 2 ? all : std::vector<Literal*>();
  case Family::NON_UNIT_SELECTED:
    return c->length() >= 2 ? selected : std::vector<Literal*>();
  case Family::FW_SUBS:
    // The length test also keeps byWeight(c)[0] away from an empty clause.
    return c->length() >= 2 ? std::vector<Literal*>{byWeight(c)[0]} : std::vector<Literal*>();
  case Family::FSD: {
    // Without a positive equality nothing is stored, however heavy the literals are. With length
    // at least 2, both w[0] and w[1] below exist.
    if (c->length() < 2 || std::none_of(all.begin(), all.end(), positiveEquality)) {
      return {};
    }
    std::vector<Literal*> w = byWeight(c);
    // The best literal that is not a positive equality is taken if it ranks first or second. If
    // both top places are positive equalities, both are stored and the rest is ignored: with keys
    // 4 and 3 for two equalities and 1 for p(X1), p(X1) is left out.
    if (!positiveEquality(w[0])) {
      return {w[0]};
    }
    if (!positiveEquality(w[1])) {
      return {w[1]};
    }
    return {w[0], w[1]};
  }
  }
  return {};
}

// ---------------------------------------------------------------- the scan

enum class Kind { Unifications, Generalizations, Instances };

// How often the scan accepts stored as an answer to q: equalities count the
// straight and the swapped pairing of the arguments separately, as the tree
// returns them.
int scanCount(Kind kind, Literal* q, bool complementary, Literal* stored)
{
  bool wantedPolarity = complementary ? !q->isPositive() : q->isPositive();
  if (stored->functor() != q->functor() || stored->isPositive() != wantedPolarity) {
    return 0;
  }
  // Without arguments there is nothing to unify, so equal functor and polarity already make one
  // answer.
  if (q->arity() == 0) {
    return 1;
  }
  // In an equality between two variables the arguments do not show the sort, and unification alone
  // would accept a partner of another sort.
  if (q->isEquality() && SortHelper::getEqualityArgumentSort(q) != SortHelper::getEqualityArgumentSort(stored)) {
    return 0;
  }
  int count = 0;
  // An equality can count twice: against a stored X0 = X1 the query a = b matches straight and
  // swapped, giving 2, while against a stored a = b only the straight pairing fits, giving 1.
  for (bool swapped : {false, true}) {
    if (swapped && !q->isEquality()) {
      continue;
    }
    // Each pairing starts without bindings, so a straight attempt that failed halfway does not
    // affect the swapped one.
    RobSubstitution s;
    bool ok = true;
    for (unsigned i = 0; ok && i < q->arity(); i++) {
      TermList qa = *q->nthArgument(i);
      // 1 - i turns positions 0, 1 into 1, 0. It is reached for equalities only, which have
      // exactly two arguments.
      TermList sa = *stored->nthArgument(swapped ? 1 - i : i);
      switch (kind) {
      case Kind::Unifications:
        ok = s.unify(qa, 0, sa, 1);
        break;
      case Kind::Generalizations:
        // The first term given to match is the one whose variables may be bound. Here that is the
        // stored side, so a stored p(X0) generalizes the query p(a); for instances the roles are
        // exchanged.
        ok = s.match(sa, 1, qa, 0);
        break;
      case Kind::Instances:
        ok = s.match(qa, 0, sa, 1);
        break;
      }
    }
    count += ok ? 1 : 0;
  }
  return count;
}

ResultIt run(LiteralIndex& index, Kind kind, Literal* q, bool complementary, bool substitutions)
{
  switch (kind) {
  case Kind::Unifications:
    return index.getUnifications(q, complementary, substitutions);
  case Kind::Generalizations:
    return index.getGeneralizations(q, complementary, substitutions);
  case Kind::Instances:
    // Instances are requested without substitutions whatever the caller passes, and
    // checkSubstitution skips them to match.
    return index.getInstances(q, complementary, false);
  }
  return ResultIt::getEmpty();
}

// For an equality {a, b} and {b, a} also count as the same, because the tree may have answered
// through the swapped pairing.
bool sameArgs(const std::vector<TermList>& a, const std::vector<TermList>& b, bool equality)
{
  return a == b || (equality && a.size() == 2 && b.size() == 2 && a[0] == b[1] && a[1] == b[0]);
}

// A result's substitution, checked before the iterator moves on.
void checkSubstitution(Kind kind, Literal* q, const SLQueryResult& r)
{
  if (q->arity() == 0 || kind == Kind::Instances) {
    return;
  }
  // A failed assertion leaves this function alone, before the null substitution is used; collect
  // then carries on with the next result.
  ASSERT_TRUE(r.substitution);
  std::vector<TermList> qs, ss;
  for (unsigned i = 0; i < q->arity(); i++) {
    // A generalization binds the stored literal's variables only, so the query's arguments are
    // compared as they stand. A unifier may bind both sides, so both are instantiated before the
    // comparison.
    if (kind == Kind::Generalizations) {
      qs.push_back(*q->nthArgument(i));
      ss.push_back(r.substitution->applyToBoundResult(*r.literal->nthArgument(i)));
    } else {
      qs.push_back(r.substitution->applyToQuery(*q->nthArgument(i)));
      ss.push_back(r.substitution->applyToResult(*r.literal->nthArgument(i)));
    }
  }
  EXPECT_TRUE(sameArgs(qs, ss, q->isEquality())) << q->toString() << " with " << r.literal->toString();
}

Counts collect(ResultIt it, Kind kind, Literal* q, bool substitutions)
{
  Counts got;
  while (it.hasNext()) {
    SLQueryResult r = it.next();
    // Counting instead of collecting a set lets a missing or surplus repeat of the same pair show
    // up.
    got[Entry(r.clause, r.literal)]++;
    if (substitutions) {
      checkSubstitution(kind, q, r);
    }
  }
  return got;
}

Counts allOf(LiteralIndex& index)
{
  Counts got;
  ResultIt it = index.getAll();
  while (it.hasNext()) {
    SLQueryResult r = it.next();
    got[Entry(r.clause, r.literal)]++;
  }
  return got;
}

// Stricter than finding getAll empty: a root left behind without any entries would yield no
// results but still be noticed here.
bool allRootsEmpty(LiteralSubstitutionTree& tree)
{
  for (size_t i = 0; i < tree.roots().capacity(); i++) {
    if (tree.roots()[i] != nullptr) {
      return false;
    }
  }
  return true;
}

// selected must not exceed the number of literals; the first ones in lits become the selected
// ones.
Clause* clauseOf(const std::vector<Literal*>& lits, unsigned selected)
{
  Clause* c = RandomTerms::clause(lits);
  c->setSelectedCount(selected);
  return c;
}

// ---------------------------------------------------------------- against the scan

// Clauses enter and leave the container at random; after each batch every
// query of every kind must give what a scan over the pairs the index should
// hold accepts, and the index must hold exactly those pairs.
TEST_F(LiteralIndexTest, EveryIndexAgreesWithAScanThroughContainerEvents)
{
  // One generator serves the clauses and then the families in turn, so an extra draw or a new
  // family order changes everything drawn afterwards.
  RandomTerms gen(2023);
  std::vector<Literal*> pool = gen.literals(250, 2);
  // two-variable equalities of both sorts, which must keep to their sort
  for (unsigned s = 0; s < 2; s++) {
    // For s = 0 this is X0 = X2 and for s = 1 it is X1 = X3, each with its sort given explicitly.
    pool.push_back(Literal::createEquality(true, TermList(s, false), TermList(s + 2, false), gen.sort(s)));
    pool.push_back(Literal::createEquality(false, TermList(s, false), TermList(s + 2, false), gen.sort(s)));
  }
  std::vector<Clause*> clauses;
  for (unsigned i = 0; i < 300; i++) {
    // Every sixteenth clause, starting with the first, is empty, which makes 19 of the 300; the
    // others have one to four literals. Drawing from a shared pool lets a literal recur across
    // clauses and within one.
    unsigned length = i % 16 == 0 ? 0 : 1 + gen.pick(4);
    std::vector<Literal*> lits;
    for (unsigned k = 0; k < length; k++) {
      lits.push_back(pool[gen.pick(static_cast<unsigned>(pool.size()))]);
    }
    // The draw stays below its argument, so length + 1 allows anything from no selected literal to
    // all of them.
    clauses.push_back(clauseOf(lits, gen.pick(length + 1)));
  }

  for (Family f : allFamilies) {
    SCOPED_TRACE(name(f));
    PlainClauseContainer cc;
    LiteralSubstitutionTree* tree = new LiteralSubstitutionTree();
    LiteralIndex* index = make(f, tree);
    index->attachContainer(&cc);
    std::vector<Clause*> in; // the clauses in the container
    unsigned nonEmpty = 0;
    for (unsigned round = 0; round < 12; round++) {
      for (unsigned op = 0; op < 60; op++) {
        // The first six rounds lean towards adding and the last six towards removing, so the index
        // is queried both while it grows and while it shrinks. An empty container always takes the
        // adding branch, since there is nothing to remove.
        if (in.empty() || gen.chance(round < 6 ? 65 : 35)) {
          Clause* c = clauses[gen.pick(static_cast<unsigned>(clauses.size()))];
          // A clause already inside is skipped and the step does nothing, so a clause is in the
          // container at most once.
          if (std::find(in.begin(), in.end(), c) == in.end()) {
            cc.add(c);
            in.push_back(c);
          }
        } else {
          size_t k = gen.pick(static_cast<unsigned>(in.size()));
          // Moving the victim to the end makes the removal cheap. The order of the list may change
          // freely, because the expected pairs are gathered in a map.
          std::swap(in[k], in.back());
          cc.remove(in.back());
          in.pop_back();
        }
      }
      // Rebuilt from the clauses after each batch instead of updated along with the events, so an
      // error cannot carry over from one round to the next.
      Counts stored;
      for (Clause* c : in) {
        for (Literal* l : expectedChoice(f, c)) {
          stored[Entry(c, l)]++;
        }
      }
      // An assertion, not an expectation: the query checks below take these pairs as what the
      // index holds and would mean little if they differed.
      ASSERT_EQ(allOf(*index), stored) << "round " << round;

      // half the queries are stored literals, so that sparse indices meet
      // hits too
      std::vector<Literal*> storedLits;
      for (const auto& [e, times] : stored) {
        storedLits.push_back(e.second);
      }
      for (unsigned n = 0; n < 40; n++) {
        // Once something is stored, the 20 even n take stored literals, the odd multiples of 3 (3,
        // 9, up to 39, seven in number) take pool literals, and the other 13 are newly generated.
        Literal* q = n % 2 == 0 && !storedLits.empty()
                         ? storedLits[gen.pick(static_cast<unsigned>(storedLits.size()))]
                         : (n % 3 == 0 ? pool[gen.pick(static_cast<unsigned>(pool.size()))] : gen.literal(2));
        for (Kind kind : {Kind::Unifications, Kind::Generalizations, Kind::Instances}) {
          for (bool complementary : {false, true}) {
            Counts expected;
            for (const auto& [e, times] : stored) {
              // An equality that fits both ways and occurs twice in its clause is expected 2 * 2 =
              // 4 times. Pairs with a count of 0 are left out, since an entry holding 0 would make
              // the maps differ.
              if (int k = scanCount(kind, q, complementary, e.second)) {
                expected[e] = k * times;
              }
            }
            nonEmpty += expected.empty() ? 0 : 1;
            // The same pairs must come back with and without substitutions, so both runs are held
            // against one expected map.
            for (bool substitutions : {false, true}) {
              EXPECT_EQ(collect(run(*index, kind, q, complementary, substitutions), kind, q, substitutions), expected)
                  << q->toString() << " kind " << static_cast<int>(kind) << (complementary ? " complementary" : "")
                  << (substitutions ? " with substitutions" : "");
            }
            if (kind == Kind::Unifications) {
              unsigned total = 0;
              for (const auto& [e, k] : expected) {
                total += static_cast<unsigned>(k);
              }
              // The count must include repeats, hence the sum of the multiplicities and not the
              // number of pairs.
              EXPECT_EQ(index->getUnificationCount(q, complementary), total) << q->toString();
            }
          }
        }
      }
    }
    // Guards against agreement on nothing. Each family goes through 12 * 40 * 3 * 2 = 2880
    // combinations of query, kind and polarity, and more than 300 of them must expect an answer.
    EXPECT_GT(nonEmpty, 300u);
    for (Clause* c : in) {
      cc.remove(c);
    }
    // Has to come before the index is deleted, because the tree goes with it.
    EXPECT_TRUE(allRootsEmpty(*tree));
    EXPECT_FALSE(index->getAll().hasNext());
    delete index;
  }
}

// Two-variable equalities of the two sorts look alike to the tree; a query
// must still find only its own sort's, whichever way it asks.
TEST_F(LiteralIndexTest, EqualityQueriesKeepToTheirSort)
{
  RandomTerms gen(5);
  PlainClauseContainer cc;
  // This index stores whole clauses, so both the equality and the disequality are in the tree
  // although no literal is selected.
  SimplifyingLiteralIndex index(new LiteralSubstitutionTree());
  index.attachContainer(&cc);
  Literal* eq[2];
  Literal* ne[2];
  Clause* c[2];
  for (unsigned s = 0; s < 2; s++) {
    eq[s] = Literal::createEquality(true, TermList(s, false), TermList(s + 2, false), gen.sort(s));
    ne[s] = Literal::createEquality(false, TermList(s, false), TermList(s + 2, false), gen.sort(s));
    c[s] = clauseOf({eq[s], ne[s]}, 0);
    cc.add(c[s]);
  }
  for (unsigned s = 0; s < 2; s++) {
    // Both sides of the stored equalities are distinct variables, so a query of the right sort
    // fits straight and swapped; that is where the count of 2 comes from. An answer of the other
    // sort would add an entry for the other clause and break the comparison.
    Literal* q = Literal::createEquality(true, gen.term(s, 1), gen.term(s, 1), gen.sort(s));
    // An instance query needs variables on its own side to bind: for s = 0 this is X4 = X6, which
    // has the stored X0 = X2 as an instance.
    Literal* qv = Literal::createEquality(true, TermList(s + 4, false), TermList(s + 6, false), gen.sort(s));
    EXPECT_EQ(collect(index.getUnifications(q, false, true), Kind::Unifications, q, true),
              (Counts{{Entry(c[s], eq[s]), 2}}));
    EXPECT_EQ(collect(index.getUnifications(q, true, true), Kind::Unifications, q, true),
              (Counts{{Entry(c[s], ne[s]), 2}}));
    EXPECT_EQ(collect(index.getGeneralizations(q, false, true), Kind::Generalizations, q, true),
              (Counts{{Entry(c[s], eq[s]), 2}}));
    EXPECT_EQ(collect(index.getInstances(qv, false, false), Kind::Instances, qv, false),
              (Counts{{Entry(c[s], eq[s]), 2}}));
  }
}

// ---------------------------------------------------------------- the choice rules

// A structure that only writes down what the index asks of it, with the
// time-counter units running at that moment.
struct Call {
  bool insert;
  Literal* literal;
  Clause* clause;
  // Compares all three members, so comparing two logs checks the operations, their arguments and
  // their order at once.
  bool operator==(const Call& o) const = default;
};

class RecordingStructure : public LiteralIndexingStructure {
public:
  // The log and the optional units list belong to the test and must outlive the structure. Without
  // units just the calls are written down.
  RecordingStructure(std::vector<Call>& log, std::vector<std::vector<int>>* units = nullptr)
      : _log(log), _units(units)
  {
  }
  void insert(Literal* l, Clause* c) override { record(true, l, c); }
  void remove(Literal* l, Clause* c) override { record(false, l, c); }

private:
  void record(bool insert, Literal* l, Clause* c)
  {
    _log.push_back({insert, l, c});
    if (_units) {
      std::vector<int> running;
      for (int u = 0; u < Lib::TC_OTHER; u++) {
        // A value of -1 means the unit is not being measured. Units from TC_OTHER on are not
        // looked at, so they do not appear in the lists.
        if (Lib::TimeCounter::s_measureInitTimes[u] != -1) {
          running.push_back(u);
        }
      }
      _units->push_back(running);
    }
  }

  std::vector<Call>& _log;
  std::vector<std::vector<int>>* _units;
};

struct ChoiceCase {
  Family family;
  std::vector<std::string> created; // in the order they are shared
  // Kept apart from the order of creation because equal keys are settled by which literal was
  // shared first, not by its place in the clause.
  std::vector<unsigned> order;      // the clause, as positions in created
  unsigned selected;
  std::vector<unsigned> stored;     // what is stored, in order, as positions in created
};

// The examples of the rules: heaviest literal, the subsumption-demodulation
// pairs, selected literals only, which clause lengths each index takes.
const ChoiceCase choiceCases[] = {
    // weight less distinct variables: q(a) (2) beats p(X0,X1) (1)
    {Family::FW_SUBS, {"p(X0,X1)", "q(a)"}, {0, 1}, 0, {1}},
    {Family::FW_SUBS, {"q(a)", "p(X0,X1)"}, {1, 0}, 0, {0}},
    // equal keys: the later shared literal, wherever it stands
    {Family::FW_SUBS, {"q(b)", "p(a)"}, {1, 0}, 0, {1}},
    {Family::FW_SUBS, {"q(b)", "p(a)"}, {0, 1}, 0, {1}},
    {Family::FW_SUBS, {"p(X0,X1)", "r(X0)", "q(f(a))"}, {0, 1, 2}, 0, {2}},
    {Family::FW_SUBS, {"q(a)"}, {0}, 1, {}},
    // a = b (3) beats p(X0) (1) but is a positive equality
    {Family::FSD, {"a = b", "p(X0)"}, {0, 1}, 0, {1}},
    // two positive equalities of equal key: the later shared first
    {Family::FSD, {"a = b", "c = d"}, {0, 1}, 0, {1, 0}},
    {Family::FSD, {"a = b", "c = d"}, {1, 0}, 0, {1, 0}},
    {Family::FSD, {"a != b", "p(X0)"}, {0, 1}, 0, {}},
    // f(X0,X0) = c (4) and a = b (3) lead p(X1) (1): both equalities
    {Family::FSD, {"a = b", "f(X0,X0) = c", "p(X1)"}, {0, 1, 2}, 0, {1, 0}},
    {Family::FSD, {"p(X1)", "a = b", "f(X0,X0) = c"}, {0, 1, 2}, 0, {2, 1}},
    // the best is a positive equality, the second not
    {Family::FSD, {"f(X0,X0) = c", "p(a)"}, {0, 1}, 0, {1}},
    // the third literal beats the second but not the first
    {Family::FSD, {"f(X0,X0) = c", "p(X1)", "a = b"}, {0, 1, 2}, 0, {0, 2}},
    {Family::FSD, {"f(X0) = c", "p(X1)", "q(g(a,b))"}, {0, 1, 2}, 0, {2}},
    {Family::FSD, {"a = b"}, {0}, 1, {}},
    // selected literals only
    {Family::GENERATING, {"p(a)", "q(a)", "r(a)"}, {0, 1, 2}, 2, {0, 1}},
    {Family::GENERATING, {"p(a)", "q(a)", "r(a)"}, {0, 1, 2}, 0, {}},
    {Family::GENERATING, {"p(a)"}, {0}, 1, {0}},
    {Family::NON_UNIT_SELECTED, {"p(a)", "q(a)", "r(a)"}, {0, 1, 2}, 1, {0}},
    {Family::NON_UNIT_SELECTED, {"p(a)"}, {0}, 1, {}},
    {Family::NON_UNIT, {"p(a)", "q(a)", "r(a)"}, {2, 0, 1}, 1, {2, 0, 1}},
    {Family::NON_UNIT, {"p(a)"}, {0}, 1, {}},
    {Family::UNIT, {"p(a)"}, {0}, 0, {0}},
    {Family::UNIT, {"p(a)", "q(a)"}, {0, 1}, 2, {}},
    {Family::SIMPLIFYING, {"p(a)", "q(a)", "p(a)"}, {0, 1, 2}, 0, {0, 1, 2}},
    {Family::DISMATCHING, {"p(a)", "q(a)"}, {1, 0}, 1, {1, 0}},
};

TEST_F(LiteralIndexTest, ChoiceRules)
{
  for (const ChoiceCase& row : choiceCases) {
    // Each row needs its own tables: a literal already shared by an earlier row, such as q(a),
    // would keep its older id and upset the tie-breaking that created describes.
    TestSupport::FreshTables tables;
    std::vector<Literal*> created;
    for (const std::string& text : row.created) {
      created.push_back(TestSupport::TermText::literal(text));
    }
    std::vector<Literal*> lits;
    for (unsigned i : row.order) {
      lits.push_back(created[i]);
    }
    Clause* c = clauseOf(lits, row.selected);
    std::vector<Call> expected;
    // Removal must choose the same literals in the same order as insertion. For stored {1, 0} the
    // log reads insert 1, insert 0, remove 1, remove 0.
    for (bool insert : {true, false}) {
      for (unsigned i : row.stored) {
        expected.push_back({insert, created[i], c});
      }
    }
    std::vector<Call> log;
    PlainClauseContainer cc;
    LiteralIndex* index = make(row.family, new RecordingStructure(log));
    index->attachContainer(&cc);
    cc.add(c);
    cc.remove(c);
    EXPECT_EQ(log, expected) << name(row.family) << " on " << c->toString();
    // Holds the model used by the random test against the hand-written row too, by the number of
    // literals it chooses.
    EXPECT_EQ(expectedChoice(row.family, c).size(), row.stored.size()) << name(row.family) << " on " << c->toString();
    delete index;
  }
}

TEST_F(LiteralIndexTest, AClauseWithoutLiteralsGoesNowhere)
{
  Clause* empty = clauseOf({}, 0);
  for (Family f : allFamilies) {
    std::vector<Call> log;
    PlainClauseContainer cc;
    LiteralIndex* index = make(f, new RecordingStructure(log));
    index->attachContainer(&cc);
    // The rules that pick a heaviest literal have none to pick here, and the index must notice
    // that before it reads one.
    cc.add(empty);
    cc.remove(empty);
    EXPECT_TRUE(log.empty()) << name(f);
    delete index;
  }
}

// The measuring switch is settled once per process, hence the fresh one.
TEST_F(LiteralIndexTest, MaintenanceRunsUnderItsUnit)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("time_statistics"), vstring("on"));
    // Option and switch are set before initialize, and the assertion confirms that measuring is
    // still on afterwards. With it off no unit would appear as running, and the lists below would
    // stay empty.
    Lib::TimeCounter::s_measuring = true;
    Lib::TimeCounter::initialize();
    ASSERT_TRUE(Lib::TimeCounter::s_measuring);
    Clause* unit = clauseOf({TestSupport::TermText::literal("p(a)")}, 1);
    // Between them the two clauses give every family something to store: the unit index takes the
    // first, the non-unit ones the second. The FSD index needs the positive equality a = b to be
    // present and then stores p(f(X0)).
    Clause* pair = clauseOf({TestSupport::TermText::literal("a = b"), TestSupport::TermText::literal("p(f(X0))")}, 1);
    for (Family f : allFamilies) {
      std::vector<Call> log;
      std::vector<std::vector<int>> units;
      PlainClauseContainer cc;
      LiteralIndex* index = make(f, new RecordingStructure(log, &units));
      index->attachContainer(&cc);
      for (Clause* c : {unit, pair}) {
        cc.add(c);
        cc.remove(c);
      }
      // Without a recorded call the loop below would pass without checking anything.
      ASSERT_FALSE(units.empty()) << name(f);
      std::vector<int> expected;
      // For the dismatching index the expected list stays empty: its calls must run under none of
      // the inspected units.
      if (unitOf(f) != Lib::TC_NONE) {
        expected.push_back(unitOf(f));
      }
      // There is one list per insert or remove call, so both directions of maintenance are
      // checked, and a second unit running alongside would fail as well.
      for (const std::vector<int>& running : units) {
        EXPECT_EQ(running, expected) << name(f);
      }
      delete index;
    }
  });
}

// ---------------------------------------------------------------- events

TEST_F(LiteralIndexTest, OnlyClausesAddedAfterAttachmentAreStored)
{
  Literal* p = TestSupport::TermText::literal("p(a)");
  Literal* q = TestSupport::TermText::literal("q(X0)");
  Clause* before = clauseOf({p}, 1);
  Clause* after = clauseOf({q}, 1);
  // These families accept a clause with a single selected literal; the others would ignore both
  // clauses and leave the log empty.
  for (Family f : {Family::GENERATING, Family::SIMPLIFYING, Family::UNIT, Family::DISMATCHING}) {
    std::vector<Call> log;
    PlainClauseContainer cc;
    cc.add(before);
    LiteralIndex* index = make(f, new RecordingStructure(log));
    index->attachContainer(&cc);
    cc.add(after);
    cc.remove(after);
    EXPECT_EQ(log, (std::vector<Call>{{true, q, after}, {false, q, after}})) << name(f);
    delete index;
    // the index and its structure are gone: the container calls neither
    cc.add(after);
    cc.remove(before);
    // The two entries are the insert and the removal made while the index was alive.
    EXPECT_EQ(log.size(), 2u) << name(f);
  }
}

// A clause that entered before the index was attached was never stored: its
// removal is refused by the tree before anything changes.
TEST_F(LiteralIndexTest, RemovingAClauseNeverStoredIsRefused)
{
  Literal* p = TestSupport::TermText::literal("p(a)");
  Literal* q = TestSupport::TermText::literal("p(b)");
  Clause* before = clauseOf({p}, 1);
  Clause* after = clauseOf({q}, 1);
  PlainClauseContainer cc;
  cc.add(before);
  LiteralSubstitutionTree* tree = new LiteralSubstitutionTree();
  SimplifyingLiteralIndex index(tree);
  index.attachContainer(&cc);
  cc.add(after);
  // The exception passes out of the event and through the container's remove to the caller.
  EXPECT_THROW(cc.remove(before), Lib::InvalidOperationException);
  // The refused removal must leave the other clause's entry in place, and the removal after it
  // must still work and empty the tree.
  EXPECT_EQ(allOf(index), (Counts{{Entry(after, q), 1}}));
  cc.remove(after);
  EXPECT_TRUE(allRootsEmpty(*tree));
}

TEST_F(LiteralIndexTest, DismatchingIndexTakesLiteralsWithoutAClause)
{
  Literal* p = TestSupport::TermText::literal("p(X0)");
  Literal* pa = TestSupport::TermText::literal("p(a)");
  // No container is attached: addLiteral feeds the index directly, and the stored pair has a null
  // clause, which queries hand back as it is.
  DismatchingLiteralIndex index(new LiteralSubstitutionTree());
  index.addLiteral(p);
  EXPECT_EQ(collect(index.getGeneralizations(pa, false, true), Kind::Generalizations, pa, true),
            (Counts{{Entry(nullptr, p), 1}}));
}

} // namespace
