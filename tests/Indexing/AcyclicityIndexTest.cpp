// The acyclicity index: what it stores, the subterm lists, cycles worked by
// hand, and random stored sets against a naive search over short chains.
#include "Indexing/AcyclicityIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Indexing/TermSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using Indexing::AcyclicityIndex;
using Indexing::CycleQueryResult;

namespace {

// One step of a reported cycle: the stored literal, the clause it was stored with, and the clause
// the query built by instantiating that premise.
struct Link {
  Literal* literal;
  Clause* premise;
  Clause* instance;
};

// A result read out as its links; the result is freed, its instances kept
// by the caller.
std::vector<Link> linksOf(CycleQueryResult* r)
{
  // This only reads the lists. Callers delete the result once it returns, but the links still
  // point at the instance clauses, so each of those has to be destroyed separately.
  std::vector<Link> links;
  auto* l = r->literals;
  auto* p = r->premises;
  auto* i = r->instances;
  // The three lists run in parallel, one position per link. The loop stops at the shortest, so a
  // leftover in any of them shows up in the check that follows.
  for (; l && p && i; l = l->tail(), p = p->tail(), i = i->tail()) {
    links.push_back({l->head(), p->head(), i->head()});
  }
  EXPECT_TRUE(!l && !p && !i) << "lists of different lengths";
  return links;
}

// The naive search's own record of a stored pair: other is the side opposite the constructor term,
// sort the sort of the equality.
struct Entry {
  Literal* literal;
  Clause* clause;
  TermList other;
  int consArg;
  unsigned sort;
};

// Does target stand strictly below c through constructor applications only?
bool belowConstructors(TermList c, TermList target)
{
  // A variable or a term headed by a non-constructor ends the descent. So f(x) stands below
  // cons(a, f(x)), but x does not.
  if (!c.isTerm() || !Lib::env.signature->getFunction(c.term()->functor())->termAlgebraCons()) {
    return false;
  }
  for (unsigned i = 0; i < c.term()->arity(); i++) {
    TermList arg = *c.term()->nthArgument(i);
    // The argument is compared before it is entered, which makes the relation strict: c itself is
    // not below c.
    if (arg == target || belowConstructors(arg, target)) {
      return true;
    }
  }
  return false;
}

using Binding = std::map<unsigned, TermList>;

// Extends binding so that it maps s onto t.
bool matchTerm(TermList s, TermList t, Binding& binding)
{
  // A first occurrence binds the variable, a later one must meet the same term: cons(a, X0) = X0
  // does not match cons(a, k) = nil. A failed match may leave some bindings behind, so callers
  // pass a copy they can drop.
  if (s.isVar()) {
    auto [it, fresh] = binding.insert({s.var(), t});
    return fresh || it->second == t;
  }
  if (!t.isTerm() || s.term()->functor() != t.term()->functor()) {
    return false;
  }
  for (unsigned j = 0; j < s.term()->arity(); j++) {
    if (!matchTerm(*s.term()->nthArgument(j), *t.term()->nthArgument(j), binding)) {
      return false;
    }
  }
  return true;
}

// Replaces all variables at once, without rewriting the terms put in: under X0 -> cons(a, X1), X1
// -> X0 the variable X0 becomes cons(a, X1) and stays so. Unbound variables are kept.
TermList applyBinding(TermList t, const Binding& binding)
{
  if (t.isVar()) {
    auto it = binding.find(t.var());
    return it == binding.end() ? t : it->second;
  }
  std::vector<TermList> args;
  for (unsigned j = 0; j < t.term()->arity(); j++) {
    args.push_back(applyBinding(*t.term()->nthArgument(j), binding));
  }
  return TermList(Term::create(t.term()->functor(), t.term()->arity(), args.data()));
}

// Literals from position i on, each equality in either argument order
// (sharing may store an instance's arguments the other way round): every
// substitution that does it goes to out.
void matchLiterals(Clause* premise, Clause* instance, unsigned i, const Binding& binding, std::vector<Binding>& out)
{
  // All positions agree, so this binding is one complete answer. Both clauses are indexed by the
  // same i, so the caller has to make sure their lengths are equal.
  if (i == premise->length()) {
    out.push_back(binding);
    return;
  }
  Literal* p = (*premise)[i];
  Literal* q = (*instance)[i];
  if (p->functor() != q->functor() || p->polarity() != q->polarity()) {
    return;
  }
  // Both orders are tried even when the first succeeds, because they can give different
  // substitutions: X0 = X1 against X2 = X3 yields X0 -> X2, X1 -> X3 and also X0 -> X3, X1 -> X2.
  for (bool swapped : {false, true}) {
    if (swapped && !p->isEquality()) {
      break;
    }
    // Each order starts from the bindings of the earlier literals alone; what the unswapped
    // attempt bound must not reach the swapped one.
    Binding b = binding;
    bool ok = true;
    for (unsigned j = 0; ok && j < p->arity(); j++) {
      unsigned k = swapped ? 1 - j : j;
      ok = matchTerm(*p->nthArgument(j), *q->nthArgument(k), b);
    }
    if (ok) {
      matchLiterals(premise, instance, i + 1, b, out);
    }
  }
}

// The substitutions under which instance is premise, literal by literal in
// order.
std::vector<Binding> instanceBindings(Clause* premise, Clause* instance)
{
  std::vector<Binding> out;
  // Clauses of different length give an empty answer here, before any literal is indexed.
  if (premise->length() == instance->length()) {
    matchLiterals(premise, instance, 0, Binding(), out);
  }
  return out;
}
// Asked in both directions, this recognises a variant: two clauses that are instances of each
// other differ only in their variable names.
bool isInstance(Clause* premise, Clause* instance) { return !instanceBindings(premise, instance).empty(); }

using ChainKey = std::pair<std::vector<Literal*>, std::vector<Clause*>>;

// Sorts: list (nil, cons(elem, list)), tree (leaf, node(tree, elem, tree)),
// a codatatype stream (snil, scons(elem, stream)) and plain, which has no
// term algebra. f, g and h are no constructors; k, m are constants of list
// and tree.
class AcyclicityIndexTest : public TestSupport::FreshSignature {
protected:
  // The order matters: sorts come before the symbols typed with them, and symbols before the
  // algebras, which look up the arity of their constructors.
  void SetUp() override
  {
    FreshSignature::SetUp();
    elem = Lib::env.sorts->addSort("elem", false);
    list = Lib::env.sorts->addSort("list", false);
    tree = Lib::env.sorts->addSort("tree", false);
    stream = Lib::env.sorts->addSort("stream", false);
    plain = Lib::env.sorts->addSort("plain", false);
    a = typed("a", {}, elem);
    b = typed("b", {}, elem);
    nil = typed("nil", {}, list);
    cons = typed("cons", {elem, list}, list);
    leaf = typed("leaf", {}, tree);
    node = typed("node", {tree, elem, tree}, tree);
    snil = typed("snil", {}, stream);
    scons = typed("scons", {elem, stream}, stream);
    f = typed("f", {list}, list);
    g = typed("g", {tree}, tree);
    h = typed("h", {plain}, plain);
    k = typed("k", {}, list);
    m = typed("m", {}, tree);
    // Only the symbols listed here are marked as constructors. f, g, k and m share the sorts list
    // and tree but stay ordinary functions, so they can stand opposite a constructor term.
    algebra(list, {nil, cons}, false);
    algebra(tree, {leaf, node}, false);
    algebra(stream, {snil, scons}, true);
  }
  void TearDown() override
  {
    // The index is dropped before the clauses its entries point at, and the base class clears up
    // last.
    _index.reset();
    destroyMade();
    FreshSignature::TearDown();
  }

