/*
 * Clauses are fed to the term indexes through a container's added and removed events, and what
 * each index then holds is compared with an independent list of what it should hold. Contents are
 * reduced to counts of (term, literal, clause), so a doubled or lost entry shows up. The table
 * tests pin the ordering to one answer and spell out the stored terms; the random tests add and
 * remove hundreds of clauses and keep a running expected count beside the index. An index hears
 * only events fired after attachContainer, and a clause must keep its selection while it is
 * stored, so that its removal names the same terms as its insertion. The last test measures index
 * maintenance on a clock that the test moves by hand.
 */
#include "Indexing/TermIndex.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Indexing/CodeTreeTIS.hpp"
#include "Indexing/IndexManager.hpp"
#include "Indexing/TermSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using Indexing::TermIndex;
using Indexing::TermQueryResult;
using Indexing::TermSubstitutionTree;
using TestSupport::RandomTerms;
using TestSupport::TermText;

namespace {

using Entry = std::tuple<TermList, Literal*, Clause*>;
using Counts = std::map<Entry, int>;

// Keeps no clauses and only fires the events, so the caller has to remember which clauses are in;
// adding one twice would fire, and therefore index, twice.
class PlainContainer : public Saturation::ClauseContainer {
public:
  void add(Clause* c) override { addedEvent.fire(c); }
  void remove(Clause* c) { removedEvent.fire(c); }
};

// One chosen answer for every comparison.
class FixedOrdering : public Ordering {
public:
  explicit FixedOrdering(Result r) : result(r) {}
  Result compare(TermList, TermList) const override { return result; }
  Result compare(Literal*, Literal*) const override { return result; }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned, unsigned) const override { return Lib::EQUAL; }
  Result result;
};

// Larger terms are greater, terms of one size incomparable: a fixed answer
// per equality, as the index needs for removals to meet their insertions.
class SizeOrdering : public Ordering {
public:
  Result compare(TermList s, TermList t) const override
  {
    // Identical terms are settled first, since their equal weights would otherwise make them
    // INCOMPARABLE.
    if (s == t) {
      return EQUAL;
    }
    // A variable has no term to ask for a weight and counts 1, like a constant. So f(a), weight 2,
    // is GREATER than X0, while f(a) and g(b) tie at 2 and are INCOMPARABLE.
    size_t a = s.isVar() ? 1 : s.term()->weight();
    size_t b = t.isVar() ? 1 : t.term()->weight();
    return a == b ? INCOMPARABLE : a > b ? GREATER : LESS;
  }
  Result compare(Literal*, Literal*) const override { return INCOMPARABLE; }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned, unsigned) const override { return Lib::EQUAL; }
};

class TermIndexTest : public TestSupport::FreshSignature {};

// Lists the whole index by asking for the instances of a bare variable, which every stored term
// is. It needs a structure that answers getInstances; for the code tree, generalizationContents
// does this job.
Counts contents(TermIndex& index)
{
  Counts got;
  Lib::VirtualIterator<TermQueryResult> it = index.getInstances(TermList(101, false), false);
  while (it.hasNext()) {
    TermQueryResult r = it.next();
    got[Entry(r.term, r.literal, r.clause)]++;
  }
  return got;
}

// Looks at the structure instead of querying it, so a root node left behind without entries is
// noticed too.
bool emptyTree(TermSubstitutionTree& tree)
{
  for (size_t i = 0; i < tree.roots().capacity(); i++) {
    if (tree.roots()[i] != nullptr) {
      return false;
    }
  }
  return !tree.hasVariableEntries();
}

