/*
 * Tests a code tree that stores terms and reports the stored terms that generalize a query. Long
 * random runs apply each insertion and removal to both the index and a plain vector, then compare
 * the index's answers with those of a textbook matcher run over that vector. Other tests fix
 * single answers and errors, or look into the tree itself: the entry point's chain of
 * alternatives, its compression into a search structure, and the blocks that removal frees or
 * keeps. The last group also measures allocator use over repeated cycles. Removal needs the same
 * term, literal and clause that were inserted.
 */
#include "Indexing/CodeTreeTIS.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Indexing/TermCodeTree.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/MatchingOracle.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::CodeTree;
using Indexing::CodeTreeTIS;
using Indexing::TermCodeTree;
using Indexing::TermQueryResult;
using TestSupport::L;
using TestSupport::T;

namespace {

class CodeTreeTermTest : public TestSupport::FreshSignature {
protected:
  // One stored entry. Equality takes all three fields, so the same term stored for two literals
  // counts as two entries, and losing one of them shows up in a comparison.
  struct Stored {
    TermList term;
    Literal* literal;
    Clause* clause;
    bool operator==(const Stored& o) const
    {
      return term == o.term && literal == o.literal && clause == o.clause;
    }
  };

  // The query results as (term, literal, clause), each result's substitution
  // checked on the spot: it must turn the stored term into the query.
  static std::vector<Stored> generalizations(CodeTreeTIS& tis, TermList query, bool withSubst = true)
  {
    std::vector<Stored> out;
    auto it = tis.getGeneralizations(query, withSubst);
    while (it.hasNext()) {
      TermQueryResult r = it.next();
      // Without withSubst the result's substitution is not touched; only the entry itself is
      // collected.
      if (withSubst) {
        EXPECT_EQ(r.substitution->applyToBoundResult(r.term), query)
            << r.term.toString() << " against " << query.toString();
      }
      out.push_back({r.term, r.literal, r.clause});
    }
    return out;
  }

  static bool generalizes(TermList stored, TermList query)
  {
    // A new substitution for each call keeps the bindings of one stored term from affecting the
    // match of the next.
    TestSupport::Substitution sub;
    return TestSupport::textbookMatch(stored, query, sub);
  }

  static std::vector<Stored> bruteForce(const std::vector<Stored>& stored, TermList query)
  {
    std::vector<Stored> out;
    for (const Stored& s : stored) {
      if (generalizes(s.term, query)) {
        out.push_back(s);
      }
    }
    return out;
  }

  // Equal as multisets.
  static bool sameEntries(std::vector<Stored> a, std::vector<Stored> b)
  {
    // With equal sizes, finding a partner in b for each element of a is enough; nothing can be
    // left over in b.
    if (a.size() != b.size()) {
      return false;
    }
    for (const Stored& x : a) {
      bool found = false;
      for (size_t i = 0; i < b.size(); i++) {
        if (b[i] == x) {
          // A matched entry is taken out of the local copy so that it serves once. With a = {x, x}
          // and b = {x, y}, the first x uses up the only x in b, the second finds none, and the
          // answer is false.
          b.erase(b.begin() + static_cast<long>(i));
          found = true;
          break;
        }
      }
      if (!found) {
        return false;
      }
    }
    return true;
  }

  // Every variable of t replaced by a random term, consistently.
  class RandomInstance {
  public:
    explicit RandomInstance(TestSupport::RandomTerms& rt) : _rt(rt) {}
    TermList apply(unsigned var)
    {
      // The image chosen at a variable's first occurrence is reused at later ones. Otherwise
      // f(X0,X0) could become f(a,b), which is not an instance of it.
      auto found = _map.find(var);
      if (found != _map.end()) {
        return found->second;
      }
      // The sort is derived from the variable's number, so the image has the sort of the variable
      // it replaces.
      TermList img = _rt.chance(30) ? _rt.variable(TestSupport::RandomTerms::variableSortIndex(var))
                                    : _rt.term(TestSupport::RandomTerms::variableSortIndex(var), 2);
      _map.emplace(var, img);
      return img;
    }