  // Declares a symbol whose arity is the number of argument sorts and gives it its type. The type
  // is needed later: collect reads a variable argument's sort from it.
  unsigned typed(const char* name, std::vector<unsigned> args, unsigned result)
  {
    unsigned fn = fun(name, static_cast<unsigned>(args.size()));
    sig()->getFunction(fn)->setType(
        OperatorType::getFunctionType(static_cast<unsigned>(args.size()), args.data(), result));
    return fn;
  }
  // Marks the constructors and registers the algebra of sort s. The constructors must already be
  // declared through typed. Passing cyclic as true makes a codatatype, whose equalities the index
  // is expected to refuse.
  void algebra(unsigned s, std::vector<unsigned> constructors, bool cyclic)
  {
    std::vector<Shell::TermAlgebraConstructor*> cs;
    for (unsigned c : constructors) {
      sig()->getFunction(c)->markTermAlgebraCons();
      unsigned arity = sig()->getFunction(c)->arity();
      Lib::Array<unsigned> destructors(arity);
      for (unsigned i = 0; i < arity; i++) {
        destructors[i] = c; // never read here
      }
      cs.push_back(new Shell::TermAlgebraConstructor(c, destructors));
    }
    sig()->addTermAlgebra(new Shell::TermAlgebra(s, static_cast<unsigned>(cs.size()), cs.data(), cyclic));
  }

  // Terms are shared, so building the same term twice gives equal TermLists. The tests rely on
  // this whenever they compare an expected term with ==.
  static TermList app(unsigned fn, std::vector<TermList> args = {})
  {
    return TermList(Term::create(fn, static_cast<unsigned>(args.size()), args.data()));
  }
  TermList A() const { return app(a); }
  TermList B() const { return app(b); }
  TermList Nil() const { return app(nil); }
  TermList Cons(TermList e, TermList l) const { return app(cons, {e, l}); }
  TermList F(TermList l) const { return app(f, {l}); }
  TermList K() const { return app(k); }
  TermList Node(TermList l, TermList e, TermList r) const { return app(node, {l, e, r}); }
  // The sort is passed explicitly because an equality between two variables has no term from which
  // it could be read.
  static Literal* eq(TermList l, TermList r, unsigned sort, bool positive = true)
  {
    return Literal::createEquality(positive, l, r, sort);
  }

  // All literals selected unless told otherwise.
  Clause* clause(std::vector<Literal*> lits, int selected = -1)
  {
    // A count given in selected covers the first literals of the clause, so the order of lits
    // decides which are selected. The clause goes into _made, and the test need not destroy it.
    Clause* c = TestSupport::RandomTerms::clause(lits);
    c->setSelectedCount(selected < 0 ? c->length() : static_cast<unsigned>(selected));
    _made.push_back(c);
    return c;
  }
  AcyclicityIndex& index()
  {
    // Built on first use, so that after _index.reset() the next call starts with an empty index.
    if (!_index) {
      _index = std::make_unique<AcyclicityIndex>(new Indexing::TermSubstitutionTree());
    }
    return *_index;
  }
  // Stored pairs of one sort.
  std::set<std::pair<Literal*, Clause*>> stored(unsigned sort)
  {
    // Only the keys are collected, not the data stored with them. A sort without a map gives the
    // empty set, just as an emptied map does.
    std::set<std::pair<Literal*, Clause*>> res;
    if (const AcyclicityIndex::EntryMap* map = index().entriesOfSort(sort)) {
      auto it = map->items();
      while (it.hasNext()) {
        res.insert(it.next().first);
      }
    }
    return res;
  }
  // Entries of the term structure, found by a variable query.
  unsigned termEntries()
  {
    // A lone variable unifies with whatever is stored, so this counts the entries of all sorts
    // together, lists and trees alike.
    unsigned n = 0;
    for (auto it = index().termStructure().getUnifications(X(99), false); it.hasNext(); it.next()) {
      n++;
    }
    return n;
  }
  // Runs the query to its end. Results are deleted here, while their instances join _made behind
  // their premises and are destroyed by destroyMade.
  std::vector<std::vector<Link>> cycles(Literal* lit, Clause* c)
  {
    std::vector<std::vector<Link>> res;
    auto it = index().queryCycles(lit, c);
    while (it.hasNext()) {
      CycleQueryResult* r = it.next();
      res.push_back(linksOf(r));
      for (const Link& l : res.back()) {
        _made.push_back(l.instance);
      }
      delete r;
    }
    return res;
  }
  // Copies the elements and leaves the list itself to the caller.
  static std::vector<TermList> listOf(Lib::List<TermList>* l)
  {
    std::vector<TermList> res;
    for (; l; l = l->tail()) {
      res.push_back(l->head());
    }
    return res;
  }