// The distinct non-variable proper subterms of a literal.
std::set<TermList> properSubterms(Literal* lit)
{
  std::set<TermList> out;
  std::vector<TermList> todo;
  for (unsigned i = 0; i < lit->arity(); i++) {
    todo.push_back(*lit->nthArgument(i));
  }
  while (!todo.empty()) {
    TermList t = todo.back();
    todo.pop_back();
    // Variables are turned away before the insertion, so they never enter the set. A term already
    // in the set had its arguments pushed when it was first met: in p(f(a),f(a)) the second f(a)
    // is dropped without visiting a again.
    if (t.isVar() || !out.insert(t).second) {
      continue;
    }
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      todo.push_back(*t.term()->nthArgument(i));
    }
  }
  return out;
}

// The selected literals are the first ones of the clause, so a count of 1 selects the first text
// and 0 selects nothing.
Clause* clauseOf(const std::vector<std::string>& literals, unsigned selected)
{
  std::vector<Literal*> lits;
  for (const std::string& l : literals) {
    lits.push_back(TermText::literal(l));
  }
  Clause* c = RandomTerms::clause(lits);
  c->setSelectedCount(selected);
  return c;
}

// The terms of one clause an index stores, each with its literal's position.
using Stored = std::multiset<std::pair<std::string, unsigned>>;

// Rewrites an index's contents as strings and literal positions, so that the expected values can
// be written in the tables. The index must hold no clause but c.
Stored storedBy(TermIndex& index, Clause* c)
{
  Stored out;
  for (const auto& [e, n] : contents(index)) {
    EXPECT_EQ(std::get<2>(e), c);
    unsigned pos = 0;
    // Literals are compared by pointer. One that is not in the clause leaves pos at length(), a
    // position that no table entry uses, so the comparison in the caller fails.
    while (pos < c->length() && (*c)[pos] != std::get<1>(e)) {
      pos++;
    }
    // An entry counted n times goes in n times; otherwise duplicates in the index would pass as
    // single entries.
    for (int i = 0; i < n; i++) {
      out.insert({std::get<0>(e).toString().c_str(), pos});
    }
  }
  return out;
}

// The clauses are built with nothing selected, so the expected entries also show that this index
// takes terms from unselected literals.
TEST_F(TermIndexTest, DemodulationSubtermsOncePerLiteral)
{
  struct Case {
    std::vector<std::string> clause;
    Stored stored;
  };
  const std::vector<Case> cases = {
      {{"p(f(a),f(a),X0)"}, {{"f(a)", 0}, {"a", 0}}},
      {{"p(a)", "q(a)"}, {{"a", 0}, {"a", 1}}},
      // both sides whatever the ordering, repeated subterms once
      {{"f(g(a)) = g(a)"}, {{"f(g(a))", 0}, {"g(a)", 0}, {"a", 0}}},
      {{"~p(X0)", "X1 != X2"}, {}},
      // a repeat is skipped with everything below it
      {{"p(h(g(a),b),g(a))"}, {{"h(g(a),b)", 0}, {"g(a)", 0}, {"a", 0}, {"b", 0}}},
  };
  for (const Case& k : cases) {
    // The index works on this tree, and the pointer is kept so that emptyTree can look into it
    // after the removal.
    auto* tree = new TermSubstitutionTree();
    Indexing::DemodulationSubtermIndex index(tree);
    PlainContainer cc;
    index.attachContainer(&cc);
    Clause* c = clauseOf(k.clause, 0);
    cc.add(c);
    EXPECT_EQ(storedBy(index, c), k.stored) << c->toString();
    cc.remove(c);
    EXPECT_TRUE(emptyTree(*tree)) << c->toString();
  }
}