  private:
    TestSupport::RandomTerms& _rt;
    std::map<unsigned, TermList> _map;
  };

  static TermList instanceOf(TestSupport::RandomTerms& rt, TermList t)
  {
    // The map lives for one call, so two queries made from the same stored term can differ.
    RandomInstance ri(rt);
    return SubstHelper::apply(t, ri);
  }

  static std::string show(const std::vector<Stored>& v)
  {
    std::ostringstream out;
    for (const Stored& s : v) {
      out << s.term.toString() << " ";
    }
    return out.str();
  }
};

// The vector model mirrors the index step by step. Each seed ends by removing what is left, which
// must leave the tree empty.
TEST_F(CodeTreeTermTest, RandomInsertionsAndRemovalsAgreeWithBruteForce)
{
  for (uint32_t seed = 1; seed <= 6; seed++) {
    // many symbols of each arity, so that branching points pass six functors
    TestSupport::RandomTerms rt(seed, 8, 3);
    rt.shape().variablesPerSort = 2;
    std::vector<Literal*> lits = rt.literals(4, 1);
    std::vector<Clause*> clauses = {rt.clause(1, 1), rt.clause(2, 1)};
    CodeTreeTIS tis;
    std::vector<Stored> model;
    bool sawStructure = false;
    for (unsigned step = 0; step < 1500; step++) {
      // Below the limit insertions outweigh removals and the tree grows; above 200 entries the
      // odds turn, so it shrinks and grows again instead of only getting larger. An empty model
      // always inserts.
      bool remove = !model.empty() && rt.chance(model.size() > 200 ? 60 : 35);
      if (remove) {
        size_t i = rt.pick(static_cast<unsigned>(model.size()));
        // The index goes first because its arguments are read from the model entry that the next
        // line erases.
        tis.remove(model[i].term, model[i].literal, model[i].clause);
        model.erase(model.begin() + static_cast<long>(i));
      } else {
        Stored s;
        if (!model.empty() && rt.chance(15)) {
          // the same term again, for another literal or clause
          s.term = model[rt.pick(static_cast<unsigned>(model.size()))].term;
        } else if (rt.chance(5)) {
          s.term = rt.variable(rt.pick(2));
        } else {
          s.term = rt.anyTerm(3);
        }
        s.literal = lits[rt.pick(static_cast<unsigned>(lits.size()))];
        s.clause = clauses[rt.pick(2)];
        tis.insert(s.term, s.literal, s.clause);
        model.push_back(s);
      }
      // A removal may just have emptied the tree, so the entry point is read only when there is
      // one.
      CodeTree::CodeOp* alt = tis.tree.isEmpty() ? nullptr : tis.tree.getEntryPoint()->alternative();
      // Noted at each step, before the early continue, because a later removal can destroy the
      // structure again. The check at the end of the seed proves that the run really went through
      // compressed code.
      sawStructure = sawStructure || (alt && alt->isSearchStruct());
      // Inserting and removing happen at each step, querying at every tenth: 150 rounds of four
      // queries for each seed.
      if (step % 10 != 0) {
        continue;
      }
      for (unsigned q = 0; q < 4; q++) {
        // Queries 0 and 1 are instances of a stored term, so they must have at least one answer; 2
        // and 3 are random and may have none. Even numbers ask for substitutions and odd ones do
        // not, so both kinds run both ways.
        TermList query = !model.empty() && q < 2 ? instanceOf(rt, model[rt.pick(static_cast<unsigned>(model.size()))].term)
                                                 : rt.anyTerm(3);
        std::vector<Stored> want = bruteForce(model, query);
        std::vector<Stored> got = generalizations(tis, query, q % 2 == 0);
        // Compared without regard to order, since the brute-force list follows the model and not
        // the tree.
        ASSERT_TRUE(sameEntries(got, want))
            << "seed " << seed << " step " << step << " query " << query.toString() << "\n got " << show(got)
            << "\nwant " << show(want);
        ASSERT_EQ(tis.generalizationExists(query), !want.empty()) << query.toString();
      }
    }
    while (!model.empty()) {
      tis.remove(model.back().term, model.back().literal, model.back().clause);
      model.pop_back();
    }
    EXPECT_TRUE(tis.tree.isEmpty()) << "seed " << seed;
    EXPECT_TRUE(sawStructure) << "seed " << seed;
  }
}

TEST_F(CodeTreeTermTest, QueryCases)
{
  Literal* l1 = L("p(a)");
  Literal* l2 = L("p(b)");
  // Each row gets an index of its own. Here the order of the results counts, unlike in the random
  // test.
  struct Row {
    const char* what;
    std::vector<const char*> stored;
    const char* query;
    std::vector<const char*> want; // stored terms, in the order reported
  };
  std::vector<Row> rows = {
      {"a stored variable generalizes a term", {"X0"}, "f(a,b)", {"X0"}},
      {"a stored variable generalizes a variable", {"X0"}, "X5", {"X0"}},
      {"a query variable only by stored variables", {"f(X0)", "a", "X1"}, "X3", {"X1"}},
      {"a repeated variable needs equal subterms", {"f(X0,X0)"}, "f(a,a)", {"f(X0,X0)"}},
      {"a repeated variable with different subterms", {"f(X0,X0)"}, "f(a,b)", {}},
      {"a stored symbol never matches a query variable", {"f(a,X0)"}, "f(X1,X0)", {}},
      {"a stored variable binds whole subterms", {"f(X0,g(X1))"}, "f(g(a),g(g(b)))", {"f(X0,g(X1))"}},
      {"a variant is a generalization", {"f(X1,X2)"}, "f(X2,X1)", {"f(X1,X2)"}},
  };
  for (const Row& r : rows) {
    CodeTreeTIS tis;
    for (const char* s : r.stored) {
      tis.insert(T(s), l1, nullptr);
    }
    std::vector<Stored> got = generalizations(tis, T(r.query));
    // Both sides are compared as text. The expected terms also go through the parser and toString,
    // so differences in spelling cannot fail a row.
    std::vector<std::string> terms;
    for (const Stored& s : got) {
      terms.push_back(s.term.toString().c_str());
    }
    std::vector<std::string> want;
    for (const char* w : r.want) {
      want.push_back(T(w).toString().c_str());
    }
    EXPECT_EQ(terms, want) << r.what;
    EXPECT_EQ(tis.generalizationExists(T(r.query)), !r.want.empty()) << r.what;
  }

  // two copies of one term: two results, the earlier first; removing one
  // leaves the other
  CodeTreeTIS tis;
  tis.insert(T("f(X0)"), l1, nullptr);
  tis.insert(T("f(X0)"), l2, nullptr);
  std::vector<Stored> got = generalizations(tis, T("f(a)"));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].literal, l1);
  EXPECT_EQ(got[1].literal, l2);
  tis.remove(T("f(X0)"), l1, nullptr);
  got = generalizations(tis, T("f(a)"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].literal, l2);
}

