/*
 * Checks which facts about its units a problem can answer from its cache, when it has to scan, and
 * how edits, additions and copies affect what is cached. The "Possible" queries answer from
 * present knowledge, with yes for unknown facts, while the "has" queries scan if the answer is not
 * known. Code that changes the unit list directly must tell the problem, while addUnits brings a
 * valid property up to date itself. Other tests cover unit order, reference counts, elimination
 * records and the link to option completeness.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Support/ProblemText.hpp"

using namespace Kernel;

namespace {

class ProblemCache : public TestSupport::ProblemText {
protected:
  // Collects the pointers only; the list and the reference counts stay as they are.
  static std::vector<Unit*> unitsOf(const Problem& prb)
  {
    std::vector<Unit*> res;
    for (UnitList* l = prb.units(); l; l = l->tail()) {
      res.push_back(l->head());
    }
    return res;
  }
};

TEST_F(ProblemCache, EmptyProblemScansOnce)
{
  Problem prb(static_cast<UnitList*>(nullptr));
  EXPECT_FALSE(prb.isPropertyUpToDate());
  // Nothing is known yet, so formulas count as possible. hasFormulas then scans and settles it,
  // and the same query turns to no further down.
  EXPECT_TRUE(prb.formulasPossible());
  EXPECT_FALSE(prb.hasFormulas());
  EXPECT_TRUE(prb.isPropertyUpToDate());
  Shell::Property* p = prb.getProperty();
  EXPECT_EQ(p, Lib::env.property);
  EXPECT_EQ(p, prb.getProperty());
  EXPECT_FALSE(prb.formulasPossible());
  EXPECT_EQ(Problem::NO_LOGIC, p->smtlibLogic());
}

TEST_F(ProblemCache, FactsFromTheScan)
{
  Problem prb(units("tff(a,axiom,![X:$int]:$less(X,$sum(X,1))). cnf(b,axiom,p(X)|X=Y). "
                    "tff(c,axiom,$ite(q,a,b)=c)."));
  // Set before the first scan, whose property takes over the value, as the last check shows.
  prb.setInputLogic(23);
  EXPECT_TRUE(prb.hasFormulas());
  EXPECT_TRUE(prb.hasEquality());
  EXPECT_TRUE(prb.hasInterpretedOperations());
  EXPECT_TRUE(prb.hasFOOL());
  EXPECT_FALSE(prb.hasInterpretedEquality());
  EXPECT_TRUE(prb.variableEqualityPossible());
  EXPECT_FALSE(prb.deletableInequalityPossible());
  EXPECT_FALSE(prb.functionDefinitionsPossible());
  EXPECT_EQ(23u, prb.getProperty()->smtlibLogic());
}

TEST_F(ProblemCache, KnownFactsAreAnsweredWithoutAScan)
{
  Problem prb(units("cnf(a,axiom,a=b). fof(b,axiom,p(a))."));
  // The units still contain a = b; the answers now follow the note. Without equality there can be
  // no function definition, deletable inequality or variable equality either, so those turn to no
  // without a scan.
  prb.noteEqualityEliminated();
  EXPECT_FALSE(prb.hasEquality());
  EXPECT_FALSE(prb.equalityPossible());
  EXPECT_FALSE(prb.functionDefinitionsPossible());
  EXPECT_FALSE(prb.deletableInequalityPossible());
  EXPECT_FALSE(prb.variableEqualityPossible());
  prb.noteFormulasIntroduced();
  EXPECT_TRUE(prb.hasFormulas());
  prb.noteFOOLIntroduced();
  EXPECT_TRUE(prb.hasFOOL());
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_EQ(nullptr, Lib::env.property);

  // an unknown fact makes the scan, which sees the real units again
  EXPECT_FALSE(prb.hasInterpretedOperations());
  EXPECT_TRUE(prb.isPropertyUpToDate());
  // The scan replaces the notes by what the units show: a = b is back, and the FOOL that was
  // merely noted is gone.
  EXPECT_TRUE(prb.hasEquality());
  EXPECT_FALSE(prb.hasFOOL());
}

TEST_F(ProblemCache, RemovalKeepsEveryNo)
{
  Problem prb(units("cnf(b,axiom,a=b). cnf(a,axiom,p(a))."));
  EXPECT_FALSE(prb.hasFormulas());
  // a step removes the equality
  UnitList* removed = prb.unitList();
  // unitList gives access to the list itself, so this unhooks the first cell; the delete below
  // frees that cell, not its unit.
  prb.unitList() = removed->tail();
  delete removed;
  // Taking units away cannot bring in new features, so a cached no stays valid, while a yes
  // becomes unknown.
  prb.invalidateByRemoval();
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_FALSE(prb.hasFormulas());
  EXPECT_FALSE(prb.hasFOOL());
  EXPECT_FALSE(prb.isPropertyUpToDate());
  // equality was there: asked again, it is scanned for
  EXPECT_FALSE(prb.hasEquality());
  EXPECT_TRUE(prb.isPropertyUpToDate());
  EXPECT_FALSE(prb.equalityPossible());
}

TEST_F(ProblemCache, AddingUnits)
{
  Problem prb(units("cnf(a,axiom,p(a))."));
  EXPECT_FALSE(prb.hasEquality());
  Shell::Property* p = prb.getProperty();
  UnitList* more = units("cnf(b,axiom,a=b). fof(c,axiom,q(b)).");
  // Fetched before the call, since addUnits joins this list with the old one, new units first.
  Unit* b = more->head();
  prb.addUnits(more);
  // updated in place, with old and new units together
  EXPECT_TRUE(prb.isPropertyUpToDate());
  EXPECT_EQ(p, prb.getProperty());
  EXPECT_TRUE(prb.hasEquality());
  EXPECT_TRUE(prb.hasFormulas());
  // One atom from each unit: p(a), a = b and q(b).
  EXPECT_EQ(3, p->atomCount());
  EXPECT_EQ(b, unitsOf(prb)[0]);
  EXPECT_EQ(3u, unitsOf(prb).size());

  // With a stale property addUnits has nothing to update, so the fourth atom is counted only by
  // the scan that getProperty makes.
  prb.markPropertyStale();
  prb.addUnits(units("cnf(d,axiom,r(c))."));
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_TRUE(prb.formulasPossible());
  EXPECT_TRUE(prb.equalityPossible());
  EXPECT_EQ(4, prb.getProperty()->atomCount());
}

TEST_F(ProblemCache, ClauseIteratorConstructorReversesTheOrder)
{
  Clause* c1 = input({lit("p", true)});
  Clause* c2 = input({lit("q", true)});
  Lib::Stack<Clause*> st;
  st.push(c1);
  st.push(c2);
  Problem prb(Lib::pvi(Lib::Stack<Clause*>::BottomFirstIterator(st)), false);
  // Each clause is put in front of those read before, so c1, c2 becomes c2, c1. With false the
  // problem holds the clauses themselves and takes one reference on each; with true it holds
  // copies.
  EXPECT_EQ((std::vector<Unit*>{c2, c1}), unitsOf(prb));
  EXPECT_EQ(1u, c1->refCnt());

  Problem copies(Lib::pvi(Lib::Stack<Clause*>::BottomFirstIterator(st)), true);
  std::vector<Unit*> got = unitsOf(copies);
  ASSERT_EQ(2u, got.size());
  EXPECT_NE(c2, got[0]);
  EXPECT_EQ(c2->literalsOnlyToString(), got[0]->asClause()->literalsOnlyToString());
  EXPECT_EQ(Problem::NO_LOGIC, copies.inputLogic());
}

TEST_F(ProblemCache, FirstRecordStays)
{
  Problem prb(static_cast<UnitList*>(nullptr));
  Literal* d1 = eq(true, c("a"), c("b"));
  Literal* d2 = eq(true, c("a"), c("c"));
  prb.addEliminatedFunction(3, d1);
  prb.addEliminatedFunction(3, d2);
  EXPECT_EQ(d1, prb.functionDefinitionRecords().get(3));
  Clause* u1 = input({lit("p", true)});
  Clause* u2 = input({lit("q", true)});
  prb.addEliminatedPredicate(1, u1);
  prb.addEliminatedPredicate(1, u2);
  // Kept apart from the full eliminations: predicate 1 has a record in both maps, and each map
  // keeps its own first entry.
  prb.addPartiallyEliminatedPredicate(1, u2);
  prb.addPartiallyEliminatedPredicate(1, u1);
  prb.addTrivialPredicate(2, true);
  prb.addTrivialPredicate(2, false);
  EXPECT_EQ(u1, prb.predicateDefinitionRecords().get(1));
  EXPECT_EQ(u2, prb.partialPredicateDefinitionRecords().get(1));
  EXPECT_TRUE(prb.trivialPredicateValues().get(2));
  // records take no reference
  EXPECT_EQ(0u, u1->refCnt());
}

TEST_F(ProblemCache, CopiesAndTheirProperties)
{
  Problem* src = new Problem(units("cnf(a,axiom,p(f(X))). fof(b,axiom,q(a))."));
  src->setInputLogic(7);
  src->noteIncompleteTransformation();
  src->addTrivialPredicate(1, true);
  Clause* cl = src->units()->head()->asClause();
  Unit* fu = src->units()->tail()->head();
  EXPECT_EQ(1u, cl->refCnt());

  // Shares the units, taking another reference on the clause. The incompleteness flag and the
  // input logic are carried over, the trivial predicate values are not.
  Problem* stale = src->copy(false);
  EXPECT_FALSE(stale->isPropertyUpToDate());
  EXPECT_EQ((std::vector<Unit*>{cl, fu}), unitsOf(*stale));
  EXPECT_EQ(2u, cl->refCnt());
  EXPECT_TRUE(stale->completenessLost());
  EXPECT_EQ(7u, stale->inputLogic());
  EXPECT_TRUE(stale->trivialPredicateValues().isEmpty());
  delete stale;
  EXPECT_EQ(2u, cl->refCnt()); // the destructor gives no reference back

  // Scans the source first, so that the copy can start with a valid property of its own.
  Shell::Property* srcProp = src->getProperty();
  Problem* fresh = src->copy(true);
  EXPECT_TRUE(fresh->isPropertyUpToDate());
  std::vector<Unit*> got = unitsOf(*fresh);
  // A deep copy clones the clause but still shares the formula unit.
  EXPECT_NE(cl, got[0]);
  EXPECT_EQ(fu, got[1]);
  Shell::Property* copyProp = fresh->getProperty();
  EXPECT_NE(srcProp, copyProp);
  EXPECT_EQ(srcProp, Lib::env.property);
  EXPECT_EQ(7u, copyProp->smtlibLogic());
  EXPECT_TRUE(fresh->hasFormulas());
  EXPECT_FALSE(fresh->hasEquality());

  // either may go first
  delete src;
  // The copy's property must not depend on the deleted source: it still counts p and q, and the
  // added a = b makes three.
  EXPECT_EQ(2, copyProp->atomCount());
  fresh->addUnits(units("cnf(c,axiom,a=b)."));
  EXPECT_TRUE(fresh->hasEquality());
  EXPECT_EQ(3, copyProp->atomCount());
  delete fresh;
}

TEST_F(ProblemCache, CompletenessOfTheOptionsReadsTheProblem)
{
  const Shell::Options& opts = *Lib::env.options;
  Problem plain(units("cnf(a,axiom,p(a)|~p(X)). cnf(b,axiom,~p(b))."));
  EXPECT_TRUE(opts.complete(plain));
  // The same problem with the same options: the note alone takes completeness away.
  plain.noteIncompleteTransformation();
  EXPECT_FALSE(opts.complete(plain));

  Problem arithmetic(units("tff(q,type,q:$int > $o). tff(a,axiom,![X:$int]:q(X))."));
  EXPECT_FALSE(opts.complete(arithmetic));
}

} // namespace