// Both superposition indexes are run on one clause per case. The sides index takes sides of
// positive equalities only, while the subterm index also uses negative equalities and other
// literals. For f(a) = g(b) with the answer LESS, the side is g(b) and the rewritable subterms are
// g(b) and b; with EQUAL there is no side, yet f(a) and a remain rewritable.
TEST_F(TermIndexTest, SuperpositionSides)
{
  struct Case {
    const char* what;
    std::vector<std::string> clause;
    unsigned selected;
    Ordering::Result order;
    bool fromVariables;
    Stored lhs;
    Stored subterms;
  };
  using R = Ordering;
  const std::vector<Case> cases = {
      {"nothing selected", {"f(a) = b"}, 0, R::GREATER, true, {}, {}},
      {"greater first side", {"f(a) = b"}, 1, R::GREATER, true, {{"f(a)", 0}}, {{"f(a)", 0}, {"a", 0}}},
      {"greater or equal", {"f(a) = b"}, 1, R::GREATER_EQ, true, {{"f(a)", 0}}, {{"f(a)", 0}, {"a", 0}}},
      {"lesser first side", {"f(a) = g(b)"}, 1, R::LESS, true, {{"g(b)", 0}}, {{"g(b)", 0}, {"b", 0}}},
      {"less or equal", {"f(a) = g(b)"}, 1, R::LESS_EQ, true, {{"g(b)", 0}}, {{"g(b)", 0}, {"b", 0}}},
      {"equal sides", {"f(a) = f(a)"}, 1, R::EQUAL, true, {}, {{"f(a)", 0}, {"a", 0}}},
      {"incomparable, variables on", {"X0 = f(X1)"}, 1, R::INCOMPARABLE, true, {{"X0", 0}, {"f(X1)", 0}},
       {{"f(X1)", 0}}},
      {"incomparable, variables off", {"X0 = f(X1)"}, 1, R::INCOMPARABLE, false, {{"f(X1)", 0}}, {{"f(X1)", 0}}},
      // the variable side stands second whichever way the text puts it
      {"greater variable side, off", {"a = X0"}, 1, R::LESS, false, {}, {}},
      {"greater variable side, on", {"a = X0"}, 1, R::LESS, true, {{"X0", 0}}, {}},
      {"negative equality", {"f(a) != b"}, 1, R::GREATER, true, {}, {{"f(a)", 0}, {"a", 0}}},
      {"not an equality", {"p(f(a),f(a))"}, 1, R::GREATER, true, {}, {{"f(a)", 0}, {"a", 0}}},
      {"selected literals only", {"f(a) = b", "g(c) = d"}, 1, R::GREATER, true, {{"f(a)", 0}},
       {{"f(a)", 0}, {"a", 0}}},
      {"both selected", {"f(a) = b", "p(g(c))"}, 2, R::GREATER, true, {{"f(a)", 0}},
       {{"f(a)", 0}, {"a", 0}, {"g(c)", 1}, {"c", 1}}},
  };
  for (const Case& k : cases) {
    // The cases differ in this option and share one Options object, so it has to be set anew in
    // each round.
    setOption("superposition_from_variables", k.fromVariables ? "on" : "off", "on");
    FixedOrdering ord(k.order);
    Clause* c = clauseOf(k.clause, k.selected);
    auto* lhsTree = new TermSubstitutionTree();
    auto* subtermTree = new TermSubstitutionTree();
    {
      // Both indexes listen to the same container, so one add fills both and one remove empties
      // both. The inner block ends them before the ordering they were built with.
      Indexing::SuperpositionLHSIndex lhs(lhsTree, ord, *Lib::env.options);
      Indexing::SuperpositionSubtermIndex subterms(subtermTree, ord);
      PlainContainer cc;
      lhs.attachContainer(&cc);
      subterms.attachContainer(&cc);
      cc.add(c);
      EXPECT_EQ(storedBy(lhs, c), k.lhs) << k.what;
      EXPECT_EQ(storedBy(subterms, c), k.subterms) << k.what;
      // Ordering, option and selection are the same as at the add, so the indexes work out the
      // same terms again and can take each one back.
      cc.remove(c);
      EXPECT_TRUE(emptyTree(*lhsTree)) << k.what;
      EXPECT_TRUE(emptyTree(*subtermTree)) << k.what;
    }
  }
}

// What each index class stores, by its rule written out here or through the
// helper it rests on.
using Rule = std::function<Counts(Clause*)>;