// Storing f(X0,X1) and asking for f(a,h(b)) binds X0 to a and X1 to h(b). The other side of the
// equation, g(X1,X0), must then become g(h(b),a).
TEST_F(CodeTreeTermTest, TheSubstitutionInstantiatesTheOtherSide)
{
  CodeTreeTIS tis;
  Literal* eq = L("f(X0,X1) = g(X1,X0)");
  tis.insert(T("f(X0,X1)"), eq, nullptr);
  auto it = tis.getGeneralizations(T("f(a,h(b))"), true);
  ASSERT_TRUE(it.hasNext());
  ASSERT_TRUE(it.hasNext()); // asking twice does not advance
  TermQueryResult r = it.next();
  EXPECT_EQ(r.substitution->applyToBoundResult(T("g(X1,X0)")), T("g(h(b),a)"));
  // This term passes through unchanged although nothing was bound for the number 3, whereas an
  // ordinary variable without a binding, as X7 below, raises an exception.
  EXPECT_EQ(r.substitution->applyToBoundResult(TermList(3, true)), TermList(3, true));
  EXPECT_TRUE(r.substitution->isIdentityOnQueryWhenResultBound());
  EXPECT_THROW(r.substitution->applyToBoundResult(T("k(X7)")), Lib::InvalidOperationException);
  // The query is left as it is by such a match, as the identity check above states, and applying
  // the substitution to that side is not implemented.
  EXPECT_THROW(r.substitution->applyToQuery(T("a")), Lib::NotImplementedException);
  EXPECT_FALSE(it.hasNext());
  EXPECT_FALSE(it.hasNext());
}