  // Sort numbers, then function numbers, all set anew in SetUp.
  unsigned elem, list, tree, stream, plain;
  unsigned a, b, nil, cons, leaf, node, snil, scons, f, g, h, k, m;
  // instances are made after their premises and go before them
  std::vector<Clause*> _made;
  std::unique_ptr<AcyclicityIndex> _index;

  // Takes clauses from the back, so the latest made goes first. The list ends up empty, so a test
  // may call this itself and TearDown can call it again.
  void destroyMade()
  {
    while (!_made.empty()) {
      _made.back()->destroy();
      _made.pop_back();
    }
  }
};

} // namespace

// ---------------------------------------------------------------- storing

TEST_F(AcyclicityIndexTest, PatternTest)
{
  TermList x = X(0), y = X(1);
  // A start value that differs from the sorts used here, so the test can tell whether
  // matchesPattern wrote its sort argument at all.
  const unsigned unset = 12345;
  // sharing may store an equality's sides either way round, so the slots
  // are checked by content
  struct Case {
    // A row names the literal, the side expected as the constructor term, and the sort expected in
    // the output argument.
    const char* name;
    Literal* lit;
    TermList constructorSide; // empty when refused
    unsigned sort;            // written out also on refusal, once it is a positive equality
  } cases[] = {
      {"variable = constructor", eq(x, Cons(A(), x), list), Cons(A(), x), list},
      {"constructor = variable", eq(Cons(A(), x), x, list), Cons(A(), x), list},
      {"constructor = function", eq(Cons(A(), x), F(x), list), Cons(A(), x), list},
      {"function = constructor", eq(F(x), Cons(A(), x), list), Cons(A(), x), list},
      {"variable = constant constructor", eq(x, Nil(), list), Nil(), list},
      {"tree", eq(Node(x, A(), y), y, tree), Node(x, A(), y), tree},
      {"two constructors", eq(Cons(A(), x), Nil(), list), TermList::empty(), list},
      {"two variables", eq(x, y, list), TermList::empty(), list},
      {"no constructor", eq(x, F(y), list), TermList::empty(), list},
      {"function = function", eq(F(x), K(), list), TermList::empty(), list},
      {"negative", eq(x, Cons(A(), x), list, false), TermList::empty(), unset},
      {"codatatype", eq(x, app(scons, {A(), x}), stream), TermList::empty(), stream},
      {"sort without term algebra", eq(x, app(h, {x}), plain), TermList::empty(), plain},
      {"no equality", Literal::create1(pred("p", 1), true, x), TermList::empty(), unset},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    TermList* consSide = nullptr;
    TermList* other = nullptr;
    unsigned sort = unset;
    // The empty term in the table marks a refusal.
    bool matches = !row.constructorSide.isEmpty();
    EXPECT_EQ(matches, AcyclicityIndex::matchesPattern(row.lit, consSide, other, &sort));
    EXPECT_EQ(row.sort, sort);
    if (matches) {
      ASSERT_TRUE(consSide && other);
      EXPECT_EQ(row.constructorSide, *consSide);
      // The results are pointers into the literal's own argument slots, so comparing addresses
      // tells which side was chosen; other must then be the opposite slot.
      bool leftIsConstructor = consSide == row.lit->nthArgument(0);
      EXPECT_EQ(leftIsConstructor ? row.lit->nthArgument(1) : row.lit->nthArgument(0), other);
      EXPECT_TRUE(leftIsConstructor || consSide == row.lit->nthArgument(1)) << "a slot of the literal";
    }
    // The same literal now goes through the index: an accepted one adds one pair and one term
    // entry, a refused one adds nothing. Removal must bring both counts back to zero, as the rows
    // share one index.
    Clause* c = clause({row.lit});
    index().handleClause(c, true);
    EXPECT_EQ(matches ? 1u : 0u, stored(row.sort).size());
    EXPECT_EQ(matches ? 1u : 0u, termEntries());
    index().handleClause(c, false);
    EXPECT_TRUE(stored(row.sort).empty());
    EXPECT_EQ(0u, termEntries());
  }
}

