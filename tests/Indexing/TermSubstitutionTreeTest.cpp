/*
 * A substitution tree is checked against a plain count of its (term, literal, clause) entries,
 * where the right answer to a query comes from unifying or matching every stored term in turn.
 * Entries come and go through add and drop, which change tree and count together, and collect
 * gathers the results of a query in the same form for comparison. A result's substitution holds
 * only while its iterator stands on that result, so it is examined before the iterator moves.
 * Smaller tests fix the order of results, refused removals, duplicates and the growth of the root
 * array, and the last one covers unification with constraints in a process of its own.
 */
#include "Indexing/TermSubstitutionTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::TermQueryResult;
using Indexing::TermSubstitutionTree;
using TestSupport::RandomTerms;
using TestSupport::TermText;

namespace {

using Entry = std::tuple<TermList, Literal*, Clause*>;
using Counts = std::map<Entry, int>;
using ResultIt = Lib::VirtualIterator<TermQueryResult>;

// One value chooses the tree's query in run, the reference test in accepts and the demands on the
// substitution in checkSubstitution, so the three switches must agree.
enum class Kind { Unifications, Generalizations, Instances };

class TermSubstitutionTreeTest : public TestSupport::FreshSignature {};

Entry entryOf(const TermQueryResult& r)
{
  return Entry(r.term, r.literal, r.clause);
}

// Query and stored term sit in banks 0 and 1, so equal variable names do not clash. The query
// f(X0,b) and a stored f(a,X0) unify, with a for one X0 and b for the other, but neither matches
// onto the other.
bool accepts(Kind kind, TermList q, TermList stored)
{
  RobSubstitution s;
  switch (kind) {
  case Kind::Unifications:
    return s.unify(q, 0, stored, 1);
  case Kind::Generalizations:
    return s.match(stored, 1, q, 0);
  case Kind::Instances:
    return s.match(q, 0, stored, 1);
  }
  return false;
}

// Equality up to renaming. Two variables are variants whatever their numbers, and they are settled
// first because they have no term to normalize. For terms, f(X3,X5) and f(X7,X1) normalize alike,
// while f(X2,X2) does not.
bool variant(TermList a, TermList b)
{
  if (a.isVar() || b.isVar()) {
    return a.isVar() && b.isVar();
  }
  return Renaming::normalize(a.term()) == Renaming::normalize(b.term());
}

ResultIt run(TermSubstitutionTree& tree, Kind kind, TermList q, bool substitutions)
{
  switch (kind) {
  case Kind::Unifications:
    return tree.getUnifications(q, substitutions);
  case Kind::Generalizations:
    return tree.getGeneralizations(q, substitutions);
  case Kind::Instances:
    return tree.getInstances(q, substitutions);
  }
  return ResultIt::getEmpty();
}

// The substitution of a result, checked while the result is current. The
// shared unifier of the roads without a retrieval iterator names the
// unbound variables of both sides afresh, so there the images are compared
// with each other and, for the fixed side, up to renaming.
void checkSubstitution(Kind kind, TermList q, const TermQueryResult& r)
{
  ASSERT_TRUE(r.substitution);
  Indexing::ResultSubstitution& s = *r.substitution;
  vstring what = q.toString() + " with " + r.term.toString();
  if (kind == Kind::Unifications || s.tryGetRobSubstitution()) {
    // For a unification this is the whole demand: both sides must have the same image. The two
    // checks below add, for a match, that the side meant to stay fixed was at most renamed.
    EXPECT_EQ(s.applyToQuery(q), s.applyToResult(r.term)) << what;
    if (kind == Kind::Generalizations) {
      EXPECT_TRUE(variant(s.applyToQuery(q), q)) << what;
    }
    if (kind == Kind::Instances) {
      EXPECT_TRUE(variant(s.applyToResult(r.term), r.term)) << what;
    }
    return;
  }
  // Without a shared unifier only the matched side is bound, and its image must be the other term
  // itself, not just a variant of it.
  if (kind == Kind::Generalizations) {
    EXPECT_TRUE(s.isIdentityOnQueryWhenResultBound());
    EXPECT_EQ(s.applyToBoundResult(r.term), q) << what;
  } else {
    EXPECT_TRUE(s.isIdentityOnResultWhenQueryBound());
    EXPECT_EQ(s.applyToBoundQuery(q), r.term) << what;
  }
}

Counts collect(ResultIt it, Kind kind, TermList q, bool substitutions)
{
  Counts got;
  while (it.hasNext()) {
    TermQueryResult r = it.next();
    // The entry is counted and its substitution checked before the next hasNext, which may rebind
    // the unifier that this result uses.
    got[entryOf(r)]++;
    if (substitutions) {
      checkSubstitution(kind, q, r);
    } else {
      EXPECT_FALSE(r.substitution);
    }
    // These queries must not hand back conditions: a result may come without a constraint object
    // or with an empty one.
    EXPECT_TRUE(!r.constraints || r.constraints->isEmpty());
  }
  return got;
}

// The slow, exact answer: every stored entry is tried, and those accepted keep their number of
// copies.
Counts scan(const Counts& stored, Kind kind, TermList q)
{
  Counts expected;
  for (const auto& [e, n] : stored) {
    if (accepts(kind, q, std::get<0>(e))) {
      expected[e] = n;
    }
  }
  return expected;
}

// Examines the root array and the variable entries directly, so a root node left standing after
// its last entry has gone counts as a failure.
bool emptyTree(TermSubstitutionTree& tree)
{
  for (size_t i = 0; i < tree.roots().capacity(); i++) {
    if (tree.roots()[i] != nullptr) {
      return false;
    }
  }
  return !tree.hasVariableEntries();
}

// Stored terms of both sorts, depth up to 4, with variables; the queries
// lean towards variables and constants now and then, so that those routes
// are taken often.
struct Fixture {
  explicit Fixture(uint32_t seed) : gen(seed)
  {
    for (unsigned i = 0; i < 40; i++) {
      clauses.push_back(gen.clause(1 + gen.pick(3), 1));
    }
    for (unsigned i = 0; i < 700; i++) {
      pool.push_back(gen.anyTerm(1 + gen.pick(4)));
    }
  }
  // The term is drawn apart from the literal, which need not contain it, as the tree treats
  // literal and clause as plain data. Repeated draws can produce the same entry twice, which gives
  // duplicates.
  Entry randomEntry()
  {
    Clause* c = clauses[gen.pick(static_cast<unsigned>(clauses.size()))];
    return Entry(pool[gen.pick(static_cast<unsigned>(pool.size()))], (*c)[gen.pick(c->length())], c);
  }
  TermList query(unsigned n)
  {
    // Of every six queries, one is a variable, one a constant and one a pool term, which may or
    // may not be stored at that moment; the other three are random terms.
    switch (n % 6) {
    case 0:
      return gen.variable(gen.pick(2));
    case 1:
      return TermList(Term::createConstant(gen.constants(gen.pick(2))[gen.pick(2)].number));
    case 2:
      return pool[gen.pick(static_cast<unsigned>(pool.size()))];
    default:
      return gen.anyTerm(1 + gen.pick(3));
    }
  }