// The reference answer for one stored term. Banks 0 and 1 keep the variables of the two sides
// apart, so the query X0 unifies with a stored f(X0) although the names coincide. For the query
// f(a) and a stored X0, kinds 0 and 1 accept and kind 2 refuses, since f(a) cannot be matched onto
// a variable.
bool accepts(int kind, TermList q, TermList stored)
{
  RobSubstitution s;
  switch (kind) {
  case 0:
    return s.unify(q, 0, stored, 1);
  case 1:
    return s.match(stored, 1, q, 0);
  default:
    return s.match(q, 0, stored, 1);
  }
}

// The numbers must mean the same here as in accepts: 0 for unifications, 1 for generalizations,
// anything else for instances. Substitutions are requested, so the retrieval that has to build
// them is the one compared.
Lib::VirtualIterator<TermQueryResult> query(TermIndex& index, int kind, TermList q)
{
  switch (kind) {
  case 0:
    return index.getUnifications(q, true);
  case 1:
    return index.getGeneralizations(q, true);
  default:
    return index.getInstances(q, true);
  }
}

TEST_F(TermIndexTest, ClausesThroughTheContainerAgreeWithAScan)
{
  SizeOrdering ord;
  const Shell::Options& opt = *Lib::env.options;
  struct Kind {
    const char* name;
    std::function<TermIndex*(TermSubstitutionTree*)> make;
    Rule rule;
  };
  const std::vector<Kind> kinds = {
      {"demodulation subterms", [](TermSubstitutionTree* t) { return new Indexing::DemodulationSubtermIndex(t); },
       [](Clause* c) {
         Counts out;
         // Every literal counts here, while the two superposition rules below stop at
         // numSelected().
         for (unsigned i = 0; i < c->length(); i++) {
           for (TermList t : properSubterms((*c)[i])) {
             out[Entry(t, (*c)[i], c)]++;
           }
         }
         return out;
       }},
      {"superposition subterms",
       [&](TermSubstitutionTree* t) { return new Indexing::SuperpositionSubtermIndex(t, ord); },
       [&](Clause* c) {
         Counts out;
         for (unsigned i = 0; i < c->numSelected(); i++) {
           auto it = EqHelper::getRewritableSubtermIterator((*c)[i], ord);
           while (it.hasNext()) {
             out[Entry(it.next(), (*c)[i], c)]++;
           }
         }
         return out;
       }},
      {"superposition sides",
       [&](TermSubstitutionTree* t) { return new Indexing::SuperpositionLHSIndex(t, ord, opt); },
       [&](Clause* c) {
         Counts out;
         for (unsigned i = 0; i < c->numSelected(); i++) {
           auto it = EqHelper::getSuperpositionLHSIterator((*c)[i], ord, opt);
           while (it.hasNext()) {
             out[Entry(it.next(), (*c)[i], c)]++;
           }
         }
         return out;
       }},
  };
  RandomTerms gen(11);
  // Without plenty of equalities the index of superposition sides would stay nearly empty and its
  // comparison would say little.
  gen.shape().equalityPercent = 60;
  std::vector<Clause*> clauses;
  for (unsigned i = 0; i < 300; i++) {
    Clause* c = gen.clause(1 + gen.pick(3), 1 + gen.pick(3));
    // Gives from 0 up to all literals selected. It is settled before any clause enters a
    // container, because a later change would make removal look for other terms than were
    // inserted.
    c->setSelectedCount(gen.pick(c->length() + 1));
    clauses.push_back(c);
  }
  for (const Kind& kind : kinds) {
    auto* tree = new TermSubstitutionTree();
    std::unique_ptr<TermIndex> index(kind.make(tree));
    PlainContainer cc;
    // a clause already in the container is never seen
    cc.add(clauses[0]);
    index->attachContainer(&cc);
    std::set<Clause*> in;
    Counts expected;
    // Adds a clause's entries to the expected counts, or takes them off again with sign -1.
    auto account = [&](Clause* c, int sign) {
      for (const auto& [e, n] : kind.rule(c)) {
        // A new key starts at 0. A count that falls back to 0 is erased, because map comparison
        // would treat an entry with count 0 as different from a missing one.
        if ((expected[e] += sign * n) == 0) {
          expected.erase(e);
        }
      }
    };
    for (unsigned step = 0; step < 600; step++) {
      // Yields 1 to 299 and so leaves out clauses[0], which was added before the index was
      // listening; removing it would ask for entries that were never inserted.
      Clause* c = clauses[1 + gen.pick(299)];
      if (in.count(c)) {
        cc.remove(c);
        in.erase(c);
        account(c, -1);
      } else {
        cc.add(c);
        in.insert(c);
        account(c, 1);
      }
      // The comparison runs at steps 49, 99 and so on up to 599, twelve times per index.
      if (step % 50 != 49) {
        continue;
      }
      // An assertion, because once the contents differ, the queries below would merely repeat the
      // same difference many times.
      ASSERT_EQ(contents(*index), expected) << kind.name << " after step " << step;
      for (unsigned n = 0; n < 30; n++) {
        // Every fifth query is a variable, which is 6 of the 30; the rest are random terms.
        TermList q = n % 5 == 0 ? gen.variable(gen.pick(2)) : gen.anyTerm(1 + gen.pick(3));
        for (int k = 0; k < 3; k++) {
          Counts want;
          for (const auto& [e, m] : expected) {
            if (accepts(k, q, std::get<0>(e))) {
              want[e] = m;
            }
          }
          Counts got;
          auto it = query(*index, k, q);
          while (it.hasNext()) {
            TermQueryResult r = it.next();
            got[Entry(r.term, r.literal, r.clause)]++;
          }
          EXPECT_EQ(got, want) << kind.name << " query " << q.toString() << " kind " << k;
        }
      }
    }
    // The clauses still inside are taken out as well. A tree that is not empty afterwards means
    // some insertion was not met by a removal.
    for (Clause* c : in) {
      cc.remove(c);
    }
    EXPECT_TRUE(emptyTree(*tree)) << kind.name;
  }
}

