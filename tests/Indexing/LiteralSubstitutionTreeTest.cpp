/*
 * Compares the tree's answers with those of a plain scan that unifies or matches the same literals
 * argument by argument. Answers are reduced to Counts, a map from clause and literal to the number
 * of times that pair came back, so order is ignored while lost or repeated results show up. run
 * turns a Kind into the retrieval call, and collect drains the iterator, checking each
 * substitution before it advances. The remaining tests pin down root numbering, equality sorts,
 * the lifetime of bindings, growth of the root array, and constraints. Tests that set
 * unification_with_abstraction run in a child process, since that option is read once per process.
 */
#include "Indexing/LiteralSubstitutionTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::LiteralSubstitutionTree;
using Indexing::SLQueryResult;
using TestSupport::RandomTerms;

namespace {

using Entry = std::pair<Clause*, Literal*>;
using Counts = std::map<Entry, int>;
using ResultIt = Lib::VirtualIterator<SLQueryResult>;

// The kinds differ in whose variables may be bound: both sides for Unifications, only the stored
// literal's for Generalizations, only the query's for Instances. Variants demands equality up to
// renaming.
enum class Kind { Unifications, Generalizations, Instances, Variants };

class LiteralSubstitutionTreeTest : public TestSupport::FreshSignature {};

std::vector<TermList> args(Literal* l)
{
  std::vector<TermList> out;
  for (unsigned i = 0; i < l->arity(); i++) {
    out.push_back(*l->nthArgument(i));
  }
  return out;
}

// Equal argument lists, either order for equalities.
bool sameArgs(const std::vector<TermList>& a, const std::vector<TermList>& b, bool equality)
{
  return a == b || (equality && a.size() == 2 && b.size() == 2 && a[0] == b[1] && a[1] == b[0]);
}

// How often the scan finds stored as an answer to q: equalities count the
// straight and the swapped pairing of the arguments separately.
int scanCount(Kind kind, Literal* q, bool complementary, Literal* stored)
{
  // With complementary set, a positive q looks for negative stored literals and a negative q for
  // positive ones.
  bool wantedPolarity = complementary ? !q->isPositive() : q->isPositive();
  if (stored->functor() != q->functor() || stored->isPositive() != wantedPolarity) {
    return 0;
  }
  if (q->arity() == 0) {
    return 1;
  }
  // Equalities of all sorts share one functor, and X0 = X1 shows no sort in its arguments, so the
  // sorts have to be compared explicitly.
  if (q->isEquality() && SortHelper::getEqualityArgumentSort(q) != SortHelper::getEqualityArgumentSort(stored)) {
    return 0;
  }
  // A variant counts at most once, even for an equality such as X0 = X1 that would fit in both
  // orientations. The other kinds count each orientation.
  if (kind == Kind::Variants) {
    return args(Renaming::normalize(q)) == args(Renaming::normalize(stored)) ? 1 : 0;
  }
  int count = 0;
  for (bool swapped : {false, true}) {
    if (swapped && !q->isEquality()) {
      continue;
    }
    // Each orientation starts with a fresh substitution, so bindings from the straight pairing
    // cannot spoil the swapped one. Within an orientation it is shared by all arguments, which
    // makes p(X0,X0) reject p(a,b). For X0 = X1 against a = b both orientations succeed and the
    // count is 2; for a = b against itself only the straight one does, giving 1.
    RobSubstitution s;
    bool ok = true;
    for (unsigned i = 0; ok && i < q->arity(); i++) {
      TermList qa = *q->nthArgument(i);
      TermList sa = *stored->nthArgument(swapped ? 1 - i : i);
      switch (kind) {
      case Kind::Unifications:
        // Query variables live in bank 0 and stored ones in bank 1, so an X0 on each side stands
        // for two different variables.
        ok = s.unify(qa, 0, sa, 1);
        break;
      case Kind::Generalizations:
        // Only variables of the first term given to match are bound, so the stored side comes
        // first here and the query side comes first for Instances.
        ok = s.match(sa, 1, qa, 0);
        break;
      case Kind::Instances:
        ok = s.match(qa, 0, sa, 1);
        break;
      // Variants have already returned above; the case only keeps the switch complete.
      case Kind::Variants:
        break;
      }
    }
    count += ok ? 1 : 0;
  }
  return count;
}

ResultIt run(LiteralSubstitutionTree& index, Kind kind, Literal* q, bool complementary, bool substitutions)
{
  switch (kind) {
  case Kind::Unifications:
    return index.getUnifications(q, complementary, substitutions);
  case Kind::Generalizations:
    return index.getGeneralizations(q, complementary, substitutions);
  case Kind::Instances:
    // The flag is fixed to false because asking for instances with substitutions throws
    // NotImplementedException. Callers can thus loop over both flag values for every kind.
    return index.getInstances(q, complementary, false);
  case Kind::Variants:
    return index.getVariants(q, complementary, substitutions);
  }
  return ResultIt::getEmpty();
}

// The substitution of a result, checked while the result is current.
void checkSubstitution(Kind kind, Literal* q, const SLQueryResult& r)
{
  // Instances are retrieved without a substitution, and a literal without arguments has nothing to
  // compare.
  if (q->arity() == 0 || kind == Kind::Instances) {
    return;
  }
  // A failure here leaves only this helper; collect goes on with the next result.
  ASSERT_TRUE(r.substitution);
  std::vector<TermList> qs, ss;
  for (unsigned i = 0; i < q->arity(); i++) {
    if (kind == Kind::Generalizations) {
      qs.push_back(*q->nthArgument(i));
      // A generalization binds the stored literal's variables alone, so the query's arguments are
      // compared as they stand and only the stored side is instantiated.
      ss.push_back(r.substitution->applyToBoundResult(*r.literal->nthArgument(i)));
    } else {
      qs.push_back(r.substitution->applyToQuery(*q->nthArgument(i)));
      ss.push_back(r.substitution->applyToResult(*r.literal->nthArgument(i)));
    }
  }
  // A hit found through the swapped pairing yields the arguments in reverse, which sameArgs
  // accepts for equalities only.
  EXPECT_TRUE(sameArgs(qs, ss, q->isEquality())) << q->toString() << " with " << r.literal->toString();
}

// The substitution has to be checked before the next hasNext, because moving on drops its
// bindings. Several hits on one entry add up, so an equality matched both ways gets the count 2.
Counts collect(ResultIt it, Kind kind, Literal* q, bool substitutions)
{
  Counts got;
  while (it.hasNext()) {
    SLQueryResult r = it.next();
    got[Entry(r.clause, r.literal)]++;
    if (substitutions) {
      checkSubstitution(kind, q, r);
    }
  }
  return got;
}

Counts allOf(LiteralSubstitutionTree& index)
{
  Counts got;
  ResultIt it = index.getAll();
  while (it.hasNext()) {
    SLQueryResult r = it.next();
    got[Entry(r.clause, r.literal)]++;
  }
  return got;
}

// Returns the text the exception prints, or an empty string if op completes. Other exceptions pass
// through to the test.
std::string notImplementedText(const std::function<void()>& op)
{
  try {
    op();
  } catch (const Lib::NotImplementedException& e) {
    std::ostringstream out;
    e.cry(out);
    return out.str();
  }
  return "";
}

TEST_F(LiteralSubstitutionTreeTest, AgreesWithAScan)
{
  RandomTerms gen(23);
  std::vector<Clause*> clauses;
  for (unsigned i = 0; i < 400; i++) {
    // The clauses serve as labels: an entry pairs one with any literal of the pool, whether or not
    // the clause contains it.
    clauses.push_back(RandomTerms::clause({gen.literal(1)}));
  }
  LiteralSubstitutionTree index;
  std::set<Entry> stored;
  std::vector<Literal*> pool = gen.literals(1500, 3);
  for (unsigned i = 0; i < 3000; i++) {
    Entry e(clauses[gen.pick(400)], pool[gen.pick(1500)]);
    // A pair drawn again is not inserted twice, so every stored entry is expected exactly once in
    // getAll.
    if (stored.insert(e).second) {
      index.insert(e.second, e.first);
    }
  }
  std::vector<Entry> all(stored.begin(), stored.end());
  std::shuffle(all.begin(), all.end(), gen.rng());
  // Removing a random third makes the queries below run on a tree shaped by deletions as well as
  // insertions.
  for (size_t i = 0; i < all.size() / 3; i++) {
    index.remove(all[i].second, all[i].first);
    stored.erase(all[i]);
  }
  Counts everything;
  for (const Entry& e : stored) {
    everything[e] = 1;
  }
  EXPECT_EQ(allOf(index), everything);

  unsigned nonEmpty = 0;
  for (unsigned n = 0; n < 300; n++) {
    // queries that are variants of stored literals now and then, so that
    // variant retrieval meets hits
    Literal* q = n % 4 == 0 ? pool[gen.pick(1500)] : gen.literal(2);
    for (Kind kind : {Kind::Unifications, Kind::Generalizations, Kind::Instances, Kind::Variants}) {
      for (bool complementary : {false, true}) {
        Counts expected;
        for (const Entry& e : stored) {
          // Zero counts stay out of the map. collect has no key for an entry that never came back,
          // so a stored zero would make the maps unequal.
          if (int c = scanCount(kind, q, complementary, e.second)) {
            expected[e] = c;
          }
        }
        nonEmpty += expected.empty() ? 0 : 1;
        for (bool substitutions : {false, true}) {
          EXPECT_EQ(collect(run(index, kind, q, complementary, substitutions), kind, q, substitutions), expected)
              << q->toString() << " kind " << static_cast<int>(kind) << (complementary ? " complementary" : "")
              << (substitutions ? " with substitutions" : "");
        }
      }
    }
  }
  // Guards against a test that passes by comparing empty maps: of the 300 * 4 * 2 = 2400
  // combinations, more than 300 must have an answer.
  EXPECT_GT(nonEmpty, 300u);
}

TEST_F(LiteralSubstitutionTreeTest, RootsAndPolarity)
{
  LiteralSubstitutionTree index;
  Literal* pos = TestSupport::TermText::literal("p(a)");
  Literal* neg = Literal::complementaryLiteral(pos);
  // A predicate owns two neighbouring roots, the negative at twice its functor and the positive
  // one above. Functor 3 would give 6 and 7. Passing true as second argument selects the root of
  // the opposite polarity.
  EXPECT_EQ(LiteralSubstitutionTree::getRootNodeIndex(pos), 2 * pos->functor() + 1);
  EXPECT_EQ(LiteralSubstitutionTree::getRootNodeIndex(neg), 2 * pos->functor());
  EXPECT_EQ(LiteralSubstitutionTree::getRootNodeIndex(pos, true), 2 * pos->functor());
  Clause* c = RandomTerms::clause({pos});
  index.insert(pos, c);
  EXPECT_NE(index.roots()[2 * pos->functor() + 1], nullptr);
  EXPECT_EQ(index.roots()[2 * pos->functor()], nullptr);
  // The complement of ~p(a) is looked up at the positive root, where p(a) is stored; without the
  // flag the search goes to the empty negative root.
  EXPECT_EQ(index.getUnificationCount(neg, true), 1u);
  EXPECT_EQ(index.getUnificationCount(neg, false), 0u);
}

TEST_F(LiteralSubstitutionTreeTest, PropositionalRootsAnswerEveryKind)
{
  LiteralSubstitutionTree index;
  Literal* p = TestSupport::TermText::literal("p");
  Clause* c1 = RandomTerms::clause({p});
  Clause* c2 = RandomTerms::clause({p});
  index.insert(p, c1);
  index.insert(p, c2);
  Literal* notP = Literal::complementaryLiteral(p);
  for (Kind kind : {Kind::Unifications, Kind::Generalizations, Kind::Instances, Kind::Variants}) {
    for (bool substitutions : {false, true}) {
      // Both pairs lead to the positive root, p directly and its negation through the
      // complementary flag, so both must find the two entries.
      for (auto [q, complementary] : {std::pair(p, false), std::pair(notP, true)}) {
        ResultIt it = run(index, kind, q, complementary, substitutions && kind != Kind::Instances);
        std::vector<SLQueryResult> rs;
        while (it.hasNext()) {
          rs.push_back(it.next());
        }
        ASSERT_EQ(rs.size(), 2u);
        if (substitutions && kind != Kind::Instances) {
          EXPECT_TRUE(rs[0].substitution);
          // Nothing is bound at a propositional root, and both results carry the same substitution
          // object. Keeping the results after the iterator has moved on is fine here, as only
          // presence and identity are looked at.
          EXPECT_EQ(rs[0].substitution, rs[1].substitution);
        } else {
          EXPECT_FALSE(rs[0].substitution);
        }
      }
    }
  }
}

TEST_F(LiteralSubstitutionTreeTest, EqualityOrientationsAndSorts)
{
  RandomTerms gen(3);
  LiteralSubstitutionTree index;
  unsigned s2 = gen.sort(1);
  TermList a(Term::createConstant(gen.constants(0)[0].number));
  TermList b(Term::createConstant(gen.constants(0)[1].number));
  TermList a2(Term::createConstant(gen.constants(1)[0].number));
  TermList b2(Term::createConstant(gen.constants(1)[1].number));
  Literal* ab = Literal::createEquality(true, a, b, gen.sort(0));
  Literal* ab2 = Literal::createEquality(true, a2, b2, s2);
  Clause* c = RandomTerms::clause({ab});
  index.insert(ab, c);
  index.insert(ab2, c);
  Literal* xy = Literal::createEquality(true, TermList(0, false), TermList(2, false), gen.sort(0));
  // matches both ways: counted twice, and never the other sort's entry
  EXPECT_EQ(index.getUnificationCount(xy, false), 2u);
  // Only the straight pairing of a = b with itself fits, hence 1. This has to run before xy is
  // inserted, since X0 = X2 generalizes a = b too and would add results.
  EXPECT_EQ(collect(index.getGeneralizations(ab, false, true), Kind::Generalizations, ab, true),
            (Counts{{Entry(c, ab), 1}}));

  // X0 = X1 normalises to the same arguments in every sort: a variant query
  // still keeps to its own sort
  Literal* xy2 = Literal::createEquality(true, TermList(1, false), TermList(3, false), s2);
  index.insert(xy, c);
  index.insert(xy2, c);
  for (bool substitutions : {false, true}) {
    EXPECT_EQ(collect(index.getVariants(xy, false, substitutions), Kind::Variants, xy, substitutions),
              (Counts{{Entry(c, xy), 1}}));
    EXPECT_EQ(collect(index.getVariants(xy2, false, substitutions), Kind::Variants, xy2, substitutions),
              (Counts{{Entry(c, xy2), 1}}));
  }
}

TEST_F(LiteralSubstitutionTreeTest, VariantsWithSubstitutions)
{
  LiteralSubstitutionTree index;
  Literal* q = TestSupport::TermText::literal("p(X0,X1)");
  Literal* variant = TestSupport::TermText::literal("p(X1,X2)");
  Clause* c = RandomTerms::clause({variant});
  // Both of these unify with p(X0,X1) but are not variants of it, so the query must pass over them
  // and return only p(X1,X2).
  for (const char* other : {"p(X0,X0)", "p(a,X0)"}) {
    index.insert(TestSupport::TermText::literal(other), c);
  }
  index.insert(variant, c);
  ResultIt it = index.getVariants(q, false, true);
  ASSERT_TRUE(it.hasNext());
  SLQueryResult r = it.next();
  EXPECT_EQ(r.literal, variant);
  // The renaming pairs the query's X0 with the stored X1 and the query's X1 with the stored X2;
  // each pair must have one common image.
  EXPECT_EQ(r.substitution->applyToQuery(TermList(0, false)), r.substitution->applyToResult(TermList(1, false)));
  EXPECT_EQ(r.substitution->applyToQuery(TermList(1, false)), r.substitution->applyToResult(TermList(2, false)));
  Indexing::ResultSubstitutionSP subst = r.substitution;
  // This call ends the result's validity, so it must follow the checks that read the bindings and
  // precede the check that they are gone. subst keeps the substitution reachable for that.
  EXPECT_FALSE(it.hasNext());
  // moving on drops the bindings
  EXPECT_TRUE(subst->tryGetRobSubstitution()->isUnbound(RobSubstitution::VarSpec(0, 0)) &&
              subst->tryGetRobSubstitution()->isUnbound(RobSubstitution::VarSpec(1, 1)));
}

TEST_F(LiteralSubstitutionTreeTest, InstancesWithSubstitutionsAreNotImplemented)
{
  LiteralSubstitutionTree index;
  // The message is compared whole, including the place it names and the final newline, so this
  // text has to change along with that place.
  const std::string text = "Not implemented at Indexing/LiteralSubstitutionTree:108\n";
  for (const char* l : {"p(a)", "q"}) {
    Literal* lit = TestSupport::TermText::literal(l);
    // The returned iterator is never advanced, so the exception must come from the call itself. It
    // is expected on an empty index as well as after the insertion below.
    EXPECT_EQ(notImplementedText([&] { index.getInstances(lit, false, true); }), text);
    index.insert(lit, RandomTerms::clause({lit}));
    EXPECT_EQ(notImplementedText([&] { index.getInstances(lit, false, true); }), text);
    EXPECT_EQ(notImplementedText([&] { index.getInstances(lit, false, false); }), "");
  }
}

TEST_F(LiteralSubstitutionTreeTest, QueriesPastTheEndGrowNothing)
{
  LiteralSubstitutionTree index;
  EXPECT_FALSE(index.getAll().hasNext());
  size_t before = index.roots().capacity();
  Literal* late = TestSupport::TermText::literal("late_predicate(a)");
  // Precondition of the test: both roots of the new predicate lie beyond the current capacity.
  // Otherwise the lookups below would not go past the end.
  ASSERT_GE(2 * late->functor(), before);
  EXPECT_EQ(index.getUnificationCount(late, false), 0u);
  EXPECT_FALSE(index.getVariants(late, true, true).hasNext());
  EXPECT_EQ(index.roots().capacity(), before);
  index.insert(late, RandomTerms::clause({late}));
  // Insertion is what enlarges the array; the queries before it had to answer "nothing" without
  // doing so.
  EXPECT_GT(index.roots().capacity(), before);
  EXPECT_EQ(index.getUnificationCount(late, false), 1u);
}

// The handler reads the option once per process, hence the child.
TEST_F(LiteralSubstitutionTreeTest, ConstraintsOnlyAddResults)
{
  TestSupport::inFreshProcess([&]() {
    // Set before the index is built and queried, because a change after the handler's single
    // reading would have no effect.
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    RandomTerms gen(7);
    LiteralSubstitutionTree index(true);
    for (Literal* l : gen.literals(600, 3)) {
      index.insert(l, RandomTerms::clause({l}));
    }
    for (unsigned n = 0; n < 100; n++) {
      Literal* q = gen.literal(2);
      for (bool complementary : {false, true}) {
        Counts plain = collect(index.getUnifications(q, complementary, true), Kind::Unifications, q, true);
        Counts withConstraints;
        ResultIt it = index.getUnificationsWithConstraints(q, complementary, true);
        while (it.hasNext()) {
          SLQueryResult r = it.next();
          withConstraints[Entry(r.clause, r.literal)]++;
        }
        for (const auto& [e, k] : plain) {
          // An entry missing from withConstraints reads as 0 through operator[] and so fails
          // against a plain count of 1 or more. Additional entries are allowed and go unchecked.
          EXPECT_GE(withConstraints[e], k) << q->toString();
        }
      }
    }
  });
}

// The places where two images under one unifier still differ, as
// unordered pairs of the differing subterms.
using Clashes = std::set<std::pair<uint64_t, uint64_t>>;

void addClash(Clashes& out, TermList a, TermList b)
{
  // Ordering the two contents makes (a, b) and (b, a) the same element; contents 7 and 3 are
  // stored as (3, 7) either way. std::minmax returns references to its arguments, so the pair must
  // be copied into the set within this same expression.
  out.insert(std::minmax(a.content(), b.content()));
}

// Walks both terms in parallel with an explicit stack and adds to out without clearing it.
// Comparing f(a,g(b)) with f(a,g(c)) descends through f and g, skips the equal a, and records only
// the pair of b and c.
void clashesOf(TermList a, TermList b, Clashes& out)
{
  std::vector<std::pair<TermList, TermList>> todo = {{a, b}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x == y) {
      continue;
    }
    if (x.isTerm() && y.isTerm() && x.term()->functor() == y.term()->functor()) {
      for (unsigned i = 0; i < x.term()->arity(); i++) {
        todo.push_back({*x.term()->nthArgument(i), *y.term()->nthArgument(i)});
      }
      continue;
    }
    // Reached for different functors, for two different variables, and for a variable against a
    // term.
    addClash(out, x, y);
  }
}