TEST_F(CodeTreeTermTest, AnEmptyStructureAndTheQueriesItDoesNotAnswer)
{
  CodeTreeTIS tis;
  auto it = tis.getGeneralizations(T("a"), true);
  EXPECT_FALSE(it.hasNext());
  EXPECT_FALSE(tis.generalizationExists(T("a")));
  // Only generalizations are answered; the other retrievals raise at the call, before any iterator
  // is used.
  EXPECT_THROW(tis.getUnifications(T("a"), true), Lib::NotImplementedException);
  EXPECT_THROW(tis.getUnificationsWithConstraints(T("a"), true), Lib::NotImplementedException);
  EXPECT_THROW(tis.getInstances(T("a"), true), Lib::NotImplementedException);
}

TEST_F(CodeTreeTermTest, RemovingAnEntryThatIsNotStoredRaisesAndChangesNothing)
{
  Literal* l1 = L("p(a)");
  Literal* l2 = L("p(b)");
  CodeTreeTIS tis;
  // Removal from an empty tree must raise too, not only a failed search in a filled one.
  EXPECT_THROW(tis.remove(T("f(X0)"), l1, nullptr), Lib::InvalidOperationException);
  tis.insert(T("f(X0)"), l1, nullptr);
  tis.insert(T("g(a)"), l1, nullptr);
  struct Row {
    const char* what;
    const char* term;
    Literal* lit;
  };
  // The rows fail for different reasons: the first has the stored term but another literal, the
  // second differs from it only in the variable's number, the third is matched by it without being
  // equal. After each failure f(a) is still found through f(X0), and g(a) through itself.
  for (const Row& r : std::vector<Row>{{"another literal", "f(X0)", l2},
                                       {"another term of the same shape", "f(X1)", l1},
                                       {"an instance", "f(a)", l1},
                                       {"a term never stored", "h(a)", l1}}) {
    EXPECT_THROW(tis.remove(T(r.term), r.lit, nullptr), Lib::InvalidOperationException) << r.what;
    EXPECT_EQ(generalizations(tis, T("f(a)")).size(), 1u) << r.what;
    EXPECT_EQ(generalizations(tis, T("g(a)")).size(), 1u) << r.what;
  }
}

// Constants c0, c1, ... stored under one branching point: the entry's
// first check and its chain of alternatives.
class CodeTreeSearchStructTest : public CodeTreeTermTest {
protected:
  static TermList constant(unsigned i) { return T("c" + std::to_string(i)); }
  // Counts the alternatives only, without the entry's own first check, so seven constants give
  // six. The entry point is used unchecked here and in the next helper; call both on a filled
  // tree.
  static unsigned chainLength(CodeTree& tree)
  {
    unsigned n = 0;
    for (CodeTree::CodeOp* op = tree.getEntryPoint()->alternative(); op; op = op->alternative()) {
      n++;
    }
    return n;
  }
  static bool searchStructAtEntry(CodeTree& tree)
  {
    CodeTree::CodeOp* alt = tree.getEntryPoint()->alternative();
    return alt && alt->isSearchStruct();
  }
};