// ---------------------------------------------------------------- demodulation sides

// The code tree answers generalizations only: a stored term is the one
// result of itself among the candidates that are its own term, so querying
// every candidate once counts each stored entry once.
Counts generalizationContents(TermIndex& index, const std::set<TermList>& candidates)
{
  Counts got;
  // The candidates must include every term that may be stored, since a term that is never asked
  // for is never counted. addSubterms collects such a set.
  for (TermList q : candidates) {
    auto it = index.getGeneralizations(q, false);
    while (it.hasNext()) {
      TermQueryResult r = it.next();
      // The query f(a) can also return a stored X0 or f(X0). Those are skipped here and counted
      // when they are the candidate themselves.
      if (r.term == q) {
        got[Entry(r.term, r.literal, r.clause)]++;
      }
    }
  }
  return got;
}

// Every subterm of the clause's literals, variables included.
void addSubterms(Clause* c, std::set<TermList>& out)
{
  std::vector<TermList> todo;
  for (unsigned i = 0; i < c->length(); i++) {
    for (unsigned j = 0; j < (*c)[i]->arity(); j++) {
      todo.push_back(*(*c)[i]->nthArgument(j));
    }
  }
  while (!todo.empty()) {
    TermList t = todo.back();
    todo.pop_back();
    // The insertion comes before the variable test, unlike in properSubterms, so variables are
    // collected too: X0 = f(X0) can store the side X0. The set may be carried from clause to
    // clause, since a term already in it brought its subterms along.
    if (!out.insert(t).second || t.isVar()) {
      continue;
    }
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      todo.push_back(*t.term()->nthArgument(i));
    }
  }
}

