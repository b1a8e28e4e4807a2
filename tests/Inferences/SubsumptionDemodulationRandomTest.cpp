// Subsumption demodulation, forward and backward, over random side
// premises and clauses built to meet them, under a KBO of the random
// signature. Every result is checked two ways: in random finite structures
// (a replacement holds wherever the clause and the side premise do, and the
// clause wherever the replacement and the side premise do; a deleted clause
// wherever the side premise does), and against a naive search written from
// the rule's definition (one substitution maps the side premise, all but a
// positive equality, onto distinct literals of the clause; one side of that
// equality, extended, is the rewritten subterm, which is greater than the
// instance of the other side; a rewrite at the top of an equality has a
// reason to be smaller).
#include "Inferences/BackwardSubsumptionDemodulation.hpp"
#include "Inferences/ForwardSubsumptionDemodulation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Support/DemodulationFixture.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/MatchingOracle.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubsumptionOracle.hpp"

using namespace Kernel;
using TestSupport::RandomTerms;
using Match = TestSupport::Substitution;
using TestSupport::SubsumptionOracle;

namespace {

bool isPositiveEquality(Literal* l) { return l->isEquality() && l->isPositive(); }

// Each variable to a random term of its sort, now and then a variable,
// drawn at first use.
class RandomInstance {
public:
  explicit RandomInstance(RandomTerms& rt) : _rt(rt) {}
  TermList apply(unsigned var)
  {
    auto found = _map.find(var);
    if (found == _map.end()) {
      unsigned s = RandomTerms::variableSortIndex(var);
      found = _map.emplace(var, _rt.chance(25) ? _rt.variable(s) : _rt.term(s, 1)).first;
    }
    return found->second;
  }

private:
  RandomTerms& _rt;
  std::map<unsigned, TermList> _map;
};

class BoundApplicator {
public:
  explicit BoundApplicator(const Match& sub) : _sub(sub) {}
  TermList apply(unsigned var) { return _sub.at(var); }

private:
  const Match& _sub;
};

// t under sub, or false when sub leaves a variable of t unbound.
bool instantiate(TermList t, const Match& sub, TermList& out)
{
  VariableIterator vit(t);
  while (vit.hasNext()) {
    if (!sub.count(vit.next().var())) {
      return false;
    }
  }
  BoundApplicator a(sub);
  out = SubstHelper::apply(t, a);
  return true;
}

// The non-variable subterms of t, t included.
void nonVariableSubterms(TermList t, std::vector<TermList>& out)
{
  if (t.isVar()) {
    return;
  }
  out.push_back(t);
  for (unsigned i = 0; i < t.term()->arity(); i++) {
    nonVariableSubterms(*t.term()->nthArgument(i), out);
  }
}

// The naive statement of one subsumption-demodulation rewrite of c at
// position pos by the side premise d: some positive equality s = s' of d
// (either side first), a substitution mapping the other literals of d onto
// distinct literals of c other than c[pos] and s onto a non-variable
// subterm t of c[pos] of the equality's sort, every variable of s' bound,
// t greater than s' instantiated (w), and, when t is an argument of the
// equality c[pos] = (t, u), w smaller than u or some literal of c outside
// the match and other than c[pos] greater than t = w. accept is asked of
// c[pos] with t replaced by w.
class NaiveRewrite {
public:
  NaiveRewrite(Clause* d, Clause* c, unsigned pos, const Ordering& ord, std::function<bool(Literal*)> accept)
      : _d(d), _c(c), _pos(pos), _ord(ord), _accept(std::move(accept)), _used(c->length(), false)
  {
  }
  bool found()
  {
    for (unsigned e = 0; e < _d->length(); e++) {
      if (isPositiveEquality((*_d)[e])) {
        _eq = e;
        if (mapRest(0, {})) {
          return true;
        }
      }
    }
    return false;
  }

private:
  // d's literals from i on, except the equality, onto distinct unused
  // literals of c other than c[pos]; then the rewrite.
  bool mapRest(unsigned i, const Match& sub)
  {
    if (i == _eq) {
      return mapRest(i + 1, sub);
    }
    if (i == _d->length()) {
      return rewrite(sub);
    }
    Literal* dl = (*_d)[i];
    for (unsigned j = 0; j < _c->length(); j++) {
      Literal* cl = (*_c)[j];
      if (j == _pos || _used[j] || dl->functor() != cl->functor() || dl->polarity() != cl->polarity()) {
        continue;
      }
      if (dl->isEquality() &&
          SortHelper::getEqualityArgumentSort(dl) != SortHelper::getEqualityArgumentSort(cl)) {
        continue;
      }
      for (bool reversed : {false, true}) {
        if (reversed && !dl->isEquality()) {
          continue;
        }
        Match ext = sub;
        if (!TestSupport::textbookMatchLiteral(dl, cl, reversed, ext)) {
          continue;
        }
        _used[j] = true;
        bool ok = mapRest(i + 1, ext);
        _used[j] = false;
        if (ok) {
          return true;
        }
      }
    }
    return false;
  }