TEST_F(CodeTreeSearchStructTest, TheSixthFunctorAlternativeIsCompressedWhenAMergeStepsOntoIt)
{
  Literal* l = L("p(a)");
  CodeTreeTIS tis;
  // c0 becomes the entry's first check, and c1 to c6 are chained to it as alternatives.
  for (unsigned i = 0; i < 7; i++) {
    tis.insert(constant(i), l, nullptr);
  }
  // a first check and six alternatives, never compressed yet
  EXPECT_EQ(chainLength(tis.tree), 6u);
  EXPECT_FALSE(searchStructAtEntry(tis.tree));
  // the next merge steps onto the sixth and compresses
  tis.insert(constant(7), l, nullptr);
  ASSERT_TRUE(searchStructAtEntry(tis.tree));
  // The cast relies on the assertion just above, which stops the test when the alternative is no
  // search structure.
  auto* ss = static_cast<CodeTree::FnSearchStruct*>(tis.tree.getEntryPoint()->alternative()->getSearchStruct());
  // The six keys are the former chain. c0 stays outside as the entry's check, and c7 came with the
  // merge that caused the compression.
  EXPECT_EQ(ss->count, 6u);
  // The keys must ascend strictly, because lookup bisects them.
  for (size_t i = 1; i < ss->count; i++) {
    EXPECT_LT(ss->keys[i - 1], ss->keys[i]);
  }
  // a variable and other shapes after the structure still work, and every
  // key, even one below all keys, lands where its code is
  tis.insert(TermList(0, false), l, nullptr);
  tis.insert(T("f(c1)"), l, nullptr);
  // Two answers each: the constant itself and the stored variable, which generalizes everything.
  // For the same reason f(c2) and c99, which were never stored, get one answer below.
  for (unsigned i = 0; i < 8; i++) {
    EXPECT_EQ(generalizations(tis, constant(i)).size(), 2u) << i;
  }
  EXPECT_EQ(generalizations(tis, T("f(c1)")).size(), 2u);
  EXPECT_EQ(generalizations(tis, T("f(c2)")).size(), 1u);
  EXPECT_EQ(generalizations(tis, T("c99")).size(), 1u);
  // removing everything under the structure destroys it
  tis.remove(TermList(0, false), l, nullptr);
  tis.remove(T("f(c1)"), l, nullptr);
  // The decrement happens in the condition, so the body sees 7 down to 1 and c0 is left stored.
  for (unsigned i = 8; i-- > 1;) {
    tis.remove(constant(i), l, nullptr);
  }
  EXPECT_FALSE(searchStructAtEntry(tis.tree));
  EXPECT_EQ(generalizations(tis, constant(0)).size(), 1u);
  tis.remove(constant(0), l, nullptr);
  EXPECT_TRUE(tis.tree.isEmpty());
}

TEST_F(CodeTreeSearchStructTest, KeysOutsideTheStructureAndCodeHungBelowATarget)
{
  Literal* l = L("p(a)");
  // functors made in order, so their numbers ascend: lo below, hi above
  TermList lo = T("c0");
  std::vector<TermList> mids;
  for (unsigned i = 1; i <= 8; i++) {
    mids.push_back(constant(i));
  }
  TermList hi = T("c9");
  CodeTreeTIS tis;
  // This constant takes the entry's own check, so that all the others have to go through the
  // alternatives.
  tis.insert(T("first"), l, nullptr);
  for (TermList m : mids) {
    tis.insert(m, l, nullptr);
  }
  ASSERT_TRUE(searchStructAtEntry(tis.tree));
  // stored after the structure: hung below the target bisection lands on
  tis.insert(lo, l, nullptr);
  tis.insert(hi, l, nullptr);
  // One key from outside each end of the structure, and the first and last of those stored before
  // it was checked.
  for (TermList q : {lo, hi, mids[0], mids[7]}) {
    EXPECT_EQ(generalizations(tis, q).size(), 1u) << q.toString();
  }
  // An unknown constant must find nothing, even if the search ends at some key's code.
  EXPECT_TRUE(generalizations(tis, T("nowhere")).empty());
}