// With incomparable sides, one is stored only if it holds every variable of the other. In f(X0,X1)
// = g(X0), rewriting from g(X0) would leave X1 without a value, so f(X0,X1) alone is stored. The
// preordered mode stores neither side of an incomparable equality.
TEST_F(TermIndexTest, DemodulationSidesOfUnitEqualities)
{
  struct Case {
    const char* what;
    std::vector<std::string> clause;
    Ordering::Result order;
    const char* mode; // forward_demodulation
    Stored sides;
  };
  using R = Ordering;
  const std::vector<Case> cases = {
      {"greater first side", {"f(a) = b"}, R::GREATER, "all", {{"f(a)", 0}}},
      {"greater or equal", {"f(a) = b"}, R::GREATER_EQ, "preordered", {{"f(a)", 0}}},
      {"lesser first side", {"f(a) = g(b)"}, R::LESS, "all", {{"g(b)", 0}}},
      {"less or equal", {"f(a) = g(b)"}, R::LESS_EQ, "preordered", {{"g(b)", 0}}},
      {"equal sides", {"f(X0) = f(X0)"}, R::EQUAL, "all", {}},
      {"incomparable, the same variables", {"f(X0,X1) = g(X1,X0)"}, R::INCOMPARABLE, "all",
       {{"f(X0,X1)", 0}, {"g(X1,X0)", 0}}},
      {"incomparable, preordered", {"f(X0,X1) = g(X1,X0)"}, R::INCOMPARABLE, "preordered", {}},
      {"incomparable, only the first holds all", {"f(X0,X1) = g(X0)"}, R::INCOMPARABLE, "all", {{"f(X0,X1)", 0}}},
      {"incomparable, only the second holds all", {"g(X1) = f(X0,X1)"}, R::INCOMPARABLE, "all",
       {{"f(X0,X1)", 0}}},
      {"incomparable, neither holds all", {"f(X0) = g(X1)"}, R::INCOMPARABLE, "all", {}},
      {"incomparable ground sides", {"f(a) = g(b)"}, R::INCOMPARABLE, "all", {{"f(a)", 0}, {"g(b)", 0}}},
      {"a variable side holding all", {"X0 = f(X0)"}, R::INCOMPARABLE, "all", {{"X0", 0}, {"f(X0)", 0}}},
      {"negative equality", {"f(a) != b"}, R::GREATER, "all", {}},
      {"not an equality", {"p(f(a))"}, R::GREATER, "all", {}},
      {"not a unit", {"f(a) = b", "p(a)"}, R::GREATER, "all", {}},
      {"not a unit, the equality second", {"p(a)", "f(a) = b"}, R::GREATER, "all", {}},
  };
  for (const Case& k : cases) {
    // The mode is set on a copy, so it does not carry over to the next case or to other users of
    // the environment's options.
    Shell::Options opt(*Lib::env.options);
    opt.set(vstring("forward_demodulation"), vstring(k.mode));
    FixedOrdering ord(k.order);
    Clause* c = clauseOf(k.clause, 0);
    auto* tis = new Indexing::CodeTreeTIS();
    Indexing::DemodulationLHSIndex index(tis, ord, opt);
    PlainContainer cc;
    index.attachContainer(&cc);
    std::set<TermList> candidates;
    addSubterms(c, candidates);
    cc.add(c);
    Stored got;
    // storedBy cannot be used here because it relies on getInstances. The position is written as 0
    // since a clause that stores anything here has just one literal.
    for (const auto& [e, n] : generalizationContents(index, candidates)) {
      EXPECT_EQ(std::get<1>(e), (*c)[0]) << k.what;
      for (int i = 0; i < n; i++) {
        got.insert({std::get<0>(e).toString().c_str(), 0});
      }
    }
    EXPECT_EQ(got, k.sides) << k.what;
    cc.remove(c);
    EXPECT_TRUE(tis->tree.isEmpty()) << k.what;
  }
}