TEST_F(AcyclicityIndexTest, SubtermLists)
{
  // The list holds the subterms of the constructor term's own sort reached through constructors,
  // the latest found in front. For cons(a, cons(b, z)) the inner cons is found first and z second,
  // which gives z, inner.
  TermList x = X(0), z = X(2);
  TermList inner = Cons(B(), z);
  TermList deep = Cons(A(), Cons(B(), Cons(A(), x)));
  TermList t1 = Node(x, B(), x);
  // From node(leaf, a, t1) come leaf and t1, then x from inside t1; a is of sort elem and left
  // out. Reversed, that is x, t1, leaf.
  TermList t2 = Node(app(leaf), A(), t1);
  struct Case {
    const char* name;
    TermList constructorSide;
    std::vector<TermList> subterms; // in list order
  } cases[] = {
      {"nested: newest first", Cons(A(), inner), {z, inner}},
      {"non-constructor kept, not entered", Cons(A(), F(Cons(A(), x))), {F(Cons(A(), x))}},
      {"three levels", deep, {x, Cons(A(), x), Cons(B(), Cons(A(), x))}},
      {"repeated subterm once", t1, {x}},
      {"constant constructors kept, other sorts skipped", t2, {x, t1, app(leaf)}},
      {"constant", Nil(), {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The list is the caller's, so each row destroys its own after the comparison.
    Lib::List<TermList>* l = AcyclicityIndex::getSubterms(row.constructorSide.term());
    EXPECT_EQ(row.subterms, listOf(l));
    Lib::List<TermList>::destroy(l);
  }
}

TEST_F(AcyclicityIndexTest, SelectedLiteralsOnlyAndEntriesByPair)
{
  TermList x = X(0);
  // Two pattern literals of different sorts, so the tree map shows at once whether the unselected
  // one was stored.
  Literal* l1 = eq(x, Cons(A(), x), list);
  Literal* l2 = eq(X(1), Node(X(1), A(), app(m)), tree);
  Clause* c = clause({l1, l2}, 1);
  index().handleClause(c, true);
  EXPECT_EQ((std::set<std::pair<Literal*, Clause*>>{{l1, c}}), stored(list));
  EXPECT_TRUE(stored(tree).empty());
  EXPECT_EQ(nullptr, index().entriesOfSort(tree)) << "no map for a sort never stored";

  index().insert(l1, c);
  EXPECT_EQ(1u, termEntries()) << "a second insertion of a pair changes nothing";

  // d holds the same shared literal as c. Entries are keyed by literal and clause together, so
  // this adds a second one rather than replacing the first.
  Clause* d = clause({l1});
  index().handleClause(d, true);
  EXPECT_EQ((std::set<std::pair<Literal*, Clause*>>{{l1, c}, {l1, d}}), stored(list));
  EXPECT_EQ(2u, termEntries());

  // the unselected literal of c, stored on its own, is not taken out with c
  index().insert(l2, c);
  // Removal of a clause goes over its selected literals only, hence l2 with c remains although c
  // has been taken out.
  index().handleClause(c, false);
  EXPECT_EQ((std::set<std::pair<Literal*, Clause*>>{{l1, d}}), stored(list));
  EXPECT_EQ((std::set<std::pair<Literal*, Clause*>>{{l2, c}}), stored(tree));

  index().remove(l1, c); // not stored any more
  // X0 = X1 has no constructor side and was not stored; removing it, like removing a pair twice,
  // must leave the two remaining entries alone.
  index().remove(eq(x, X(1), list), d);
  EXPECT_EQ(2u, termEntries());
  index().remove(l1, d);
  index().remove(l2, c);
  EXPECT_EQ(0u, termEntries());
  ASSERT_NE(nullptr, index().entriesOfSort(list)) << "an emptied map stays";
  EXPECT_EQ(0, index().entriesOfSort(list)->size());
}

TEST_F(AcyclicityIndexTest, BuiltByTheManagerOnTheGeneratingContainer)
{
  TestSupport::TestSaturationAlgorithm alg;
  // The index comes from the manager here, and has to follow the clause container without any
  // direct call to handleClause.
  Indexing::Index* i = alg.getIndexManager()->request(Indexing::ACYCLICITY_INDEX);
  auto* ai = dynamic_cast<AcyclicityIndex*>(i);
  ASSERT_NE(nullptr, ai);
  // x = cons(a, x) closes a cycle by itself, so the query has a result exactly while this one pair
  // is stored. Adding the clause to the simplifying container must not store it.
  Literal* l = eq(X(0), Cons(A(), X(0)), list);
  Clause* c = clause({l});
  alg.simplifying.add(c);
  EXPECT_FALSE(ai->queryCycles(l, c).hasNext());
  alg.generating.add(c);
  auto it = ai->queryCycles(l, c);
  ASSERT_TRUE(it.hasNext());
  CycleQueryResult* r = it.next();
  for (const Link& link : linksOf(r)) {
    _made.push_back(link.instance);
  }
  delete r;
  // Leaving the generating container must take the pair out again, and the query falls silent.
  alg.generating.remove(c);
  EXPECT_FALSE(ai->queryCycles(l, c).hasNext());
  alg.getIndexManager()->release(Indexing::ACYCLICITY_INDEX);
  destroyMade();
}

// ---------------------------------------------------------------- cycles by hand

// One clause, one literal: how many cycles, and what the single instance is.
TEST_F(AcyclicityIndexTest, OneStoredLiteral)
{
  TermList x = X(0), y = X(1);
  struct Case {
    const char* name;
    Literal* lit;
    // The count follows from unifying each listed subterm with the other side. In x = c(a, c(b,
    // x)) the subterm c(b, x) fails on the occurs check and x succeeds: one result. In x = c(a,
    // f(x)) the only subterm is f(x), which fails too: none.
    size_t results;
    const char* instanceShape; // "variant", "x = y", or nothing
  } cases[] = {
      {"x = c(a, x)", eq(x, Cons(A(), x), list), 1, "variant"},
      {"c(a, x) = x", eq(Cons(A(), x), x, list), 1, "variant"},
      {"x = c(a, y)", eq(x, Cons(A(), y), list), 1, "x = y"},
      {"x = c(a, f(x))", eq(x, Cons(A(), F(x)), list), 0, ""},
      {"x = n", eq(x, Nil(), list), 0, ""},
      {"k = c(a, k)", eq(K(), Cons(A(), K()), list), 1, "variant"},
      {"k = c(a, f(k))", eq(K(), Cons(A(), F(K())), list), 0, ""},
      {"x = c(a, c(b, x))", eq(x, Cons(A(), Cons(B(), x)), list), 1, "variant"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Rows must not see each other's literals, which could add links and so further cycles.
    _index.reset();
    Clause* c = clause({row.lit});
    index().handleClause(c, true);
    auto res = cycles(row.lit, c);
    ASSERT_EQ(row.results, res.size());
    if (row.results == 0) {
      continue;
    }
    ASSERT_EQ(1u, res[0].size());
    const Link& link = res[0][0];
    EXPECT_EQ(row.lit, link.literal);
    EXPECT_EQ(c, link.premise);
    ASSERT_EQ(1u, link.instance->length());
    Literal* inst = (*link.instance)[0];
    EXPECT_EQ(Kernel::InferenceRule::INSTANTIATION, link.instance->inference().rule());
    if (std::string(row.instanceShape) == "variant") {
      // Nothing had to be identified to close the cycle, so the instance may differ from the
      // premise only in variable names.
      EXPECT_TRUE(isInstance(c, link.instance) && isInstance(link.instance, c)) << inst->toString();
    } else {
      // x and y became one variable: v = c(a, v)
      TermList l = *inst->nthArgument(0), r = *inst->nthArgument(1);
      // Sharing may have stored the equality either way round; after the swap l is the variable
      // side.
      if (!l.isVar()) {
        std::swap(l, r);
      }
      ASSERT_TRUE(l.isVar()) << inst->toString();
      EXPECT_EQ(Cons(A(), l), r) << inst->toString();
    }
  }
  destroyMade();
}

TEST_F(AcyclicityIndexTest, ChainsOverSeveralClauses)
{
  // k = c(a, m'), m' = c(b, k) with m' a list constant as well
  unsigned mm = typed("mm", {}, list);
  // The subterm mm of the first literal meets the other side of the second, whose subterm k meets
  // the other side of the first. The cycle therefore needs both links.
  Literal* l1 = eq(K(), Cons(A(), app(mm)), list);
  Literal* l2 = eq(app(mm), Cons(B(), K()), list);
  Clause* c1 = clause({l1});
  // The added negative literal is no pattern and takes no part in the search, but the instance
  // must still carry it, as the length check below shows.
  Clause* c2 = clause({l2, eq(X(0), X(0), elem, false)});
  index().handleClause(c1, true);
  index().handleClause(c2, true);

  auto r1 = cycles(l1, c1);
  ASSERT_EQ(1u, r1.size());
  ASSERT_EQ(2u, r1[0].size());
  EXPECT_EQ(l1, r1[0][0].literal);
  EXPECT_EQ(c1, r1[0][0].premise);
  EXPECT_EQ(l2, r1[0][1].literal);
  EXPECT_EQ(c2, r1[0][1].premise);
  // The literal is ground, so instantiation returns the very same shared literal.
  EXPECT_EQ(l2, (*r1[0][1].instance)[0]);
  EXPECT_EQ(2u, r1[0][1].instance->length());

  // The same cycle entered from its other literal: the query's own link comes first in the result.
  auto r2 = cycles(l2, c2);
  ASSERT_EQ(1u, r2.size());
  ASSERT_EQ(2u, r2[0].size());
  EXPECT_EQ(l2, r2[0][0].literal);
  EXPECT_EQ(l1, r2[0][1].literal);

  // not stored, or no equality: nothing
  EXPECT_TRUE(cycles(l1, c2).empty());
  // A literal that is no equality must be turned away by the query itself, since this clause was
  // not given to the index.
  Literal* p = Literal::create1(pred("p", 1), true, X(0));
  EXPECT_TRUE(cycles(p, clause({p})).empty());
  destroyMade();
}

// x = c(a, y) | y = c(b, x) in one clause: the second literal is read in the
// clause's bank, so both chains keep x and y apart only where they must.
TEST_F(AcyclicityIndexTest, ConsecutiveLinksOfOneClauseShareItsBank)
{
  TermList x = X(0), y = X(1);
  Literal* l1 = eq(x, Cons(A(), y), list);
  Literal* l2 = eq(y, Cons(B(), x), list);
  Clause* c = clause({l1, l2});
  index().handleClause(c, true);
  CycleQueryResult* r = nullptr;
  std::vector<std::vector<Link>> res;
  {
    auto it = index().queryCycles(l1, c);
    ASSERT_TRUE(it.hasNext());
    // hasNext must keep the result it has found until next takes it; a repeated call may not skip
    // ahead.
    EXPECT_TRUE(it.hasNext()) << "asked again without next";
    while (it.hasNext()) {
      r = it.next();
      res.push_back(linksOf(r));
      // The sum of the clause lengths over the links: the clause has two literals, so one link
      // gives 2 and two links give 4.
      EXPECT_EQ(res.back().size() == 1 ? 2u : 4u, r->totalLengthClauses());
      for (const Link& l : res.back()) {
        _made.push_back(l.instance);
      }
      delete r;
    }
    EXPECT_FALSE(it.hasNext());
  }
  ASSERT_EQ(2u, res.size());
  // Results are looked up by length, so the test does not depend on the order in which the search
  // finds them.
  std::map<size_t, std::vector<Link>> byLength;
  for (auto& links : res) {
    byLength[links.size()] = links;
  }
  ASSERT_EQ(1u, byLength.count(1));
  ASSERT_EQ(1u, byLength.count(2));
  // the sides of an equality with one variable side: (variable, other)
  auto sides = [](Literal* l) {
    // Returns the variable side first, whichever way round the equality is stored.
    TermList s0 = *l->nthArgument(0), s1 = *l->nthArgument(1);
    return s0.isVar() ? std::make_pair(s0, s1) : std::make_pair(s1, s0);
  };
  // one link: y unified with x, in the whole clause
  Clause* i1 = byLength[1][0].instance;
  // Closing after one link unifies y with x. The substitution applies to the whole clause, so the
  // second literal, which the chain did not use, becomes v = c(b, v).
  TermList v = sides((*i1)[0]).first;
  ASSERT_TRUE(v.isVar());
  EXPECT_EQ(Cons(A(), v), sides((*i1)[0]).second);
  EXPECT_EQ(v, sides((*i1)[1]).first);
  EXPECT_EQ(Cons(B(), v), sides((*i1)[1]).second);
  // two links: nothing identified, both instances the same clause
  const std::vector<Link>& two = byLength[2];
  EXPECT_EQ(l2, two[1].literal);
  EXPECT_EQ(c, two[1].premise);
  for (unsigned j = 0; j < 2; j++) {
    // Equal pointers mean equal literals, variable names included: both instances were read from
    // the same bank under one substitution.
    EXPECT_EQ((*two[0].instance)[j], (*two[1].instance)[j]);
  }
  TermList x2 = sides((*two[0].instance)[0]).first;
  TermList y2 = sides((*two[0].instance)[1]).first;
  // In the two-link chain y meets y and x meets x, so the two variables must stay apart.
  EXPECT_TRUE(x2.isVar() && y2.isVar() && x2 != y2);
  destroyMade();
}

// Read in one bank, x = c(a, y) | y = c(b, c(a, x)) lets c(a, x) meet x
// only through the occurs check; a fresh bank for the second link would let
// it through and report one chain more per query.
TEST_F(AcyclicityIndexTest, OneBankForbidsWhatFreshBanksWouldAllow)
{
  TermList x = X(0), y = X(1);
  Literal* l1 = eq(x, Cons(A(), y), list);
  Literal* l2 = eq(y, Cons(B(), Cons(A(), x)), list);
  Clause* c = clause({l1, l2});
  index().handleClause(c, true);
  struct Case {
    Literal* query;
    // A multiset, because two chains of equal length count separately. From l2, both c(a, x) and x
    // unify with y, giving two chains of length 1; through l1 only x can meet x, giving the one of
    // length 2.
    std::multiset<size_t> lengths;
  } cases[] = {
      {l1, {1, 2}},
      {l2, {1, 1, 2}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.query->toString());
    std::multiset<size_t> lengths;
    for (auto& links : cycles(row.query, c)) {
      lengths.insert(links.size());
    }
    EXPECT_EQ(row.lengths, lengths);
  }
  destroyMade();
}

// ---------------------------------------------------------------- against a naive search

namespace {

// Generates random pattern literals and holds the index against two independent checks: naive
// lists the chains of up to four links that must be found, and checkCloses confirms from the
// instances alone that a reported chain really is a cycle.
class AcyclicityRandomTest : public AcyclicityIndexTest {
protected:
  std::mt19937 rng;
  // Gives a number from 0 to n - 1. n must be at least 1, since n - 1 would wrap around for zero.
  unsigned pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng); }
  bool chance(unsigned percent) { return pick(100) < percent; }

  TermList elemTerm() { return chance(50) ? A() : B(); }
  // list variables X0..X2, tree variables X3..X5
  TermList var(unsigned sort) { return X((sort == list ? 0 : 3) + pick(3)); }
  // Gives the side opposite the constructor term: half the time a variable, otherwise a constant
  // or an application of f or g. It returns no constructor term, which would make the literal one
  // the index refuses.
  TermList otherSide(unsigned sort)
  {
    unsigned r = pick(10);
    if (r < 5) {
      return var(sort);
    }
    if (r < 7) {
      return sort == list ? K() : app(m);
    }
    return sort == list ? F(chance(50) ? var(sort) : K()) : app(g, {var(sort)});
  }
  TermList anyTerm(unsigned sort, unsigned depth)
  {
    // At depth 0 no further constructor with arguments is applied, which bounds the term and keeps
    // consTerm from being called with zero, where its depth - 1 would wrap around.
    if (depth > 0 && chance(45)) {
      return consTerm(sort, depth);
    }
    return chance(20) ? (sort == list ? Nil() : app(leaf)) : otherSide(sort);
  }
  TermList consTerm(unsigned sort, unsigned depth)
  {
    if (sort == list) {
      return Cons(elemTerm(), anyTerm(list, depth - 1));
    }
    return Node(anyTerm(tree, depth - 1), elemTerm(), anyTerm(tree, depth - 1));
  }
  Literal* patternLiteral(unsigned sort)
  {
    // One or two levels of constructors, so that some literals have nested subterms to choose
    // from.
    TermList c = consTerm(sort, 1 + pick(2));
    TermList o = otherSide(sort);
    return chance(50) ? eq(o, c, sort) : eq(c, o, sort);
  }

  // The stored pairs the index should hold, found without the index.
  static bool isConstructor(TermList t)
  {
    return t.isTerm() && Lib::env.signature->getFunction(t.term()->functor())->termAlgebraCons();
  }
  // Gathers the arguments of the given sort, at any depth reached through constructors of that
  // sort. The set keeps a repeated subterm once, as the index's list does.
  void collect(TermList t, unsigned sort, std::set<TermList>& out)
  {
    if (!isConstructor(t)) {
      return;
    }
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      TermList arg = *t.term()->nthArgument(i);
      // A variable carries no sort, so its sort is read from the argument type of the constructor
      // above it.
      bool ofSort = arg.isVar() ? sig()->getFunction(t.term()->functor())->fnType()->arg(i) == sort
                                : SortHelper::getResultSort(arg.term()) == sort;
      if (ofSort) {
        out.insert(arg);
        collect(arg, sort, out);
      }
    }
  }

  // What the index should hold, one element per pair. The search keeps pointers into this vector,
  // so it must not grow while naive runs.
  std::vector<Entry> entries;
  // Keyed by literal alone, since the subterms do not depend on the clause.
  std::map<Literal*, std::vector<TermList>> subterms;

  // Every chain of at most four links from query q, counted per key.
  std::map<ChainKey, unsigned> naive(const Entry& q)
  {
    std::map<ChainKey, unsigned> res;
    // A chain closes on any entry with the query's literal, whatever its clause. If that literal
    // is stored with two clauses, each chain is reported twice. The query itself is an entry, so
    // the count is at least 1 and no key is recorded with zero.
    unsigned closers = 0;
    for (const Entry& e : entries) {
      closers += e.literal == q.literal;
    }
    std::vector<const Entry*> chain{&q};
    std::vector<TermList> chosen;
    walk(q, chain, chosen, closers, res);
    return res;
  }
  void walk(const Entry& q, std::vector<const Entry*>& chain, std::vector<TermList>& chosen, unsigned closers,
            std::map<ChainKey, unsigned>& res)
  {
    // On entry chosen is one shorter than chain: the last link still lacks its subterm. Each push
    // is undone by a pop, so the caller gets both vectors back unchanged.
    const Entry* last = chain.back();
    for (TermList s : subterms[last->literal]) {
      chosen.push_back(s);
      // Closing here does not end the branch; the same prefix may also close again through further
      // links.
      if (unifies(q, chain, chosen)) {
        ChainKey key;
        for (const Entry* e : chain) {
          key.first.push_back(e->literal);
          key.second.push_back(e->clause);
        }
        res[key] += closers;
      }
      if (chain.size() < 4) {
        for (const Entry& e : entries) {
          // Links stay within the query's sort, and the query's literal may only open and close a
          // chain, not appear in its middle.
          if (e.sort != q.sort || e.literal == q.literal) {
            continue;
          }
          bool used = false;
          for (const Entry* u : chain) {
            // The comparison is by literal, so a literal used from one clause is not used again
            // from another.
            used |= u->literal == e.literal;
          }
          if (!used) {
            chain.push_back(&e);
            walk(q, chain, chosen, closers, res);
            chain.pop_back();
          }
        }
      }
      chosen.pop_back();
    }
  }
  // Link i's chosen subterm against link i+1's other side, the last against
  // the query's; a clause keeps its bank over consecutive links.
  static bool unifies(const Entry& q, const std::vector<const Entry*>& chain, const std::vector<TermList>& chosen)
  {
    // The whole chain is unified from scratch each time, which is slow but leaves no state to
    // undo.
    RobSubstitution s;
    std::vector<int> banks{0};
    int next = 1;
    for (size_t i = 1; i < chain.size(); i++) {
      // Variables in different banks are distinct. For links from clauses c, c, d, c the banks are
      // 0, 0, 1, 2: the last c is a new copy, because another clause stands between it and the
      // first two.
      banks.push_back(chain[i]->clause == chain[i - 1]->clause ? banks.back() : next++);
    }
    for (size_t i = 0; i < chain.size(); i++) {
      // The last subterm has to meet the query's other side in bank 0, the bank of the first link.
      TermList target = i + 1 < chain.size() ? chain[i + 1]->other : q.other;
      int bank = i + 1 < chain.size() ? banks[i + 1] : 0;
      // Bindings accumulate over the links, so a later link can fail on what an earlier one bound.
      if (!s.unify(chosen[i], banks[i], target, bank)) {
        return false;
      }
    }
    return true;
  }

  // Direct walk: each link's other side, in its instance, stands below the
  // previous link's constructor side; the query's below the last one's.
  static std::string dump(const std::vector<Link>& links)
  {
    std::string r;
    for (const Link& l : links) {
      r += "\n  " + l.literal->toString() + " :: " + l.premise->toString() + " => " + l.instance->toString();
    }
    return r;
  }
  // Both sides of each link's literal under each substitution that makes
  // the premise its instance.
  struct Reading {
    TermList consSide, other;
  };
  void checkCloses(const std::vector<Link>& links)
  {
    std::vector<std::vector<Reading>> readings;
    for (const Link& l : links) {
      // There may be several substitutions, since an equality can be read in both orders. Which
      // one fits depends on the neighbouring links, so all are kept.
      std::vector<Binding> sigmas = instanceBindings(l.premise, l.instance);
      ASSERT_FALSE(sigmas.empty()) << l.premise->toString() << " / " << l.instance->toString();
      unsigned pos = 0;
      while (pos < l.premise->length() && (*l.premise)[pos] != l.literal) {
        pos++;
      }
      ASSERT_LT(pos, l.premise->length()) << "the link's literal is in its premise";
      // The constructor side is determined on the original literal. In the instance the other side
      // may have become a constructor term too, and the two could not be told apart.
      int ca = isConstructor(*l.literal->nthArgument(0)) ? 0 : 1;
      readings.emplace_back();
      for (const Binding& sigma : sigmas) {
        readings.back().push_back(
            {applyBinding(*l.literal->nthArgument(ca), sigma), applyBinding(*l.literal->nthArgument(1 - ca), sigma)});
      }
    }
    std::vector<const Reading*> chosen;
    EXPECT_TRUE(walkCloses(readings, chosen)) << dump(links);
    for (size_t i = 0; i + 1 < links.size(); i++) {
      // Neighbouring links of one clause share a bank, so their instances must agree literal for
      // literal, not merely up to renaming.
      if (links[i].premise == links[i + 1].premise) {
        for (unsigned p = 0; p < links[i].instance->length(); p++) {
          EXPECT_EQ((*links[i].instance)[p], (*links[i + 1].instance)[p]) << "one bank for consecutive links";
        }
      }
    }
  }
  // Some choice of readings where each link's other side stands below the
  // previous link's constructor side, and the first's below the last's.
  static bool walkCloses(const std::vector<std::vector<Reading>>& readings, std::vector<const Reading*>& chosen)
  {
    // The number of readings chosen so far is the index of the link to be decided. readings must
    // not be empty, or the closing test would look at the ends of an empty vector.
    size_t i = chosen.size();
    if (i == readings.size()) {
      // With a single link both ends are the same reading: for v = c(a, v) the test asks whether v
      // stands below c(a, v).
      return belowConstructors(chosen.back()->consSide, chosen.front()->other);
    }
    for (const Reading& r : readings[i]) {
      if (i > 0 && !belowConstructors(chosen.back()->consSide, r.other)) {
        continue;
      }
      chosen.push_back(&r);
      bool ok = walkCloses(readings, chosen);
      // Taken back before the result is looked at, so chosen is unchanged on success as well as on
      // failure.
      chosen.pop_back();
      if (ok) {
        return true;
      }
    }
    return false;
  }
};

} // namespace