TEST_F(CodeTreeSearchStructTest, TheEntryBlockStaysWhenItsAlternativeIsAStructure)
{
  Literal* l = L("p(a)");
  CodeTreeTIS tis;
  for (unsigned i = 0; i < 8; i++) {
    tis.insert(constant(i), l, nullptr);
  }
  ASSERT_TRUE(searchStructAtEntry(tis.tree));
  // Kept for comparison: the structure hangs from this block, so freeing it with its first item
  // would lose c1 to c7.
  CodeTree::CodeBlock* entry = tis.tree.entryBlock;
  tis.remove(constant(0), l, nullptr); // the entry's own item
  EXPECT_EQ(tis.tree.entryBlock, entry);
  // The first instruction now always fails, which sends matching straight on to the alternative.
  EXPECT_TRUE(tis.tree.getEntryPoint()->isFail());
  EXPECT_TRUE(generalizations(tis, constant(0)).empty());
  for (unsigned i = 1; i < 8; i++) {
    EXPECT_EQ(generalizations(tis, constant(i)).size(), 1u) << i;
  }
  tis.insert(constant(0), l, nullptr);
  EXPECT_EQ(generalizations(tis, constant(0)).size(), 1u);
}

// Ground-term checks are not produced by the compiler; code holding them is
// merged, compressed, matched and removed all the same.
TEST_F(CodeTreeSearchStructTest, TheFourthGroundTermAlternativeIsCompressed)
{
  // The tree is filled by hand here, since storing through the index would compile the terms and
  // yield no such checks.
  TermCodeTree tree;
  std::vector<TermList> terms;
  std::vector<TermCodeTree::TermInfo*> infos;
  for (unsigned i = 0; i < 7; i++) {
    terms.push_back(T("g(c" + std::to_string(i) + ")"));
  }
  CodeTree::CodeStack code;
  for (unsigned i = 0; i < terms.size(); i++) {
    // The pointers are kept because matching must return the very same entry and removal is given
    // that entry.
    infos.push_back(new TermCodeTree::TermInfo(terms[i], nullptr, nullptr));
    // An item's whole code is one check and one success. The loop does not clear the stack between
    // rounds, so it relies on incorporate to empty it.
    code.push(CodeTree::CodeOp::getGroundTermCheck(terms[i].term()));
    code.push(CodeTree::CodeOp::getSuccess(infos.back()));
    tree.incorporate(code);
    // Round 0 has no alternative at all. Rounds 1 to 4 add four, still as a chain, and round 5 is
    // the first merge that steps onto the fourth, hence the bound of 5.
    CodeTree::CodeOp* alt = tree.getEntryPoint()->alternative();
    bool compressed = alt && alt->isSearchStruct();
    // first + 3 alternatives stay a chain; the merge onto the fourth compresses
    EXPECT_EQ(compressed, i >= 5) << i;
  }
  for (unsigned i = 0; i < terms.size(); i++) {
    TermCodeTree::TermMatcher m;
    // Each init is paired with a deinit. A second next must return null, since a ground term
    // matches only its own check.
    m.init(&tree, terms[i]);
    TermCodeTree::TermInfo* found = m.next();
    EXPECT_EQ(found, infos[i]) << i;
    EXPECT_EQ(m.next(), nullptr);
    m.deinit();
  }
  for (unsigned i = 0; i < terms.size(); i++) {
    tree.remove(*infos[i]);
  }
  EXPECT_TRUE(tree.isEmpty());
}

} // namespace