// Binds each variable to a random term of its sort.
class RandomBinder {
public:
  explicit RandomBinder(RandomTerms& gen) : _gen(gen) {}
  // Called for each variable met while a term is rebuilt. The first answer is remembered, so
  // f(X0,X0) becomes f(t,t) and stays an instance of the stored side.
  TermList apply(unsigned var)
  {
    auto found = _map.find(var);
    if (found == _map.end()) {
      // The term is drawn from the sort that belongs to the variable's number, because an
      // ill-sorted term would raise when it is shared.
      found = _map.emplace(var, _gen.term(RandomTerms::variableSortIndex(var), 1 + _gen.pick(2))).first;
    }
    return found->second;
  }

private:
  RandomTerms& _gen;
  std::map<unsigned, TermList> _map;
};

// The index the manager builds, fed by the simplifying container, holds
// what the rule chooses; its generalizations are what a one-sided match
// over those finds, each result's substitution turning the stored side into
// the query.
TEST_F(TermIndexTest, DemodulationSidesThroughTheContainerAgreeWithAScan)
{
  for (const char* mode : {"all", "preordered"}) {
    SCOPED_TRACE(mode);
    Shell::Options opt(*Lib::env.options);
    opt.set(vstring("forward_demodulation"), vstring(mode));
    // The address of opt is handed over, so opt is declared first and outlives the algorithm.
    TestSupport::TestSaturationAlgorithm alg(TestSupport::TestSaturationAlgorithm::Manager::OWN, nullptr,
                                             Lib::SmartPtr<Ordering>(new SizeOrdering()), &opt);
    // The manager returns a general index, and the cast checks that it built the expected class.
    // The request is paired with the release at the end of the round.
    auto* index = dynamic_cast<Indexing::DemodulationLHSIndex*>(
        alg.getIndexManager()->request(Indexing::DEMODULATION_LHS_INDEX));
    ASSERT_NE(index, nullptr);
    RandomTerms gen(5);
    // The clauses lean towards positive unit equalities, the only ones that give sides. Two
    // variables per sort make it likelier that both sides share their variables.
    gen.shape().equalityPercent = 80;
    gen.shape().positivePercent = 85;
    gen.shape().variablesPerSort = 2;
    std::vector<Clause*> clauses;
    std::set<TermList> candidates;
    for (unsigned i = 0; i < 300; i++) {
      Clause* c = gen.clause(gen.chance(80) ? 1 : 2, 1 + gen.pick(3));
      clauses.push_back(c);
      addSubterms(c, candidates);
    }
    auto rule = [&](Clause* c) {
      Counts out;
      if (c->length() == 1) {
        auto it = EqHelper::getDemodulationLHSIterator((*c)[0], true, alg.getOrdering(), opt);
        while (it.hasNext()) {
          out[Entry(it.next(), (*c)[0], c)]++;
        }
      }
      return out;
    };
    std::set<Clause*> in;
    Counts expected;
    for (unsigned step = 0; step < 600; step++) {
      Clause* c = clauses[gen.pick(300)];
      // A clause that is inside is always taken out; one that is outside goes in.
      int sign = in.count(c) ? -1 : 1;
      if (sign < 0) {
        alg.simplifying.remove(c);
        in.erase(c);
      } else if (gen.chance(10)) {
        alg.generating.add(c); // not the index's container
        continue;
      } else {
        alg.simplifying.add(c);
        in.insert(c);
      }
      for (const auto& [e, n] : rule(c)) {
        if ((expected[e] += sign * n) == 0) {
          expected.erase(e);
        }
      }
      // Due at steps 49, 99 and so on, unless that step went to the generating container and has
      // already left through continue.
      if (step % 50 != 49) {
        continue;
      }
      ASSERT_EQ(generalizationContents(*index, candidates), expected) << "after step " << step;
      for (unsigned n = 0; n < 40; n++) {
        TermList q;
        // Random terms would seldom be instances of a stored side, so every even query is made
        // from one by binding its variables.
        if (n % 2 == 0 && !expected.empty()) {
          auto e = expected.begin();
          std::advance(e, gen.pick(static_cast<unsigned>(expected.size())));
          RandomBinder binder(gen);
          q = SubstHelper::apply(std::get<0>(e->first), binder);
        } else {
          // Reached by odd n, so the variable queries are n = 7, 21 and 35, besides some even n
          // while nothing is expected.
          q = n % 7 == 0 ? gen.variable(gen.pick(2)) : gen.anyTerm(1 + gen.pick(3));
        }
        Counts want;
        for (const auto& [e, m] : expected) {
          if (accepts(1, q, std::get<0>(e))) {
            want[e] = m;
          }
        }
        Counts got;
        auto it = index->getGeneralizations(q, true);
        while (it.hasNext()) {
          TermQueryResult r = it.next();
          EXPECT_EQ(r.substitution->applyToBoundResult(r.term), q) << r.term.toString();
          got[Entry(r.term, r.literal, r.clause)]++;
        }
        EXPECT_EQ(got, want) << "query " << q.toString() << " after step " << step;
      }
    }
    for (Clause* c : in) {
      alg.simplifying.remove(c);
    }
    // an empty code tree answers with the shared empty iterator, which
    // alone knows its size
    EXPECT_TRUE(index->getGeneralizations(gen.anyTerm(2), true).knowsSize());
    alg.getIndexManager()->release(Indexing::DEMODULATION_LHS_INDEX);
  }
}