// Each round builds a small random clause set, mirrors it in entries and subterms, and then
// queries every stored pair. Reported chains must close, and those of up to four links must equal
// the naive ones in number and kind.
TEST_F(AcyclicityRandomTest, ChainsCloseAndNoneIsMissed)
{
  // Counters over all rounds; without them the test would also pass if the generator produced no
  // cycles at all.
  unsigned chainsSeen = 0, longSeen = 0;
  for (unsigned seed = 1; seed <= 60; seed++) {
    SCOPED_TRACE(seed);
    // Seeding per round makes a failing round repeatable without running the ones before it.
    rng.seed(seed);
    _index.reset();
    destroyMade();
    entries.clear();
    subterms.clear();
    std::vector<Literal*> previous;
    unsigned clauses = 3 + pick(4);
    for (unsigned n = 0; n < clauses; n++) {
      std::vector<Literal*> lits;
      unsigned len = 1 + pick(2);
      for (unsigned i = 0; i < len; i++) {
        unsigned r = pick(10);
        // Reusing a literal of an earlier clause puts one literal under several clauses, the case
        // in which a chain is reported more than once.
        if (r == 0 && !previous.empty()) {
          lits.push_back(previous[pick(static_cast<unsigned>(previous.size()))]);
        } else if (r == 1) {
          // A negative equality with a constructor side: the index must pass over it although it
          // may be selected.
          lits.push_back(eq(var(list), Cons(A(), var(list)), list, false));
        } else {
          lits.push_back(patternLiteral(chance(60) ? list : tree));
        }
      }
      // In about a fifth of the clauses the last literal is left unselected. A clause of one
      // literal then stores nothing.
      unsigned selected = chance(80) ? len : len - 1;
      Clause* c = clause(lits, static_cast<int>(selected));
      for (unsigned i = 0; i < len; i++) {
        Literal* l = lits[i];
        previous.push_back(l);
        if (i >= selected || !l->isPositive()) {
          continue;
        }
        bool dup = false;
        for (const Entry& e : entries) {
          // The same literal can occur twice in a clause, but the index holds the pair once, so
          // the mirror must too.
          dup |= e.literal == l && e.clause == c;
        }
        if (dup) {
          continue;
        }
        // Positive literals come from patternLiteral, here or in an earlier clause, so exactly one
        // side is a constructor term.
        int ca = isConstructor(*l->nthArgument(0)) ? 0 : 1;
        unsigned sort = SortHelper::getEqualityArgumentSort(l);
        entries.push_back({l, c, *l->nthArgument(1 - ca), ca, sort});
        std::set<TermList> subs;
        collect(*l->nthArgument(ca), sort, subs);
        subterms[l] = std::vector<TermList>(subs.begin(), subs.end());
      }
      index().handleClause(c, true);
    }
    for (unsigned sort : {list, tree}) {
      // The stored pairs are compared first, so that a storing error is not mistaken for a search
      // error.
      std::set<std::pair<Literal*, Clause*>> want;
      for (const Entry& e : entries) {
        if (e.sort == sort) {
          want.insert({e.literal, e.clause});
        }
      }
      EXPECT_EQ(want, stored(sort));
    }

    for (const Entry& q : entries) {
      std::map<ChainKey, unsigned> found;
      unsigned results = 0;
      auto it = index().queryCycles(q.literal, q.clause);
      while (it.hasNext()) {
        ASSERT_LT(++results, 100000u) << "runaway search";
        CycleQueryResult* r = it.next();
        std::vector<Link> links = linksOf(r);
        delete r;
        // Must come before checkCloses, whose walk needs at least one link.
        ASSERT_FALSE(links.empty());
        EXPECT_EQ(q.literal, links[0].literal);
        EXPECT_EQ(q.clause, links[0].premise);
        // Applied to chains of any length, so those beyond the naive bound are still checked to be
        // cycles.
        checkCloses(links);
        for (const Link& l : links) {
          // Destroyed here and not kept in _made, as there may be many results; nothing after this
          // point reads the instances.
          l.instance->destroy();
        }
        // The same bound as in walk. A longer chain has no counterpart in the naive result and
        // would make the maps differ.
        if (links.size() <= 4) {
          ChainKey key;
          for (const Link& l : links) {
            key.first.push_back(l.literal);
            key.second.push_back(l.premise);
          }
          // Counted rather than just noted: different subterm choices along the same literals give
          // separate results under one key.
          found[key]++;
        } else {
          longSeen++;
        }
      }
      std::map<ChainKey, unsigned> want = naive(q);
      EXPECT_EQ(want, found) << q.literal->toString() << " in " << q.clause->toString();
      chainsSeen += results;
    }
  }
  // the generator must make the search work, past the naive bound too
  EXPECT_GT(chainsSeen, 200u);
  EXPECT_GT(longSeen, 0u);
}