  bool rewrite(const Match& sub)
  {
    Literal* eq = (*_d)[_eq];
    Literal* dlit = (*_c)[_pos];
    unsigned sort = SortHelper::getEqualityArgumentSort(eq);
    std::vector<TermList> targets;
    for (unsigned a = 0; a < dlit->arity(); a++) {
      nonVariableSubterms(*dlit->nthArgument(a), targets);
    }
    for (unsigned side = 0; side < 2; side++) {
      TermList s = *eq->nthArgument(side);
      TermList other = *eq->nthArgument(1 - side);
      for (TermList t : targets) {
        if (SortHelper::getTermSort(t, dlit) != sort) {
          continue;
        }
        Match ext = sub;
        TermList w;
        if (!TestSupport::textbookMatch(s, t, ext) || !instantiate(other, ext, w) ||
            _ord.compare(t, w) != Ordering::GREATER) {
          continue;
        }
        if (dlit->isEquality() && (t == *dlit->nthArgument(0) || t == *dlit->nthArgument(1))) {
          TermList u = EqHelper::getOtherEqualitySide(dlit, t);
          if (u == w) {
            continue; // subsumption or subsumption resolution, not a rewrite
          }
          if (_ord.compare(w, u) != Ordering::LESS) {
            Literal* e = Literal::createEquality(true, t, w, sort);
            bool greaterElsewhere = false;
            for (unsigned k = 0; k < _c->length(); k++) {
              greaterElsewhere = greaterElsewhere || (k != _pos && !_used[k] &&
                                                      _ord.compare(e, (*_c)[k]) == Ordering::LESS);
            }
            if (!greaterElsewhere) {
              continue;
            }
          }
        }
        if (_accept(EqHelper::replace(dlit, t, w))) {
          return true;
        }
      }
    }
    return false;
  }

  Clause* _d;
  Clause* _c;
  unsigned _pos;
  const Ordering& _ord;
  std::function<bool(Literal*)> _accept;
  std::vector<bool> _used; // literals of c taken by the current partial match
  unsigned _eq = 0;        // the position in d of the equality left over
};

// What one result of the engines is, checked naively. replacement null:
// deletion, by subsumption or by a rewrite to a positive trivial equality;
// else a subsumption resolution on a negative equality whose arguments
// the ordering compares, or a rewrite of one literal.
::testing::AssertionResult naivelyConfirmed(Clause* d, Clause* c, Clause* replacement, const Ordering& ord)
{
  unsigned n = c->length();
  if (!replacement) {
    if (SubsumptionOracle::subsumes(d, c)) {
      return ::testing::AssertionSuccess();
    }
    for (unsigned pos = 0; pos < n; pos++) {
      NaiveRewrite nr(d, c, pos, ord, [](Literal* l) {
        return isPositiveEquality(l) && *l->nthArgument(0) == *l->nthArgument(1);
      });
      if (nr.found()) {
        return ::testing::AssertionSuccess();
      }
    }
    return ::testing::AssertionFailure() << "deleted without a reason";
  }
  if (replacement->inference().rule() == InferenceRule::SUBSUMPTION_RESOLUTION) {
    if (replacement->length() + 1 != n) {
      return ::testing::AssertionFailure() << "resolvent of the wrong length";
    }
    for (unsigned pos = 0; pos < n; pos++) {
      Literal* l = (*c)[pos];
      bool same = true;
      for (unsigned i = 0, k = 0; i < n; i++) {
        if (i != pos) {
          same = same && (*replacement)[k++] == (*c)[i];
        }
      }
      if (same && l->isEquality() && l->isNegative() && SubsumptionOracle::resolves(d, c, pos)) {
        Ordering::Result r = ord.compare(*l->nthArgument(0), *l->nthArgument(1));
        if (r == Ordering::GREATER || r == Ordering::LESS) {
          return ::testing::AssertionSuccess();
        }
      }
    }
    return ::testing::AssertionFailure() << "no literal resolved away";
  }
  if (replacement->length() != n) {
    return ::testing::AssertionFailure() << "rewritten clause of the wrong length";
  }
  int changed = -1;
  for (unsigned i = 0; i < n; i++) {
    if ((*replacement)[i] != (*c)[i]) {
      if (changed >= 0) {
        return ::testing::AssertionFailure() << "two literals rewritten";
      }
      changed = static_cast<int>(i);
    }
  }
  if (changed < 0) {
    return ::testing::AssertionFailure() << "nothing rewritten";
  }
  Literal* newLit = (*replacement)[changed];
  NaiveRewrite nr(d, c, static_cast<unsigned>(changed), ord, [newLit](Literal* l) { return l == newLit; });
  if (!nr.found()) {
    return ::testing::AssertionFailure() << "no match gives the rewritten literal";
  }
  return ::testing::AssertionSuccess();
}

class SubsumptionDemodulationRandomTest : public TestSupport::DemodulationFixture {
protected:
  // A side premise: one or two random literals and a positive equality,
  // its left side a term with a function symbol at the top, its right side
  // a constant, variable or small term.
  Clause* randomSide(RandomTerms& rt)
  {
    unsigned sort = rt.pick(2);
    TermList l(rt.compoundTerm(sort, 1 + rt.pick(2)));
    TermList r = rt.term(sort, rt.pick(2));
    std::vector<Literal*> lits = rt.literals(1 + rt.pick(2), 1);
    lits.insert(lits.begin() + rt.pick(static_cast<unsigned>(lits.size() + 1)),
                Literal::createEquality(true, l, r, rt.sort(sort)));
    return own(SubsumptionOracle::cleanQuery(lits));
  }