// The constraints of a result are those its own unifier rests on: after
// the unifier, query and entry differ exactly at the constraints' pairs.
// A constraint met on a sibling path, left behind when the walk moved on,
// is a pair at which this result's images agree.
TEST_F(LiteralSubstitutionTreeTest, ConstraintsAreThoseOfTheirPath)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    RandomTerms gen(11);
    LiteralSubstitutionTree index(true);
    for (Literal* l : gen.literals(600, 3)) {
      index.insert(l, RandomTerms::clause({l}));
    }
    unsigned constrained = 0;
    unsigned siblings = 0;
    for (unsigned n = 0; n < 400; n++) {
      Literal* q = gen.literal(2);
      for (bool complementary : {false, true}) {
        ResultIt it = index.getUnificationsWithConstraints(q, complementary, true);
        Clashes previous;
        while (it.hasNext()) {
          SLQueryResult r = it.next();
          // a propositional root binds nothing and carries no stack
          ASSERT_TRUE(r.constraints || q->arity() == 0);
          Clashes recorded;
          // Each side of a constraint is a term with the bank of its variables. Applying the
          // unifier gives the images that clashesOf sees, so the two sets are comparable. Without
          // a stack the loop is skipped and recorded stays empty, which is right for a literal
          // without arguments.
          for (unsigned k = 0; r.constraints && k < r.constraints->size(); k++) {
            const MismatchConstraint& c = (*r.constraints)[k];
            addClash(recorded, r.substitution->applyTo(c.first.first, c.first.second),
                     r.substitution->applyTo(c.second.first, c.second.second));
          }
          // The result does not say which pairing of an equality produced it, so it is enough that
          // one orientation explains the recorded constraints.
          bool matched = false;
          for (bool swapped : {false, true}) {
            if (swapped && !q->isEquality()) {
              continue;
            }
            // Must be new for each orientation, as clashesOf only adds; pairs from the straight
            // try would otherwise falsify the swapped one.
            Clashes found;
            for (unsigned i = 0; i < q->arity(); i++) {
              clashesOf(r.substitution->applyToQuery(*q->nthArgument(i)),
                        r.substitution->applyToResult(*r.literal->nthArgument(swapped ? 1 - i : i)), found);
            }
            matched = matched || found == recorded;
          }
          EXPECT_TRUE(matched) << q->toString() << " with " << r.literal->toString() << ": "
                               << recorded.size() << " constraints";
          constrained += recorded.empty() ? 0 : 1;
          // Counts results that follow a constrained one with a different set, the situation in
          // which left-over constraints would show. previous starts empty for each retrieval, so
          // separate queries are not compared.
          siblings += !previous.empty() && recorded != previous ? 1 : 0;
          previous = recorded;
        }
      }
    }
    // the draws must meet constraints, and results next to each other with
    // different ones
    EXPECT_GT(constrained, 100u);
    EXPECT_GT(siblings, 50u);
  });
}

