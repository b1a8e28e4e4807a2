/*
 * Checks a clause code tree by storing clauses, asking it which of them subsume or resolve with a
 * query clause, and comparing the answers with a naive oracle or with fixed expectations. Clauses
 * come from literal texts or a random generator; a matcher set up on the tree then hands back
 * stored clauses one at a time, with -1 for subsumption or the position of the query literal that
 * is resolved away. Other tests look at the time stamp, the per-literal records and the shape of
 * the blocks directly. The memory tests run some cycles first and then require further cycles to
 * leave the used memory unchanged.
 */
#include "Indexing/ClauseCodeTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubsumptionOracle.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::ClauseCodeTree;
using Indexing::CodeTree;
using TestSupport::L;
using Oracle = TestSupport::SubsumptionOracle;

namespace {

class CodeTreeClauseTest : public TestSupport::FreshSignature {
protected:
  static Clause* clause(const std::vector<Literal*>& lits) { return TestSupport::RandomTerms::clause(lits); }
  static Clause* parsed(const std::vector<const char*>& texts)
  {
    std::vector<Literal*> lits;
    for (const char* t : texts) {
      lits.push_back(L(t));
    }
    return clause(lits);
  }

  // Every stored clause the query reports, with its resolved literal; a
  // clause reported twice fails the test.
  static std::map<Clause*, int> query(ClauseCodeTree& tree, Clause* q, bool resolution)
  {
    std::map<Clause*, int> out;
    // An empty tree is answered here, so init below runs on a tree that holds at least one clause.
    if (tree.isEmpty()) {
      return out;
    }
    ClauseCodeTree::ClauseMatcher cm;
    cm.init(&tree, q, resolution);
    // next fills this in through a reference with each clause it returns, and a null clause ends
    // the loop.
    int resolved;
    while (Clause* c = cm.next(resolved)) {
      // emplace refuses a key that is already present, so a second report of the same clause shows
      // as false, and the first literal stays in the map.
      EXPECT_TRUE(out.emplace(c, resolved).second) << "reported twice: " << c->toString();
      if (!resolution) {
        EXPECT_EQ(resolved, -1);
      }
    }
    cm.deinit();
    return out;
  }
};

TEST_F(CodeTreeClauseTest, RandomSetsAgreeWithTheNaiveTest)
{
  // The seed goes into the failure messages, so a failing run can be repeated on its own.
  for (uint32_t seed = 1; seed <= 8; seed++) {
    TestSupport::RandomTerms rt(seed, 2, 1);
    rt.shape().variablesPerSort = 2;
    rt.shape().equalityPercent = 35;
    ClauseCodeTree tree;
    std::vector<Clause*> stored;
    for (unsigned step = 0; step < 400; step++) {
      // Up to 60 stored clauses insertion is likelier (70 against 30), above that removal is (55
      // against 45). The set therefore tends to grow at first and then to hover around 60, with
      // both operations mixed throughout.
      if (!stored.empty() && rt.chance(stored.size() > 60 ? 55 : 30)) {
        size_t i = rt.pick(static_cast<unsigned>(stored.size()));
        tree.remove(stored[i]);
        // Must drop the same clause that the tree just lost, because stored is what the oracle is
        // asked about below.
        stored.erase(stored.begin() + static_cast<long>(i));
      } else {
        // pick(n) stays below n, as its use as an index above shows. Lengths are thus 0 now and
        // then, otherwise 1 to 2 or 1 to 5, which favours the short clauses that have a better
        // chance of subsuming something.
        unsigned len = rt.chance(3) ? 0 : 1 + rt.pick(rt.chance(50) ? 2 : 5);
        Clause* c = rt.clause(len, 1, rt.chance(15));
        tree.insert(c);
        stored.push_back(c);
      }
      // Queries run on steps 0, 4, 8 and so on, which lets several changes pile up between checks
      // and limits the number of slow oracle calls.
      if (step % 4 != 0) {
        continue;
      }
      for (unsigned k = 0; k < 3; k++) {
        Clause* q = Oracle::randomQuery(rt, stored, k);
        for (bool resolution : {false, true}) {
          std::map<Clause*, int> got = query(tree, q, resolution);
          for (Clause* s : stored) {
            bool sub = Oracle::subsumes(s, q);
            bool res = false;
            // With resolution off the loop body does not run, res stays false, and plain
            // subsumption alone is expected.
            for (unsigned pos = 0; resolution && pos < q->length(); pos++) {
              res = res || Oracle::resolves(s, q, pos);
            }
            auto found = got.find(s);
            std::string ctx = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " stored " +
                              s->toString().c_str() + " query " + q->toString().c_str() +
                              (resolution ? " with resolution" : "");
            // Compares both ways: a stored clause that should be reported and is missing fails,
            // and so does one reported without grounds.
            ASSERT_EQ(found != got.end(), sub || res) << ctx;
            if (found == got.end()) {
              continue;
            }
            // When a clause both subsumes and resolves, either answer is accepted, as long as the
            // oracle confirms the one that was given. A number other than -1 has to be right for
            // that very literal, not just for some literal.
            if (found->second == -1) {
              EXPECT_TRUE(sub) << ctx;
            } else {
              EXPECT_TRUE(Oracle::resolves(s, q, static_cast<unsigned>(found->second))) << ctx << " on " << found->second;
            }
          }
        }
      }
    }
    // Whatever is left is removed through the tree as well, so isEmpty also shows that random
    // insertions and removals leave no code behind.
    while (!stored.empty()) {
      tree.remove(stored.back());
      stored.pop_back();
    }
    EXPECT_TRUE(tree.isEmpty()) << "seed " << seed;
  }
}

TEST_F(CodeTreeClauseTest, QueryCases)
{
  // One stored clause, one query and the expected answer. A want of 0 or more is a position in the
  // query as written: ~p(X0) | q(X0) against p(a), q(a), r gives 0, because X0 = a makes ~p(a) the
  // complement of literal 0 while q(a) is matched directly.
  struct Row {
    const char* what;
    std::vector<const char*> stored;
    std::vector<const char*> query;
    bool resolution;
    int want; // -2: not reported
  };
  // Rows with the same stored clause differ in one detail of the query. In the last two, q(X0,X1)
  // on q(a,b) binds X1 to b, which agrees with r(b) and clashes with r(a).
  std::vector<Row> rows = {
      {"two stored literals may not share a query literal", {"p(X0)", "p(X1)"}, {"p(a)"}, false, -2},
      {"an equality matches reversed", {"f(X0) = a"}, {"a = f(b)"}, false, -1},
      {"a longer stored clause is never returned", {"p(X0)", "q(X0)"}, {"p(a)"}, true, -2},
      {"resolution on the first literal", {"~p(X0)", "q(X0)"}, {"p(a)", "q(a)", "r"}, true, 0},
      {"resolution needs one substitution", {"~p(X0)", "q(X0)"}, {"p(a)", "q(b)", "r"}, true, -2},
      {"a direct match of a unit wins", {"p(X0)"}, {"~p(a)", "p(b)"}, true, -1},
      {"at most one resolved literal", {"p(X0)", "q(X0)"}, {"~p(a)", "~q(a)"}, true, -2},
      {"without resolution no complement", {"~p(X0)", "q(X0)"}, {"p(a)", "q(a)"}, false, -2},
      {"shared variables across literals", {"p(X0)", "q(X0,X1)", "r(X1)"}, {"r(b)", "q(a,b)", "p(a)"}, false, -1},
      {"shared variables that disagree", {"p(X0)", "q(X0,X1)", "r(X1)"}, {"r(a)", "q(a,b)", "p(a)"}, false, -2},
  };
  for (const Row& r : rows) {
    ClauseCodeTree tree;
    Clause* s = parsed(r.stored);
    tree.insert(s);
    std::map<Clause*, int> got = query(tree, parsed(r.query), r.resolution);
    if (r.want == -2) {
      EXPECT_TRUE(got.empty()) << r.what;
    } else {
      ASSERT_EQ(got.size(), 1u) << r.what;
      EXPECT_EQ(got.begin()->second, r.want) << r.what;
    }
  }
}

TEST_F(CodeTreeClauseTest, ATwoVariableEqualityKeepsToItsSort)
{
  TestSupport::RandomTerms rt(1);
  TermList a(Term::createConstant(rt.constants(1)[0].number)); // of sort s2
  TermList b(Term::createConstant(rt.constants(1)[1].number));
  TermList c(Term::createConstant(rt.constants(0)[0].number)); // of $i
  TermList d(Term::createConstant(rt.constants(0)[1].number));
  ClauseCodeTree tree;
  // Two distinct variables fit any pair of terms, so the sort given to createEquality is what has
  // to keep this clause away from an equality of another sort.
  Clause* xy = clause({Literal::createEquality(true, TermList(1, false), TermList(3, false), rt.sort(1))});
  tree.insert(xy);
  EXPECT_EQ(query(tree, clause({Literal::createEquality(true, a, b, rt.sort(1))}), false).size(), 1u);
  EXPECT_TRUE(query(tree, clause({Literal::createEquality(true, c, d, rt.sort(0))}), false).empty());
  // with another literal the lower level is matched again eagerly: the sort
  // must still hold for what it records then
  Clause* two = clause({Literal::createEquality(true, TermList(1, false), TermList(3, false), rt.sort(1)),
                        Literal::create1(rt.predicates()[3].number, true, TermList(1, false))});
  ClauseCodeTree tree2;
  tree2.insert(two);
  Clause* q = clause({Literal::createEquality(true, c, d, rt.sort(0)),
                      Literal::create1(rt.predicates()[3].number, true, a)});
  EXPECT_TRUE(query(tree2, q, false).empty());
}

TEST_F(CodeTreeClauseTest, TheEmptyClause)
{
  ClauseCodeTree tree;
  Clause* empty = clause(std::vector<Literal*>{});
  Clause* unit = parsed({"p(X0)"});
  tree.insert(unit);
  EXPECT_TRUE(query(tree, empty, true).empty()); // an empty query is subsumed by nothing else
  tree.remove(clause(std::vector<Literal*>{})); // not stored: nothing happens
  tree.insert(empty);
  // The empty clause has no literal left to match, so it subsumes any query, itself included, and
  // is reported with -1 even when resolution is on. The last query also gets the unit, hence the
  // lookup by clause instead of a count.
  for (Clause* q : {empty, parsed({"q(a)"}), parsed({"p(a)", "r"})}) {
    std::map<Clause*, int> got = query(tree, q, true);
    ASSERT_TRUE(got.count(empty)) << q->toString();
    EXPECT_EQ(got[empty], -1);
  }
  tree.remove(empty);
  // Once the empty clause is gone it must not be reported, and the next line shows that the unit
  // stored beside it survived.
  EXPECT_FALSE(query(tree, parsed({"q(a)"}), false).count(empty));
  EXPECT_EQ(query(tree, parsed({"p(a)"}), false).size(), 1u);
}

TEST_F(CodeTreeClauseTest, Removal)
{
  ClauseCodeTree tree;
  Clause* c1 = parsed({"p(X0)", "q(X0)"});
  Clause* c2 = parsed({"p(X0)", "q(X0)", "r"});
  Clause* c3 = parsed({"p(X0)", "s(X0)"});
  tree.insert(c1);
  tree.insert(c2);
  tree.insert(c3);
  // Holds an instance of each stored clause under X0 = a, so the number of answers equals the
  // number of clauses still stored.
  Clause* q = parsed({"p(a)", "q(a)", "r", "s(a)"});
  EXPECT_EQ(query(tree, q, false).size(), 3u);
  // Removal goes by the clause object, not by its text: this new clause has the literals of c1 but
  // was not inserted. The count of 3 afterwards shows that a refused removal changes nothing.
  EXPECT_THROW(tree.remove(parsed({"p(X0)", "q(X0)"})), Lib::InvalidOperationException);
  EXPECT_THROW(tree.remove(parsed({"t(X0)"})), Lib::InvalidOperationException);
  EXPECT_EQ(query(tree, q, false).size(), 3u);
  // Both literals of c1 also occur in c2, so code the two share has to stay usable for c2.
  tree.remove(c1);
  std::map<Clause*, int> got = query(tree, q, false);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_TRUE(got.count(c2) && got.count(c3));
  tree.remove(c3);
  tree.remove(c2);
  EXPECT_TRUE(tree.isEmpty());
  EXPECT_THROW(tree.remove(c2), Lib::InvalidOperationException);
}

TEST_F(CodeTreeClauseTest, LiteralOrderSharesWhatIsStored)
{
  ClauseCodeTree tree;
  tree.insert(parsed({"q(X0)", "r"}));
  // p(X) | q(X) puts q first: its code and literal end are already stored,
  // so the clause branches off after them and the entry has no alternative
  tree.insert(parsed({"p(X1)", "q(X1)"}));
  EXPECT_EQ(tree.getEntryPoint()->alternative(), nullptr);
  EXPECT_EQ(query(tree, parsed({"p(a)", "q(a)"}), false).size(), 1u);
}

TEST_F(CodeTreeClauseTest, TheTimeStampWrapRaisesAndChangesNothing)
{
  ClauseCodeTree tree;
  Clause* c = parsed({"p(X0)"});
  tree.insert(c);
  // The largest value the stamp can hold. Records with an equal stamp keep their matches, so a
  // stamp that wrapped round to an earlier value could bring old matches back to life.
  tree.timeStamp = UINT_MAX;
  ClauseCodeTree::ClauseMatcher cm;
  try {
    cm.init(&tree, parsed({"p(a)"}), false);
    FAIL() << "no error";
  } catch (const Lib::NotImplementedException& e) {
    std::ostringstream out;
    e.cry(out);
    EXPECT_EQ(out.str(), "Not implemented at Indexing/CodeTree:1438\n");
  }
  // The refusal must come before the stamp is changed; otherwise a later query would run on the
  // wrapped value.
  EXPECT_EQ(tree.timeStamp, UINT_MAX);
  // Removal is refused at this stamp too, and the query below, run with a usable stamp, shows that
  // the clause was not taken out.
  EXPECT_THROW(tree.remove(c), Lib::NotImplementedException);
  tree.timeStamp = 7;
  EXPECT_EQ(query(tree, parsed({"p(a)"}), false).size(), 1u);
}

// The per-literal records on their own.
TEST_F(CodeTreeClauseTest, LiteralRecords)
{
  Literal* lit = L("p(X0,X1,X2)");
  Lib::Stack<unsigned> globals;
  // Variable 0 of the literal is clause-wide variable 3, variable 1 is 1 and variable 2 is 2. The
  // unsorted order makes the sorting below visible.
  for (unsigned g : {3u, 1u, 2u}) {
    globals.push(g);
  }
  auto* ils = new CodeTree::ILStruct(lit, 3, globals);
  CodeTree::ILStruct before(lit, 0, globals);
  // A value other than zero, so that the 5 expected below can be seen to come from the
  // predecessor's index plus one.
  before.seqIndex = 4;
  ils->putIntoSequence(&before);
  EXPECT_EQ(ils->seqIndex, 5u);
  EXPECT_EQ(ils->prev, &before);
  EXPECT_EQ(std::vector<unsigned>(ils->sortedGlobalVars, ils->sortedGlobalVars + 3),
            (std::vector<unsigned>{1, 2, 3}));
  // Entry i is the place of the literal's variable i in the sorted list: 3 lands at index 2, 1 at
  // index 0 and 2 at index 1.
  EXPECT_EQ(std::vector<unsigned>(ils->sortedPos, ils->sortedPos + 3), (std::vector<unsigned>{2, 0, 1}));

  CodeTree::ILStruct same(lit, 3, globals);
  EXPECT_TRUE(same.equalsForOpMatching(*ils)); // seqIndex and prev do not count
  Lib::Stack<unsigned> other;
  // The same variables in another order sort to the same list but belong to other arguments of the
  // literal, so the two records must not count as equal.
  for (unsigned g : {1u, 2u, 3u}) {
    other.push(g);
  }
  CodeTree::ILStruct different(lit, 3, other);
  EXPECT_FALSE(different.equalsForOpMatching(*ils));

  Lib::DArray<TermList> bindings(3);
  TermList a = TestSupport::T("a");
  TermList b = TestSupport::T("b");
  TermList c = TestSupport::T("c");
  bindings[0] = a;
  bindings[1] = b;
  bindings[2] = c;
  ils->ensureFreshness(1);
  ils->addMatch(0, bindings);
  // size is the room, not the number of matches: the first match makes room for 4, and the fifth,
  // added by the loop below, doubles it to 8.
  EXPECT_EQ(ils->matches.size(), 4u);
  // A match stores its bindings in the order of the clause-wide variables. Variable 1 comes first
  // and is the literal's variable 1, so slot 0 holds b; variable 3 comes last and brings a.
  EXPECT_EQ(ils->getMatch(0)->bindings[0], b);
  EXPECT_EQ(ils->getMatch(0)->bindings[1], c);
  EXPECT_EQ(ils->getMatch(0)->bindings[2], a);
  for (unsigned i = 1; i < 5; i++) {
    ils->addMatch(i, bindings);
  }
  EXPECT_EQ(ils->matches.size(), 8u);
  CodeTree::MatchInfo* last = ils->getMatch(4);
  // The last match moves into the gap, so indices are not stable across a deletion.
  ils->deleteMatch(0);
  EXPECT_EQ(ils->matchCount, 4u);
  EXPECT_EQ(ils->getMatch(0), last);

  ils->entered = ils->closed = ils->allOpposite = true;
  ils->ensureFreshness(1);
  EXPECT_EQ(ils->matchCount, 4u); // same stamp: nothing changes
  CodeTree::MatchInfo* reused = ils->getMatch(0);
  // A new stamp empties the record by setting the count to zero and clears the flags. The match
  // objects stay allocated, which is why the next addMatch hands out the same object again.
  ils->ensureFreshness(2);
  EXPECT_EQ(ils->matchCount, 0u);
  EXPECT_FALSE(ils->entered || ils->closed || ils->allOpposite);
  ils->addMatch(0, bindings);
  EXPECT_EQ(ils->getMatch(0), reused);
  delete ils;

  Clause* cl = parsed({"p(a,b,c)"});
  CodeTree::LitInfo li(cl, 0);
  CodeTree::LitInfo opp = CodeTree::LitInfo::getOpposite(li);
  EXPECT_TRUE(opp.opposite);
  EXPECT_FALSE(li.opposite);
  // The first cell holds twice the functor plus one for a positive literal, so its lowest bit is
  // the sign. For functor 5 that is 11, and 10 for the opposite.
  EXPECT_EQ((*opp.flatTerm)[0].number(), (*li.flatTerm)[0].number() ^ 1);
  EXPECT_EQ((*li.flatTerm)[0].number(), 2 * (*cl)[0]->functor() + 1);
  // The two differ in their first cell at the same time, so each has a flat term of its own and
  // needs its own dispose.
  opp.dispose();
  li.dispose();
}

} // namespace