  // A clause built to meet the side premise: an instance of its literals
  // but the equality, a literal holding an instance of one side of the
  // equality (or now and then the instance of the equality, either
  // polarity), and up to two random literals, in random order.
  Clause* randomTarget(RandomTerms& rt, Clause* side)
  {
    RandomInstance ri(rt);
    std::vector<Literal*> lits;
    Literal* eq = nullptr;
    for (unsigned i = 0; i < side->length(); i++) {
      Literal* l = (*side)[i];
      if (!eq && isPositiveEquality(l)) {
        eq = l;
        continue;
      }
      lits.push_back(SubstHelper::apply(l, ri));
    }
    Literal* eqInst = SubstHelper::apply(eq, ri);
    unsigned sortIdx = rt.sortIndex(SortHelper::getEqualityArgumentSort(eq));
    TermList s = *eqInst->nthArgument(rt.pick(2));
    switch (rt.pick(6)) {
    case 0:
      lits.push_back(rt.chance(50) ? eqInst : Literal::complementaryLiteral(eqInst));
      break;
    case 1:
    case 2: {
      TermList other = rt.term(sortIdx, 1);
      bool first = rt.chance(50);
      lits.push_back(
          Literal::createEquality(rt.chance(50), first ? s : other, first ? other : s, rt.sort(sortIdx)));
      break;
    }
    default: {
      // s as an argument of a predicate or below a function of the sort
      if (rt.chance(50)) {
        for (const RandomTerms::Symbol& f : rt.functions(sortIdx)) {
          if (f.argSorts.size() == 1 && f.argSorts[0] == sortIdx) {
            s = TermList(Term::create1(f.number, s));
          }
        }
      }
      for (const RandomTerms::Symbol& p : rt.predicates()) {
        if (p.argSorts.size() == 1 && p.argSorts[0] == sortIdx) {
          lits.push_back(Literal::create1(p.number, rt.chance(50), s));
        }
      }
      break;
    }
    }
    for (unsigned extra = rt.pick(3); extra > 0; extra--) {
      lits.push_back(rt.literal(1, rt.chance(40)));
    }
    std::shuffle(lits.begin(), lits.end(), rt.rng());
    return own(SubsumptionOracle::cleanQuery(lits));
  }

  Clause* own(Clause* c)
  {
    _premises.push_back(c);
    return c;
  }

  // How often each outcome was checked.
  struct Tally {
    unsigned deleted = 0;
    unsigned resolved = 0;
    unsigned rewritten = 0;
  };

