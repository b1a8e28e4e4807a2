#include "Indexing/IndexManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Indexing/CodeTreeSubsumptionIndex.hpp"
#include "Indexing/Index.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Indexing/TermIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ForkedChild.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Indexing;
using Kernel::Clause;
using Kernel::Literal;
using TestSupport::RandomTerms;
using TestSupport::TestSaturationAlgorithm;
using Manager = TestSupport::TestSaturationAlgorithm::Manager;

namespace {

class IndexManagerTest : public TestSupport::FreshSignature {};

IndexType type(unsigned n)
{
  return static_cast<IndexType>(n);
}

// Every type number a test looks at, the unsupported ones included.
std::vector<bool> heldTypes(const IndexManager& m)
{
  std::vector<bool> held;
  for (unsigned n = 0; n <= 20; n++) {
    held.push_back(m.contains(type(n)));
  }
  return held;
}

Clause* clauseOf(const std::vector<std::string>& texts, unsigned selected)
{
  std::vector<Literal*> lits;
  for (const std::string& t : texts) {
    lits.push_back(TestSupport::TermText::literal(t));
  }
  Clause* c = RandomTerms::clause(lits);
  c->setSelectedCount(selected);
  return c;
}

unsigned entries(Index* index)
{
  unsigned n = 0;
  for (auto it = dynamic_cast<LiteralIndex*>(index)->getAll(); it.hasNext(); it.next()) {
    n++;
  }
  return n;
}

// An index of a registrant's own, which says when it is called and when it
// goes.
class OwnIndex : public Index {
public:
  OwnIndex(bool& destroyed, unsigned& calls) : _destroyed(destroyed), _calls(calls) {}
  ~OwnIndex() override { _destroyed = true; }
  void handleClause(Clause*, bool) override { _calls++; }

private:
  bool& _destroyed;
  unsigned& _calls;
};

std::string invalidOperationText(const std::function<void()>& op)
{
  try {
    op();
  } catch (const Lib::InvalidOperationException& e) {
    return e.msg().c_str();
  }
  return "nothing thrown";
}

// ---------------------------------------------------------------- sharing

struct TypeCase {
  IndexType type;
  const std::type_info& cls;
  bool generating;  // attached to the generating container, else the simplifying one
  unsigned entries; // stored of p(a) and a = b | q(f(a)), one literal selected in each
};

const TypeCase literalTypes[] = {
    {GENERATING_LITERAL_INDEX, typeid(GeneratingLiteralIndex), true, 2},
    {SIMPLIFYING_LITERAL_INDEX, typeid(SimplifyingLiteralIndex), false, 3},
    {SIMPLIFYING_UNIT_CLAUSE_INDEX, typeid(UnitClauseLiteralIndex), false, 1},
    {GENERATING_UNIT_CLAUSE_INDEX, typeid(UnitClauseLiteralIndex), true, 1},
    {GENERATING_NON_UNIT_CLAUSE_INDEX, typeid(NonUnitClauseLiteralIndex), true, 2},
    {FW_SUBS_SIMPLIFYING_LITERAL_INDEX, typeid(FwSubsSimplifyingLiteralIndex), false, 1},
    {FSD_LITERAL_INDEX, typeid(FSDLiteralIndex), false, 1},
};

// Requests share one index fed by its own container only; after the last
// release a request builds a fresh index that has seen nothing.
TEST_F(IndexManagerTest, RequestsShareOneIndexUntilTheLastRelease)
{
  for (const TypeCase& row : literalTypes) {
    SCOPED_TRACE(row.type);
    TestSaturationAlgorithm alg;
    IndexManager& m = *alg.getIndexManager();
    // every literal index takes one of these
    Clause* unit = clauseOf({"p(a)"}, 1);
    Clause* pair = clauseOf({"a = b", "q(f(a))"}, 1);
    TestSupport::PlainClauseContainer& own = row.generating ? alg.generating : alg.simplifying;
    TestSupport::PlainClauseContainer& other = row.generating ? alg.simplifying : alg.generating;

    Index* first = m.request(row.type);
    Index* second = m.request(row.type);
    ASSERT_EQ(first, second);
    ASSERT_TRUE(typeid(*first) == row.cls) << typeid(*first).name();
    other.add(unit);
    other.add(pair);
    EXPECT_EQ(entries(first), 0u);
    own.add(unit);
    own.add(pair);
    unsigned seen = entries(first);
    EXPECT_EQ(seen, row.entries);

    m.release(row.type);
    ASSERT_TRUE(m.contains(row.type));
    EXPECT_EQ(m.get(row.type), first);
    EXPECT_EQ(entries(m.get(row.type)), seen);
    m.release(row.type);
    // the manager keeps its own reference on the generating literal index
    EXPECT_EQ(m.contains(row.type), row.type == GENERATING_LITERAL_INDEX);

    // a fresh index, attached anew: it sees only what comes later (its
    // container's earlier clauses it would refuse to remove)
    Index* fresh = m.request(row.type);
    EXPECT_EQ(entries(fresh), row.type == GENERATING_LITERAL_INDEX ? seen : 0u);
    Clause* later = clauseOf({"r(a)", "c = d"}, 1);
    Clause* laterUnit = clauseOf({"r(b)"}, 1);
    own.add(later);
    own.add(laterUnit);
    EXPECT_GT(entries(fresh), row.type == GENERATING_LITERAL_INDEX ? seen : 0u);
    own.remove(later);
    own.remove(laterUnit);
    EXPECT_EQ(entries(fresh), row.type == GENERATING_LITERAL_INDEX ? seen : 0u);
    m.release(row.type);
  }
}

unsigned termEntries(Index* index)
{
  unsigned n = 0;
  for (auto it = dynamic_cast<TermIndex*>(index)->getUnifications(Kernel::TermList(0, false), false); it.hasNext();
       it.next()) {
    n++;
  }
  return n;
}

// The term index types: their classes, and only their own container feeds them.
TEST_F(IndexManagerTest, TermIndexTypes)
{
  struct Case {
    IndexType type;
    const std::type_info& cls;
    bool generating;
  } cases[] = {
      {SUPERPOSITION_SUBTERM_INDEX, typeid(SuperpositionSubtermIndex), true},
      {SUPERPOSITION_LHS_INDEX, typeid(SuperpositionLHSIndex), true},
      {DEMODULATION_SUBTERM_INDEX, typeid(DemodulationSubtermIndex), false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.type);
    TestSaturationAlgorithm alg;
    IndexManager& m = *alg.getIndexManager();
    Clause* c = clauseOf({"f(a) = b", "q(f(a))"}, 1);
    TestSupport::PlainClauseContainer& own = row.generating ? alg.generating : alg.simplifying;
    TestSupport::PlainClauseContainer& other = row.generating ? alg.simplifying : alg.generating;
    Index* index = m.request(row.type);
    ASSERT_TRUE(typeid(*index) == row.cls) << typeid(*index).name();
    other.add(c);
    EXPECT_EQ(termEntries(index), 0u);
    own.add(c);
    EXPECT_GT(termEntries(index), 0u);
    own.remove(c);
    EXPECT_EQ(termEntries(index), 0u);
    m.release(row.type);
    EXPECT_FALSE(m.contains(row.type));
    c->destroy();
  }
}

// What a code-tree index of the manager holds of c, found by the query its
// user asks.
unsigned codeTreeEntries(Index* index, Clause* c)
{
  unsigned n = 0;
  if (auto* lhs = dynamic_cast<DemodulationLHSIndex*>(index)) {
    for (unsigned i = 0; i < (*c)[0]->arity(); i++) {
      for (auto it = lhs->getGeneralizations(*(*c)[0]->nthArgument(i), false); it.hasNext(); it.next()) {
        n++;
      }
    }
  } else {
    auto* subs = dynamic_cast<CodeTreeSubsumptionIndex*>(index);
    for (auto it = subs->getSubsumingOrSResolvingClauses(c, false); it.hasNext(); it.next()) {
      n++;
    }
  }
  return n;
}

// The code-tree types: their classes on the simplifying container, shared
// until the last release; a fresh index never got what the container held,
// so that clause's removal is a clear error.
TEST_F(IndexManagerTest, CodeTreeIndexTypes)
{
  struct Case {
    IndexType type;
    const std::type_info& cls;
    unsigned entries; // of the unit f(a) = b, whose incomparable ground sides both serve
  } cases[] = {
      {DEMODULATION_LHS_INDEX, typeid(DemodulationLHSIndex), 2},
      {CODE_TREE_SUBSUMPTION_INDEX, typeid(CodeTreeSubsumptionIndex), 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.type);
    TestSaturationAlgorithm alg;
    IndexManager& m = *alg.getIndexManager();
    Clause* c = clauseOf({"f(a) = b"}, 1);
    Index* index = m.request(row.type);
    ASSERT_TRUE(typeid(*index) == row.cls) << typeid(*index).name();
    EXPECT_EQ(m.request(row.type), index);
    alg.generating.add(c);
    EXPECT_EQ(codeTreeEntries(index, c), 0u);
    alg.simplifying.add(c);
    EXPECT_EQ(codeTreeEntries(index, c), row.entries);
    alg.simplifying.remove(c);
    EXPECT_EQ(codeTreeEntries(index, c), 0u);
    alg.simplifying.add(c);
    m.release(row.type);
    EXPECT_EQ(m.get(row.type), index);
    EXPECT_EQ(codeTreeEntries(index, c), row.entries);
    m.release(row.type);
    EXPECT_FALSE(m.contains(row.type));

    Index* fresh = m.request(row.type);
    EXPECT_EQ(codeTreeEntries(fresh, c), 0u);
    EXPECT_THROW(alg.simplifying.remove(c), Lib::InvalidOperationException);
    EXPECT_EQ(codeTreeEntries(fresh, c), 0u);
    m.release(row.type);
  }
}

// The demodulation sides follow the algorithm's ordering and its own
// options.
TEST_F(IndexManagerTest, TheDemodulationSidesFollowTheAlgorithmsOrderingAndOptions)
{
  struct Case {
    const char* what;
    const char* mode; // forward_demodulation of the algorithm's options
    bool oriented;    // the ordering finds f(X0,X1) greater
    std::vector<std::string> stored;
  } cases[] = {
      {"unoriented, all", "all", false, {"f(X0,X1)", "f(X1,X0)"}},
      {"unoriented, preordered", "preordered", false, {}},
      {"oriented, all", "all", true, {"f(X0,X1)"}},
      {"oriented, preordered", "preordered", true, {"f(X0,X1)"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    // the environment says otherwise: the algorithm's options count
    setOption("forward_demodulation", std::string(row.mode) == "all" ? "preordered" : "all", "all");
    Shell::Options own(*Lib::env.options);
    own.set(vstring("forward_demodulation"), vstring(row.mode));
    TestSaturationAlgorithm alg(Manager::OWN, nullptr, Lib::SmartPtr<Kernel::Ordering>(), &own);
    Literal* eq = TestSupport::TermText::literal("f(X0,X1) = f(X1,X0)");
    if (row.oriented) {
      alg.chosenOrdering().setTerms(*eq->nthArgument(0), *eq->nthArgument(1), Kernel::Ordering::GREATER);
    }
    auto* index = dynamic_cast<DemodulationLHSIndex*>(alg.getIndexManager()->request(DEMODULATION_LHS_INDEX));
    ASSERT_NE(index, nullptr);
    Clause* c = RandomTerms::clause({eq});
    alg.simplifying.add(c);
    std::vector<std::string> stored;
    for (unsigned i = 0; i < 2; i++) {
      Kernel::TermList side = *eq->nthArgument(i);
      for (auto it = index->getGeneralizations(side, false); it.hasNext();) {
        Kernel::TermList t = it.next().term;
        if (t == side) {
          stored.push_back(t.toString().c_str());
        }
      }
    }
    EXPECT_EQ(stored, row.stored);
    alg.simplifying.remove(c);
    alg.getIndexManager()->release(DEMODULATION_LHS_INDEX);
  }
}

TEST_F(IndexManagerTest, TheManagerHoldsTheGeneratingLiteralIndexWhileBound)
{
  IndexManager m(nullptr);
  EXPECT_FALSE(m.contains(GENERATING_LITERAL_INDEX));
  EXPECT_EQ(m.generatingLiteralStructure, nullptr);
  {
    TestSaturationAlgorithm alg(Manager::PROVIDED, &m);
    ASSERT_EQ(alg.getIndexManager(), &m);
    ASSERT_TRUE(m.contains(GENERATING_LITERAL_INDEX));
    LiteralIndexingStructure* structure = m.generatingLiteralStructure;
    ASSERT_NE(structure, nullptr);

    // an engine's request and release leave the manager's own reference
    Index* engine = m.request(GENERATING_LITERAL_INDEX);
    EXPECT_EQ(engine, m.get(GENERATING_LITERAL_INDEX));
    m.release(GENERATING_LITERAL_INDEX);
    EXPECT_TRUE(m.contains(GENERATING_LITERAL_INDEX));
    EXPECT_EQ(m.generatingLiteralStructure, structure);

    // attach counts one more reference
    m.attach(&alg);
    m.release(GENERATING_LITERAL_INDEX);
    EXPECT_TRUE(m.contains(GENERATING_LITERAL_INDEX));

    // the structure is the generating index's, fed by the generating container
    Clause* c = clauseOf({"p(a)", "q(a)"}, 1);
    alg.generating.add(c);
    EXPECT_EQ(entries(engine), 1u);
    auto it = structure->getAll();
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(it.next().literal, (*c)[0]);
    alg.generating.remove(c);
  }
  // the algorithm went first, with its containers: the manager it was given
  // still holds the index, cut from the container
  EXPECT_TRUE(m.contains(GENERATING_LITERAL_INDEX));
  EXPECT_NE(m.generatingLiteralStructure, nullptr);
}

TEST_F(IndexManagerTest, AnAlgorithmOwnsTheManagerItBuilt)
{
  TestSaturationAlgorithm alg;
  IndexManager* m = alg.getIndexManager();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->contains(GENERATING_LITERAL_INDEX));
  EXPECT_NE(m->generatingLiteralStructure, nullptr);
  TestSaturationAlgorithm without(Manager::NONE);
  EXPECT_EQ(without.getIndexManager(), nullptr);
}

// ---------------------------------------------------------------- provided indices

struct ProvidedCase {
  const char* name;
  unsigned extraRequests; // by engines, each released again
  bool releaseOnceMore;   // the registrant's own reference too
  bool bind;              // the manager is then bound to an algorithm
};

const ProvidedCase providedCases[] = {
    {"held only", 0, false, false},
    {"requested and released", 2, false, false},
    {"requested and released, bound", 1, false, true},
    {"every reference released", 1, true, true},
};

TEST_F(IndexManagerTest, AProvidedIndexIsNeverDeletedNorAttached)
{
  for (const ProvidedCase& row : providedCases) {
    SCOPED_TRACE(row.name);
    bool destroyed = false;
    unsigned calls = 0;
    OwnIndex* own = new OwnIndex(destroyed, calls);
    {
      IndexManager m(nullptr);
      m.provideIndex(GROUNDING_INDEX, own);
      EXPECT_TRUE(m.contains(GROUNDING_INDEX));
      std::unique_ptr<TestSaturationAlgorithm> alg;
      if (row.bind) {
        alg = std::make_unique<TestSaturationAlgorithm>(Manager::PROVIDED, &m);
      }
      for (unsigned i = 0; i < row.extraRequests; i++) {
        EXPECT_EQ(m.request(GROUNDING_INDEX), own);
      }
      for (unsigned i = 0; i < row.extraRequests; i++) {
        m.release(GROUNDING_INDEX);
      }
      EXPECT_TRUE(m.contains(GROUNDING_INDEX));
      EXPECT_EQ(m.get(GROUNDING_INDEX), own);
      if (row.releaseOnceMore) {
        m.release(GROUNDING_INDEX);
        EXPECT_FALSE(m.contains(GROUNDING_INDEX));
      }
      if (alg) {
        Clause* c = clauseOf({"p(a)"}, 1);
        alg->generating.add(c);
        alg->simplifying.add(c);
      }
      EXPECT_FALSE(destroyed);
    }
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(calls, 0u);
    delete own;
    EXPECT_TRUE(destroyed);
  }
}

// A manager built without an algorithm and never bound holds nothing of its
// own and gives nothing back when it goes.
TEST_F(IndexManagerTest, AManagerNeverBoundReleasesNothing)
{
  bool destroyed = false;
  unsigned calls = 0;
  OwnIndex own(destroyed, calls);
  {
    IndexManager m(nullptr);
    EXPECT_EQ(heldTypes(m), std::vector<bool>(21, false));
    m.provideIndex(GENERATING_LITERAL_INDEX, &own);
    EXPECT_EQ(m.request(GENERATING_LITERAL_INDEX), &own);
    m.release(GENERATING_LITERAL_INDEX);
    EXPECT_EQ(m.generatingLiteralStructure, nullptr);
  }
  EXPECT_FALSE(destroyed);
}

// ---------------------------------------------------------------- errors

// Numbers that name no type.
TEST_F(IndexManagerTest, UnsupportedTypesThrowAndChangeNothing)
{
  TestSaturationAlgorithm alg;
  IndexManager& m = *alg.getIndexManager();
  m.request(SIMPLIFYING_LITERAL_INDEX);
  std::vector<bool> before = heldTypes(m);
  for (unsigned n : {0u, 12u, 17u, 20u, 1000u}) {
    EXPECT_EQ(invalidOperationText([&] { m.request(type(n)); }), "Unsupported IndexType.") << n;
    EXPECT_EQ(heldTypes(m), before) << n;
  }
  m.release(SIMPLIFYING_LITERAL_INDEX);
}

// What callers must never do is refused before anything changes.
TEST_F(IndexManagerTest, BrokenPreconditionsAreRefused)
{
  TestSaturationAlgorithm alg;
  IndexManager& bound = *alg.getIndexManager();
  IndexManager unbound(nullptr);
  bool destroyed = false;
  unsigned calls = 0;
  OwnIndex own(destroyed, calls);
  struct Case {
    const char* name;
    IndexManager& m;
    std::function<void()> op;
    const char* text;
  };
  const Case cases[] = {
      {"release of a type not held", bound, [&] { bound.release(SIMPLIFYING_LITERAL_INDEX); },
       "An index type that is not held was released."},
      {"get of a type not held", bound, [&] { bound.get(FSD_LITERAL_INDEX); },
       "An index type that is not held was looked up."},
      {"provideIndex of a held type", bound, [&] { bound.provideIndex(GENERATING_LITERAL_INDEX, &own); },
       "An index type that is already held was provided again."},
      {"request before binding", unbound, [&] { unbound.request(SIMPLIFYING_LITERAL_INDEX); },
       "An index was requested before the manager was bound to an algorithm."},
      {"release before binding", unbound, [&] { unbound.release(GENERATING_LITERAL_INDEX); },
       "An index type that is not held was released."},
  };
  for (const Case& c : cases) {
    std::vector<bool> before = heldTypes(c.m);
    LiteralIndexingStructure* structure = c.m.generatingLiteralStructure;
    EXPECT_EQ(invalidOperationText(c.op), c.text) << c.name;
    EXPECT_EQ(heldTypes(c.m), before) << c.name;
    EXPECT_EQ(c.m.generatingLiteralStructure, structure) << c.name;
  }
  EXPECT_FALSE(destroyed);
}

// ---------------------------------------------------------------- abstraction

// Whether the generating literal index unifies with abstraction is read from
// the environment's options at the first index built in the process, and
// then kept. Each row runs as the first user in a child of a fresh process.
struct AbstractionCase {
  const char* name;
  const char* atFirstCreate;  // the environment's option then
  bool firstIsUnsupported;     // the first create is of a type that throws
  const char* algorithmOption; // the algorithm's own options object
  const char* later;           // the environment's option for the next algorithm
  bool expected;               // abstraction in both algorithms' index
};

const AbstractionCase abstractionCases[] = {
    {"off", "off", false, "off", "all", false},
    {"all", "all", false, "off", "off", true},
    {"ground", "ground", false, "all", "off", true},
    {"algorithm's own options ignored", "off", false, "all", "all", false},
    {"settled by a first create that throws", "all", true, "off", "off", true},
};

// 0 when both algorithms' generating literal index agree with the row, else
// the number of the first that does not.
int abstractionScenario(const AbstractionCase& row)
{
  Lib::env.options->set(vstring("unification_with_abstraction"), vstring(row.atFirstCreate));
  Shell::Options own(*Lib::env.options);
  own.set(vstring("unification_with_abstraction"), vstring(row.algorithmOption));
  if (row.firstIsUnsupported) {
    IndexManager unbound(nullptr);
    try {
      unbound.request(type(12));
    } catch (const Lib::InvalidOperationException&) {
    }
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring(row.later));
  }
  {
    TestSaturationAlgorithm alg(Manager::OWN, nullptr, Lib::SmartPtr<Kernel::Ordering>(), &own);
    auto* tree = dynamic_cast<LiteralSubstitutionTree*>(alg.getIndexManager()->generatingLiteralStructure);
    if (!tree || tree->useC() != row.expected) {
      return 1;
    }
  }
  Lib::env.options->set(vstring("unification_with_abstraction"), vstring(row.later));
  TestSaturationAlgorithm alg;
  auto* tree = dynamic_cast<LiteralSubstitutionTree*>(alg.getIndexManager()->generatingLiteralStructure);
  if (!tree || tree->useC() != row.expected) {
    return 2;
  }
  return 0;
}

TEST_F(IndexManagerTest, AbstractionIsSettledOncePerProcess)
{
  TestSupport::inFreshProcess([&]() {
    for (const AbstractionCase& row : abstractionCases) {
      TestSupport::forkChild([&] { Lib::System::terminateImmediately(abstractionScenario(row)); });
      EXPECT_EQ(TestSupport::waitChild(), 0) << row.name;
    }
  });
}

} // namespace