namespace {

// A leak inside the allocator's pages shows as memory that keeps growing
// over cycles that store, query and remove everything.
TEST_F(CodeTreeClauseTest, StoringAndRemovingEverythingGivesTheMemoryBack)
{
  TestSupport::RandomTerms rt(4, 3, 2);
  std::vector<Clause*> clauses;
  for (unsigned i = 0; i < 600; i++) {
    // Every fortieth clause is empty, so 15 different empty clauses are in the tree together.
    // Clauses and queries are built once, outside the cycles, to keep them out of the measured
    // memory.
    clauses.push_back(rt.clause(i % 40 == 0 ? 0 : 1 + rt.pick(5), 2));
  }
  std::vector<Clause*> queries;
  for (unsigned i = 0; i < 30; i++) {
    queries.push_back(Oracle::cleanQuery(rt.literals(4, 1)));
  }
  auto cycle = [&](unsigned round) {
    ClauseCodeTree tree;
    for (Clause* c : clauses) {
      tree.insert(c);
    }
    for (Clause* q : queries) {
      query(tree, q, true);
    }
    std::vector<Clause*> order = clauses;
    // Seeding with the round gives varying removal orders that are the same from run to run.
    std::shuffle(order.begin(), order.end(), std::mt19937(round));
    for (Clause* c : order) {
      tree.remove(c);
    }
    EXPECT_TRUE(tree.isEmpty());
  };
  // These rounds let memory that is kept for reuse reach its working size before the measurement
  // is taken.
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

// q(X) | p(X) and q(X) | p(Y) share all code but p's literal end: removing
// the first turns that literal end into a fail that keeps its alternative,
// and its record must go with it.
TEST_F(CodeTreeClauseTest, ALiteralEndTurnedIntoAFailGivesItsRecordBack)
{
  Clause* a = parsed({"q(X0)", "p(X0)"});
  Clause* b = parsed({"q(X0)", "p(X1)"});
  // q(a) with p(b) fits b, whose variables are independent, but not a, where X0 would have to be
  // both constants.
  Clause* q = parsed({"q(a)", "p(b)"});
  auto cycle = [&]() {
    ClauseCodeTree tree;
    tree.insert(a);
    tree.insert(b);
    tree.remove(a);
    std::map<Clause*, int> got = query(tree, q, false);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(got.count(b));
    tree.remove(b);
    EXPECT_TRUE(tree.isEmpty());
  };
  cycle();
  size_t used = Lib::Allocator::getUsedMemory();
  // A single lost record is small, so many rounds are needed before a loss would show in the used
  // memory.
  for (unsigned r = 0; r < 3000; r++) {
    cycle();
  }
  EXPECT_EQ(Lib::Allocator::getUsedMemory(), used);
}

} // namespace

namespace {

// The one block a stored clause adds, hung below the op it branches at.
CodeTree::CodeBlock* onlyBranch(CodeTree& tree)
{
  CodeTree::CodeBlock* entry = tree.entryBlock;
  CodeTree::CodeBlock* found = nullptr;
  // Looks at the entry block alone, without following branches. With no branch the result is null,
  // which the callers assert against before they read the block.
  for (size_t i = 0; i < entry->length; i++) {
    if (entry->ops[i].alternative()) {
      EXPECT_EQ(found, nullptr) << "more than one branch";
      found = CodeTree::firstOpToCodeBlock(entry->ops[i].alternative());
    }
  }
  return found;
}

TEST_F(CodeTreeClauseTest, WhatAnInsertionShares)
{
  {
    // every literal already there along one path: only the success is new
    ClauseCodeTree tree;
    tree.insert(parsed({"p(X0)", "q(X0,a)"}));
    // The same clause up to variable names, with its literals swapped; the path already stored
    // covers both.
    tree.insert(parsed({"q(X3,a)", "p(X3)"}));
    CodeTree::CodeBlock* branch = onlyBranch(tree);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->length, 1u);
    EXPECT_TRUE(branch->ops[0].isSuccess());
  }
  {
    // q(Y) after p(X) shares its literal end (clause-wide variable 1 in
    // both), so p(X) | q(Y) | s branches only at s
    ClauseCodeTree tree;
    tree.insert(parsed({"p(X0)", "q(X1)", "r"}));
    tree.insert(parsed({"s", "q(X5)", "p(X4)"}));
    CodeTree::CodeBlock* branch = onlyBranch(tree);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->length, 3u); // s, its literal end, the success
    // r is missing from the query, so the first clause cannot match and the one answer is the
    // second clause.
    EXPECT_EQ(query(tree, parsed({"p(a)", "q(b)", "s"}), false).size(), 1u);
  }
}

} // namespace