// Every change of this structure takes 10 ms of the stopped clock.
class SlowStructure : public Indexing::TermIndexingStructure {
public:
  void insert(TermList, Literal*, Clause*) override { Lib::timer_sigalrm_counter = Lib::timer_sigalrm_counter + 10; }
  void remove(TermList, Literal*, Clause*) override { Lib::timer_sigalrm_counter = Lib::timer_sigalrm_counter + 10; }
};

// Whether counters measure is settled once per process, hence the fresh one.
TEST_F(TermIndexTest, MaintenanceIsTimedUnderItsUnit)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("time_statistics"), vstring("on"));
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    // With SIGALRM blocked, real timer ticks cannot move the counter, and the reported times come
    // from SlowStructure alone.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    Lib::env.timer->reset();
    Lib::timer_sigalrm_counter = 0;
    Lib::env.timer->start();

    FixedOrdering ord(Ordering::GREATER);
    // rewritable: f(g(a)), g(a), a; sides, for superposition and for
    // demodulation: f(g(a)); proper subterms: those three and b
    Clause* c = clauseOf({"f(g(a)) = b"}, 1);
    std::vector<std::unique_ptr<TermIndex>> indices;
    indices.emplace_back(new Indexing::SuperpositionSubtermIndex(new SlowStructure(), ord));
    indices.emplace_back(new Indexing::SuperpositionLHSIndex(new SlowStructure(), ord, *Lib::env.options));
    indices.emplace_back(new Indexing::DemodulationSubtermIndex(new SlowStructure()));
    indices.emplace_back(new Indexing::DemodulationLHSIndex(new SlowStructure(), ord, *Lib::env.options));
    // Each index stores its terms and removes them again, so the time is 20 ms for each term:
    // three rewritable subterms give 0.060 s, four proper subterms 0.080 s, and the single side
    // 0.020 s in each of the two side indexes.
    for (auto& index : indices) {
      index->handleClause(c, true);
      index->handleClause(c, false);
    }
    std::ostringstream report;
    Lib::TimeCounter::printReport(report);
    for (const char* line : {"backward superposition index maintenance: 0.060 s\n",
                             "forward superposition index maintenance: 0.020 s\n",
                             "backward demodulation index maintenance: 0.080 s\n",
                             "forward demodulation index maintenance: 0.020 s\n"}) {
      // Each line is searched for anywhere in the report, so other counters may be printed around
      // it.
      EXPECT_NE(report.str().find(line), std::string::npos) << line << report.str();
    }
  });
}

} // namespace