  RandomTerms gen;
  std::vector<Clause*> clauses;
  std::vector<TermList> pool;
};

void add(Counts& stored, const Entry& e, TermSubstitutionTree& tree)
{
  tree.insert(std::get<0>(e), std::get<1>(e), std::get<2>(e));
  stored[e]++;
}

// Takes away one copy. An entry is erased at 0 so that scan does not expect it any more. The
// reference e may be the key inside the map, so nothing reads it after the erase.
void drop(Counts& stored, const Entry& e, TermSubstitutionTree& tree)
{
  tree.remove(std::get<0>(e), std::get<1>(e), std::get<2>(e));
  if (--stored[e] == 0) {
    stored.erase(e);
  }
}

TEST_F(TermSubstitutionTreeTest, AgreesWithAScanWhileEntriesComeAndGo)
{
  Fixture fx(19);
  TermSubstitutionTree tree;
  Counts stored;
  unsigned nonEmpty = 0;
  unsigned queries = 0;
  for (unsigned round = 0; round < 8; round++) {
    // Each round leaves 130 more copies than it found, 250 added less 120 removed, so the tree
    // grows to 1040 copies over the eight rounds.
    for (unsigned i = 0; i < 250; i++) {
      add(stored, fx.randomEntry(), tree);
    }
    // removals of random stored entries, duplicates one copy at a time
    for (unsigned i = 0; i < 120 && !stored.empty(); i++) {
      auto it = stored.begin();
      // Picks among the distinct entries, so one with many copies is no likelier to be chosen than
      // one with a single copy.
      std::advance(it, fx.gen.pick(static_cast<unsigned>(stored.size())));
      drop(stored, it->first, tree);
    }
    for (unsigned n = 0; n < 60; n++, queries++) {
      TermList q = fx.query(n);
      for (Kind kind : {Kind::Unifications, Kind::Generalizations, Kind::Instances}) {
        Counts expected = scan(stored, kind, q);
        nonEmpty += expected.empty() ? 0 : 1;
        // Retrieval with and without substitutions must find the same entries with the same
        // counts.
        for (bool substitutions : {false, true}) {
          EXPECT_EQ(collect(run(tree, kind, q, substitutions), kind, q, substitutions), expected)
              << q.toString() << " kind " << static_cast<int>(kind) << (substitutions ? " with substitutions" : "");
        }
        if (kind == Kind::Generalizations) {
          EXPECT_EQ(tree.generalizationExists(q), !expected.empty()) << q.toString();
        }
      }
    }
  }
  // There are 480 queries of three kinds, 1440 comparisons in all. More than 720 must expect
  // something, or the agreement would rest largely on empty answers.
  EXPECT_GT(nonEmpty, queries * 3 / 2);
  while (!stored.empty()) {
    drop(stored, stored.begin()->first, tree);
  }
  EXPECT_TRUE(emptyTree(tree));
}

TEST_F(TermSubstitutionTreeTest, VariableEntriesComeFirstAndVariableQueriesSeeEveryEntry)
{
  TermSubstitutionTree tree;
  Literal* lit = TermText::literal("p(X0)");
  Clause* c = RandomTerms::clause({lit});
  TermList fa = TermText::term("f(a)");
  TermList gx = TermText::term("g(X1,b)");
  TermList a = TermText::term("a");
  // The expected lists below assume the symbol order a, f, g. If the numbering came out otherwise,
  // the test stops here instead of failing with a puzzling order.
  ASSERT_LT(fa.term()->functor(), gx.term()->functor());
  ASSERT_LT(a.term()->functor(), fa.term()->functor());
  // inserted out of symbol order
  tree.insert(gx, lit, c);
  tree.insert(TermList(3, false), lit, c);
  tree.insert(fa, lit, c);
  tree.insert(a, lit, c);
  tree.insert(TermList(1, false), lit, c);

  auto terms = [](ResultIt it) {
    std::vector<TermList> out;
    while (it.hasNext()) {
      out.push_back(it.next().term);
    }
    return out;
  };
  using V = std::vector<TermList>;
  const V variables{TermList(1, false), TermList(3, false)};
  // A variable query gives the terms in symbol order and then the variable entries by number,
  // although they were inserted as g, X3, f, a, X1. A term query, further down, gives the variable
  // entries first.
  V everything{a, fa, gx, TermList(1, false), TermList(3, false)};
  for (bool substitutions : {false, true}) {
    TermList x(7, false);
    EXPECT_EQ(terms(tree.getUnifications(x, substitutions)), everything);
    EXPECT_EQ(terms(tree.getUnificationsWithConstraints(x, substitutions)), everything);
    EXPECT_EQ(terms(tree.getInstances(x, substitutions)), everything);
    EXPECT_EQ(terms(tree.getGeneralizations(x, substitutions)), variables);
    EXPECT_EQ(terms(tree.getUnifications(fa, substitutions)), (V{TermList(1, false), TermList(3, false), fa}));
    EXPECT_EQ(terms(tree.getGeneralizations(a, substitutions)), (V{TermList(1, false), TermList(3, false), a}));
    // never an instance of a term
    EXPECT_EQ(terms(tree.getInstances(TermText::term("g(X0,X1)"), substitutions)), (V{gx}));
    // a symbol never stored: only the variable entries, no instance
    TermList h = TermText::term("h(a)");
    EXPECT_EQ(terms(tree.getUnifications(h, substitutions)), variables);
    EXPECT_EQ(terms(tree.getGeneralizations(h, substitutions)), variables);
    EXPECT_EQ(terms(tree.getInstances(h, substitutions)), V{});
  }
}

// A stored term is never more general than a variable, so f(X0,X0) does not answer X1. With
// f(a,X0) and f(X0,b) stored, the query f(c,b) fails on the first and must still reach the second.
TEST_F(TermSubstitutionTreeTest, GeneralizationExists)
{
  struct Case {
    std::vector<std::string> stored; // "X2" stores a variable
    std::string query;
    bool exists;
  };
  const std::vector<Case> cases = {
      {{}, "f(a)", false},
      {{}, "X0", false},
      {{"X2"}, "X0", true},
      {{"X2"}, "late(a)", true},
      {{"a"}, "a", true},            // a leaf root answers at once
      {{"a"}, "b", false},
      {{"f(X0,X0)"}, "f(a,b)", false},
      {{"f(X0,X0)"}, "f(b,b)", true},
      {{"f(X0,X0)"}, "X1", false},
      {{"f(a,X0)", "f(X0,b)"}, "f(c,c)", false},
      {{"f(a,X0)", "f(X0,b)"}, "f(c,b)", true},
  };
  for (const Case& k : cases) {
    TermSubstitutionTree tree;
    Literal* lit = TermText::literal("p");
    for (const std::string& s : k.stored) {
      tree.insert(TermText::term(s), lit, nullptr);
    }
    EXPECT_EQ(tree.generalizationExists(TermText::term(k.query)), k.exists) << k.query;
  }
}

// Three entries are stored: f(X0,a), the variable X0 and a. Each removal names something close to
// one of them and must throw without touching the tree. Removal goes by the exact term, so even
// f(X1,a), a mere renaming, is refused.
TEST_F(TermSubstitutionTreeTest, RefusedRemovalsChangeNothing)
{
  TermSubstitutionTree tree;
  Literal* lit = TermText::literal("p(X0)");
  Literal* other = TermText::literal("q(X0)");
  Clause* c = RandomTerms::clause({lit, other});
  TermList fxa = TermText::term("f(X0,a)");
  tree.insert(fxa, lit, c);
  tree.insert(TermList(0, false), lit, c);
  tree.insert(TermText::term("a"), lit, c);
  size_t capacity = tree.roots().capacity();
  TermList late;
  // Each round parses a new symbol, late0, late1 and so on, until one is numbered past the root
  // array. The emptiness test comes first because the fresh TermList has no term to ask.
  for (unsigned i = 0; late.isEmpty() || late.term()->functor() < capacity; i++) {
    late = TermText::term("late" + std::to_string(i) + "(a)");
  }

  struct Case {
    const char* what;
    TermList term;
    Literal* literal;
  };
  const std::vector<Case> cases = {
      {"a variable entry of another literal", TermList(0, false), other},
      {"another variable", TermList(2, false), lit},
      {"a term of another literal", fxa, other},
      {"a variant of a stored term", TermText::term("f(X1,a)"), lit},
      {"a term under a stored root", TermText::term("f(a,a)"), lit},
      {"a constant not stored", TermText::term("b"), lit},
      {"a symbol past the root array", late, lit},
      {"a special variable", TermList(0, true), lit},
  };
  for (const Case& k : cases) {
    EXPECT_THROW(tree.remove(k.term, k.literal, c), Lib::InvalidOperationException) << k.what;
    EXPECT_EQ(tree.roots().capacity(), capacity) << k.what;
    // A variable query sees all entries, so a count of 3 shows that nothing was lost.
    EXPECT_EQ(Lib::countIteratorElements(tree.getInstances(TermList(5, false), false)), 3u) << k.what;
    EXPECT_EQ(tree.variableEntryCount(), 1u) << k.what;
  }
  EXPECT_THROW(tree.insert(TermList(1, true), lit, c), Lib::InvalidOperationException);
  EXPECT_THROW(tree.getUnifications(TermList(1, true), false), Lib::InvalidOperationException);
}

TEST_F(TermSubstitutionTreeTest, RootsGrowOnlyOnInsertion)
{
  TermSubstitutionTree tree;
  Literal* lit = TermText::literal("p");
  size_t before = tree.roots().capacity();
  TermList late = TermText::term("late_symbol(X0)");
  // The test means something only if this symbol lies beyond the array, so that is made certain
  // first.
  ASSERT_GE(late.term()->functor(), before);
  for (Kind kind : {Kind::Unifications, Kind::Generalizations, Kind::Instances}) {
    // A query for a symbol past the end must answer with nothing, neither reading beyond the array
    // nor enlarging it.
    EXPECT_FALSE(run(tree, kind, late, true).hasNext());
  }
  EXPECT_FALSE(tree.getUnificationsWithConstraints(late, true).hasNext());
  EXPECT_FALSE(tree.generalizationExists(late));
  EXPECT_EQ(tree.roots().capacity(), before);
  tree.insert(late, lit, nullptr);
  EXPECT_GT(tree.roots().capacity(), late.term()->functor());
  EXPECT_EQ(Lib::countIteratorElements(tree.getUnifications(late, false)), 1u);
  tree.remove(late, lit, nullptr);
  // Removing the last entry clears the slot; the array itself keeps its new size, which makes this
  // index valid.
  EXPECT_EQ(tree.roots()[late.term()->functor()], nullptr);
  EXPECT_FALSE(tree.getUnifications(late, false).hasNext());
}

TEST_F(TermSubstitutionTreeTest, DuplicatesTakeOneRemovalEach)
{
  TermSubstitutionTree tree;
  Literal* lit = TermText::literal("p");
  // A variable, a constant and a compound term are stored in different ways, and each must count
  // its copies. The tree is empty again after each, so the next one starts afresh.
  for (TermList t : {TermList(4, false), TermText::term("a"), TermText::term("f(X0)")}) {
    tree.insert(t, lit, nullptr);
    tree.insert(t, lit, nullptr);
    EXPECT_EQ(Lib::countIteratorElements(tree.getUnifications(t, false)), 2u) << t.toString();
    tree.remove(t, lit, nullptr);
    EXPECT_EQ(Lib::countIteratorElements(tree.getUnifications(t, false)), 1u) << t.toString();
    tree.remove(t, lit, nullptr);
    EXPECT_TRUE(emptyTree(tree)) << t.toString();
  }
}

// The unifier shared by the results of the roads without a retrieval
// iterator: one unifier behind every result, rebound by each hasNext.
TEST_F(TermSubstitutionTreeTest, SharedUnifierFollowsTheIterator)
{
  TermSubstitutionTree tree;
  Literal* lit = TermText::literal("p");
  tree.insert(TermList(1, false), lit, nullptr);
  tree.insert(TermList(2, false), lit, nullptr);
  TermList q = TermText::term("f(a)");
  ResultIt it = tree.getUnifications(q, true);
  ASSERT_TRUE(it.hasNext());
  TermQueryResult first = it.next();
  EXPECT_EQ(first.substitution->applyToResult(TermList(1, false)), q);
  // This call undoes the bindings of the first result and makes those of the second.
  ASSERT_TRUE(it.hasNext());
  TermQueryResult second = it.next();
  // Each result has its own substitution object, but both lead to the same unifier underneath.
  EXPECT_NE(first.substitution, second.substitution);
  EXPECT_EQ(first.substitution->tryGetRobSubstitution(), second.substitution->tryGetRobSubstitution());
  // the first result's substitution now shows the second's bindings
  EXPECT_EQ(first.substitution->applyToResult(TermList(2, false)), q);
  EXPECT_NE(first.substitution->applyToResult(TermList(1, false)), q);
  // Running out also undoes the last bindings, which is why the second result no longer maps X2 to
  // the query afterwards.
  EXPECT_FALSE(it.hasNext());
  EXPECT_NE(second.substitution->applyToResult(TermList(2, false)), q);

  // left in the middle: the iterator lets its unifier go bound (the
  // sanitizer build sees a leak or a stale use)
  {
    ResultIt half = tree.getUnifications(q, true);
    ASSERT_TRUE(half.hasNext());
    EXPECT_EQ(half.next().substitution->applyToQuery(q), q);
  }
}

// What an instance result's substitution makes of query-side terms.
TEST_F(TermSubstitutionTreeTest, ApplyToBoundQuery)
{
  TermSubstitutionTree tree;
  Literal* lit = TermText::literal("p");
  TermList stored = TermText::term("f(g(X3,a),X5)");
  // This term and the third share the root symbol with the one under test and differ from it
  // within the arguments, so the bindings are read from a tree that branches there.
  tree.insert(TermText::term("f(b,b)"), lit, nullptr);
  tree.insert(stored, lit, nullptr);
  tree.insert(TermText::term("f(g(a,a),X1)"), lit, nullptr);
  struct Case {
    const char* what;
    TermList term;
    TermList image;
  };
  const std::vector<Case> cases = {
      {"a ground term", TermText::term("h(c,a)"), TermText::term("h(c,a)")},
      {"a variable bound to a stored subterm", TermList(0, false), TermText::term("g(X3,a)")},
      {"a variable bound to a stored variable", TermList(1, false), TermList(5, false)},
      {"a term over query variables", TermText::term("k(X1,X0)"), TermText::term("k(X5,g(X3,a))")},
      {"a special variable", TermList(2, true), TermList(2, true)},
  };
  // The query matches all three stored terms, and the loop picks out the one under test. There X0
  // stands for g(X3,a) and X1 for X5, so k(X1,X0) becomes k(X5,g(X3,a)).
  ResultIt it = tree.getInstances(TermText::term("f(X0,X1)"), true);
  bool seen = false;
  while (it.hasNext()) {
    TermQueryResult r = it.next();
    if (r.term != stored) {
      continue;
    }
    seen = true;
    for (const Case& k : cases) {
      EXPECT_EQ(r.substitution->applyToBoundQuery(k.term), k.image) << k.what;
    }
  }
  // Without this check, the test would pass silently if the stored term were not returned at all.
  EXPECT_TRUE(seen);
}

// Clashes pass as constraints once unification_with_abstraction is on, a
// setting read once per process: hence the fresh process.
TEST_F(TermSubstitutionTreeTest, ConstraintsOnlyAddResultsThatHoldUnderThem)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    Fixture fx(5);
    TermSubstitutionTree tree(true);
    Counts stored;
    for (unsigned i = 0; i < 900; i++) {
      add(stored, fx.randomEntry(), tree);
    }
    unsigned extras = 0;
    for (unsigned n = 0; n < 300; n++) {
      TermList q = fx.query(n);
      Counts plain = scan(stored, Kind::Unifications, q);
      // On the same tree, the plain query must still return true unifiers only, even with the
      // option on.
      EXPECT_EQ(collect(tree.getUnifications(q, true), Kind::Unifications, q, true), plain) << q.toString();
      Counts withConstraints;
      ResultIt it = tree.getUnificationsWithConstraints(q, true);
      while (it.hasNext()) {
        TermQueryResult r = it.next();
        withConstraints[entryOf(r)]++;
        // A clash may be passed on only below the root: f(a) and f(b) can meet under the
        // constraint that a equals b, but f(a) and g(b) cannot.
        if (q.isTerm() && r.term.isTerm()) {
          EXPECT_EQ(r.term.term()->functor(), q.term()->functor()) << q.toString() << " gave " << r.term.toString();
        }
        if (!r.constraints || r.constraints->isEmpty()) {
          EXPECT_TRUE(accepts(Kind::Unifications, q, r.term)) << q.toString() << " with " << r.term.toString();
          continue;
        }
        extras++;
        EXPECT_TRUE(q.isTerm() && q.term()->arity() > 0) << "constraints from a root leaf or a variable query";
        // the two images agree wherever no constraint pair stands between
        // them
        std::vector<std::pair<TermList, TermList>> pairs;
        // Each constraint holds two terms with their banks. Both are taken through the
        // substitution so that they can be compared with the images of query and result.
        for (const auto& c : *r.constraints) {
          pairs.emplace_back(r.substitution->applyTo(c.first.first, c.first.second),
                             r.substitution->applyTo(c.second.first, c.second.second));
        }
        std::vector<std::pair<TermList, TermList>> todo{
            {r.substitution->applyToQuery(q), r.substitution->applyToResult(r.term)}};
        // Walks down both images together. For f(a,c) against f(b,c), the roots agree, the pair c
        // and c is equal, and a against b must be one of the constraint pairs.
        while (!todo.empty()) {
          TermList s = todo.back().first, t = todo.back().second;
          todo.pop_back();
          if (s == t) {
            continue;
          }
          if (s.isTerm() && t.isTerm() && s.term()->functor() == t.term()->functor()) {
            for (unsigned i = 0; i < s.term()->arity(); i++) {
              todo.emplace_back(*s.term()->nthArgument(i), *t.term()->nthArgument(i));
            }
            continue;
          }
          bool covered = std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) {
            // Either side of a constraint may come from the query, so both directions count.
            return (p.first == s && p.second == t) || (p.first == t && p.second == s);
          });
          EXPECT_TRUE(covered) << q.toString() << " with " << r.term.toString() << ": " << s.toString() << " against "
                               << t.toString();
        }
      }
      for (const auto& [e, k] : plain) {
        // Constraints may add results but not lose one. A missing entry is created here with count
        // 0 and so fails the comparison.
        EXPECT_GE(withConstraints[e], k) << q.toString();
      }
    }
    // Makes sure that constrained results did turn up; otherwise the checks above would hold
    // without having been put to use.
    EXPECT_GT(extras, 20u);
  });
}

} // namespace