namespace {

// The allocator's pages are not seen by a leak checker: a leak shows as
// memory that keeps growing over cycles that store and remove everything.
TEST_F(CodeTreeTermTest, StoringAndRemovingEverythingGivesTheMemoryBack)
{
  TestSupport::RandomTerms rt(9, 8, 3);
  std::vector<TermList> terms;
  for (unsigned i = 0; i < 3000; i++) {
    // Every fiftieth term is the same variable, 60 copies in all, so the cycles also cover many
    // entries that share all their code.
    terms.push_back(i % 50 == 0 ? rt.variable(0) : rt.anyTerm(3));
  }
  Literal* l = L("p(a)");
  auto cycle = [&](unsigned round) {
    CodeTreeTIS tis;
    for (TermList t : terms) {
      tis.insert(t, l, nullptr);
    }
    // Some queries are run as well, so that memory taken by matching is part of the measurement.
    for (unsigned i = 0; i < 50; i++) {
      generalizations(tis, terms[i]);
    }
    std::vector<TermList> order = terms;
    // Seeding with the round number makes each removal order repeatable, yet different from cycle
    // to cycle.
    std::shuffle(order.begin(), order.end(), std::mt19937(round));
    for (TermList t : order) {
      tis.remove(t, l, nullptr);
    }
    EXPECT_TRUE(tis.tree.isEmpty());
  };
  // The first three cycles let lasting allocations settle. The level is taken after them, and the
  // 37 cycles that follow must end at exactly the same one.
  for (unsigned r = 0; r < 3; r++) {
    cycle(r);
  }
  size_t used = Lib::Allocator::getUsedMemory();
  for (unsigned r = 3; r < 40; r++) {
    cycle(r);
  }
  EXPECT_EQ(Lib::Allocator::getUsedMemory(), used);
}

} // namespace

namespace {

// What removal frees and what it only cuts off, for items sharing a prefix.
TEST_F(CodeTreeTermTest, RemovalFreesTailsAndCutsSharedCode)
{
  Literal* l = L("p(a)");
  Literal* l2 = L("p(b)");
  TermList fa = T("f(a)");
  TermList fb = T("f(b)");
  {
    // the second item's tail block goes, and the link to it with it
    CodeTreeTIS tis;
    tis.insert(fa, l, nullptr);
    tis.insert(fb, l, nullptr);
    // The code of f(a) is three instructions: the check of f, the check of a, and success. f(b)
    // shares the first and branches off at the second, which is why the link is looked for at
    // offset 1.
    CodeTree::CodeOp* aCheck = tis.tree.getEntryPoint() + 1;
    ASSERT_NE(aCheck->alternative(), nullptr);
    tis.remove(fb, l, nullptr);
    EXPECT_EQ(aCheck->alternative(), nullptr);
    EXPECT_EQ(generalizations(tis, fa).size(), 1u);
  }
  {
    // removing the first cuts its code at the branching point and frees
    // nothing; the second stays findable
    CodeTreeTIS tis;
    tis.insert(fa, l, nullptr);
    tis.insert(fb, l, nullptr);
    // The block has to survive, since f(b) still starts with its check of f; only the instruction
    // at offset 1 is turned into a failure.
    CodeTree::CodeBlock* entry = tis.tree.entryBlock;
    tis.remove(fa, l, nullptr);
    EXPECT_EQ(tis.tree.entryBlock, entry);
    EXPECT_TRUE((tis.tree.getEntryPoint() + 1)->isFail());
    EXPECT_TRUE(generalizations(tis, fa).empty());
    EXPECT_EQ(generalizations(tis, fb).size(), 1u);
    tis.remove(fb, l, nullptr);
    EXPECT_TRUE(tis.tree.isEmpty());
  }
  {
    // two copies: the later one's success block hangs below the first
    // success and goes when the later copy is removed
    CodeTreeTIS tis;
    tis.insert(fa, l, nullptr);
    tis.insert(fa, l2, nullptr);
    CodeTree::CodeOp* success = tis.tree.getEntryPoint() + 2;
    ASSERT_TRUE(success->isSuccess());
    ASSERT_NE(success->alternative(), nullptr);
    // A second copy shares every check with the first, so its own block holds nothing but the
    // success instruction.
    EXPECT_EQ(CodeTree::firstOpToCodeBlock(success->alternative())->length, 1u);
    tis.remove(fa, l2, nullptr);
    EXPECT_EQ(success->alternative(), nullptr);
    EXPECT_EQ(generalizations(tis, fa).size(), 1u);
  }
}

} // namespace