TEST_F(LiteralSubstitutionTreeTest, LongRandomSequenceAgreesWithAMultiset)
{
  RandomTerms gen(41);
  std::vector<Literal*> pool = gen.literals(600, 2);
  std::vector<Clause*> clauses;
  for (unsigned i = 0; i < 50; i++) {
    clauses.push_back(RandomTerms::clause({pool[i]}));
  }
  LiteralSubstitutionTree index;
  std::set<Entry> stored;
  std::vector<Entry> order; // what is stored, for picking one to remove
  for (unsigned op = 1; op <= 300000; op++) {
    // With nothing stored there is nothing to remove, so an insertion is forced. Drawing a pair
    // that is already stored changes nothing but still counts as an operation.
    if (order.empty() || gen.chance(55)) {
      Entry e(clauses[gen.pick(50)], pool[gen.pick(600)]);
      if (stored.insert(e).second) {
        index.insert(e.second, e.first);
        order.push_back(e);
      }
    } else {
      // order and stored hold the same entries at every step. Swapping the chosen one to the back
      // makes its removal from the vector cheap, and pop_back comes last because the index and the
      // set are still given order.back().
      size_t k = gen.pick(static_cast<unsigned>(order.size()));
      std::swap(order[k], order.back());
      index.remove(order.back().second, order.back().first);
      stored.erase(order.back());
      order.pop_back();
    }
    // A full comparison after each operation would be slow, so it is done every 1000, 300 times in
    // all. The assertion stops the run at the first difference.
    if (op % 1000 == 0) {
      Counts expected;
      for (const Entry& e : stored) {
        expected[e] = 1;
      }
      ASSERT_EQ(allOf(index), expected) << "after " << op << " operations";
    }
  }
  // Emptying the tree must reset every root slot to null, not merely leave nodes without entries;
  // the loop below therefore looks at the whole capacity.
  for (const Entry& e : order) {
    index.remove(e.second, e.first);
  }
  for (size_t i = 0; i < index.roots().capacity(); i++) {
    EXPECT_EQ(index.roots()[i], nullptr) << "root " << i;
  }
  EXPECT_FALSE(index.getAll().hasNext());
}

} // namespace