  // One result: c simplified by side, replaced (by a clause of rule or by
  // a subsumption resolution) or deleted.
  void check(uint32_t seed, Clause* side, Clause* c, Clause* replacement, InferenceRule rule, Tally& tally)
  {
    std::string ctx = std::string(c->literalsOnlyToString().c_str()) + " by " + side->literalsOnlyToString().c_str();
    if (replacement) {
      keep(replacement);
      ctx += std::string(" -> ") + replacement->literalsOnlyToString().c_str();
      EXPECT_EQ(premisesOf(replacement), (std::vector<Unit*>{c, side})) << ctx;
      bool resolution = replacement->inference().rule() == InferenceRule::SUBSUMPTION_RESOLUTION;
      EXPECT_TRUE(resolution || replacement->inference().rule() == rule) << ctx;
      (resolution ? tally.resolved : tally.rewritten)++;
    } else {
      tally.deleted++;
    }
    EXPECT_TRUE(naivelyConfirmed(side, c, replacement, _alg->getOrdering())) << ctx;
    // in each of a dozen structures where the side premise holds
    for (uint32_t s = 0; s < 12; s++) {
      TestSupport::FiniteStructure structure(seed * 100 + s);
      if (!structure.holds(side)) {
        continue;
      }
      if (!replacement) {
        EXPECT_TRUE(structure.holds(c)) << ctx;
      } else {
        EXPECT_EQ(structure.holds(c), structure.holds(replacement)) << ctx;
      }
    }
  }

  static void shape(RandomTerms& rt)
  {
    rt.shape().variablesPerSort = 2;
    rt.shape().equalityPercent = 25;
  }
};

TEST_F(SubsumptionDemodulationRandomTest, ForwardResultsAreSoundAndMeetTheSideConditions)
{
  Tally tally;
  for (uint32_t seed = 1; seed <= 30; seed++) {
    SCOPED_TRACE(seed);
    RandomTerms rt(seed);
    shape(rt);
    std::vector<Clause*> sides;
    for (unsigned i = 0; i < 6; i++) {
      sides.push_back(randomSide(rt));
    }
    std::vector<Clause*> targets;
    for (unsigned i = 0; i < 40; i++) {
      targets.push_back(randomTarget(rt, sides[rt.pick(static_cast<unsigned>(sides.size()))]));
    }
    Inferences::ForwardSubsumptionDemodulation& fsd = start(new Inferences::ForwardSubsumptionDemodulation());
    for (Clause* s : sides) {
      keepInIndex(s);
    }
    for (Clause* c : targets) {
      Clause* replacement = nullptr;
      Inferences::ClauseIterator premises;
      if (!fsd.perform(c, replacement, premises)) {
        continue;
      }
      ASSERT_TRUE(premises.hasNext());
      Clause* side = premises.next();
      EXPECT_FALSE(premises.hasNext());
      ASSERT_NE(std::find(sides.begin(), sides.end(), side), sides.end());
      check(seed, side, c, replacement, InferenceRule::FORWARD_SUBSUMPTION_DEMODULATION, tally);
    }
    TearDown();
    SetUp();
  }
  // every kind of outcome is reached, so the checks are not vacuous
  EXPECT_GT(tally.deleted, 10u);
  EXPECT_GT(tally.resolved, 3u);
  EXPECT_GT(tally.rewritten, 10u);
}

TEST_F(SubsumptionDemodulationRandomTest, BackwardResultsAreSoundAndMeetTheSideConditions)
{
  Tally tally;
  for (uint32_t seed = 1; seed <= 30; seed++) {
    SCOPED_TRACE(seed);
    RandomTerms rt(seed);
    shape(rt);
    std::vector<Clause*> sides;
    for (unsigned i = 0; i < 6; i++) {
      sides.push_back(randomSide(rt));
    }
    std::vector<Clause*> kept;
    for (unsigned i = 0; i < 40; i++) {
      kept.push_back(randomTarget(rt, sides[rt.pick(static_cast<unsigned>(sides.size()))]));
    }
    Inferences::BackwardSubsumptionDemodulation& bsd = start(new Inferences::BackwardSubsumptionDemodulation());
    for (Clause* c : kept) {
      keepInIndex(c);
    }
    // the side premises are new clauses, never among the kept ones
    for (Clause* side : sides) {
      Inferences::BwSimplificationRecordIterator records;
      bsd.perform(side, records);
      std::vector<Clause*> removed;
      while (records.hasNext()) {
        Inferences::BwSimplificationRecord rec = records.next();
        ASSERT_NE(std::find(kept.begin(), kept.end(), rec.toRemove), kept.end());
        EXPECT_EQ(std::find(removed.begin(), removed.end(), rec.toRemove), removed.end()) << "reported twice";
        removed.push_back(rec.toRemove);
        check(seed, side, rec.toRemove, rec.replacement, InferenceRule::BACKWARD_SUBSUMPTION_DEMODULATION, tally);
      }
    }
    TearDown();
    SetUp();
  }
  EXPECT_GT(tally.deleted, 10u);
  EXPECT_GT(tally.resolved, 3u);
  EXPECT_GT(tally.rewritten, 10u);
}

} // namespace
