// The definitional clausifier on small problems read from TPTP text and
// prepared as the pipeline prepares them (rectified, flattened, in ENNF),
// and its binding store on its own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"
#include "Shell/Preprocessing/NewCNFFixture.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Shell::NewCNF;

namespace {

typedef std::vector<std::string> Clauses;

class NewCNFTest : public TestSupport::NewCNFFixture {
protected:
  // The formula units of the text, prepared as the pipeline prepares them.
  static std::vector<FormulaUnit*> prepared(const std::string& text)
  {
    std::istringstream in(text);
    std::vector<FormulaUnit*> res;
    for (Lib::List<Unit*>* l = read(in, text); l; l = l->tail()) {
      FormulaUnit* u = l->head()->asFormulaUnit();
      u = Shell::Rectify::rectify(u, true);
      u = Shell::Flattening::flatten(u);
      u = Shell::NNF::ennf(u);
      res.push_back(Shell::Flattening::flatten(u));
    }
    return res;
  }

  static Clauses texts(const Lib::Stack<Clause*>& clauses)
  {
    Clauses res;
    for (Clause* c : clauses) {
      res.push_back(c->literalsOnlyToString().c_str());
    }
    return res;
  }

  // The clauses of every unit of the text, in the order they were made.
  static Clauses clausify(const std::string& text, unsigned naming = 8)
  {
    NewCNF cnf(naming);
    Lib::Stack<Clause*> out;
    for (FormulaUnit* u : prepared(text)) {
      cnf.clausify(u, out);
    }
    return texts(out);
  }

  static std::string fof(const std::string& formula) { return "fof(a, axiom, " + formula + ")."; }
};

struct Case {
  const char* input;
  unsigned naming;
  Clauses expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.input << " (naming " << c.naming << ")"; }

class NewCNFFofTest : public NewCNFTest, public ::testing::WithParamInterface<Case> {};

// Each case a fof formula with its clauses in the order they are made: the
// newest generalised clause first, its literals in reverse order.
TEST_P(NewCNFFofTest, Clauses)
{
  const Case& c = GetParam();
  EXPECT_EQ(c.expected, clausify(fof(c.input), c.naming));
}

INSTANTIATE_TEST_SUITE_P(
    Connectives, NewCNFFofTest,
    ::testing::Values(
        Case{"$false", 8, {"$false"}}, Case{"$true", 8, {}}, Case{"p", 8, {"p"}}, Case{"~p", 8, {"~p"}},
        Case{"p | p", 8, {"p"}}, Case{"p | ~p", 8, {}},
        // a conjunction inside a clause: one clause per member, the last first
        Case{"s | (p & q & r)", 8, {"s | p", "s | q", "s | r"}},
        Case{"s | ~(p | q | r)", 8, {"s | ~p", "s | ~q", "s | ~r"}}, Case{"s | p | q", 8, {"s | p | q"}},
        Case{"p <=> q", 8, {"~q | p", "q | ~p"}}, Case{"p <~> q", 8, {"q | p", "~q | ~p"}},
        Case{"~(p <=> q)", 8, {"q | p", "~q | ~p"}}, Case{"(p <=> q) | r", 8, {"~q | p | r", "q | ~p | r"}},
        // $true and $false inside clauses, where no simplification ran before
        Case{"(p & $true) | (q & $false)", 8, {"p", "p | q"}}));

INSTANTIATE_TEST_SUITE_P(
    Quantifiers, NewCNFFofTest,
    ::testing::Values(
        Case{"? [X] : p(X)", 8, {"p(sK0)"}}, Case{"! [Y] : ? [X] : p(X,Y)", 8, {"p(sK0(X0),X0)"}},
        Case{"! [X] : p(X)", 8, {"p(X0)"}},
        // one negative occurrence keeps its variable, the positive one is
        // Skolemised
        Case{"(? [X] : p(X)) <=> q", 8, {"~q | p(sK0)", "q | ~p(X0)"}},
        // two occurrences with the same bindings share the Skolem constant
        Case{"(a & b) | ? [X] : p(X)", 8, {"a | p(sK0)", "b | p(sK0)"}},
        Case{"! [Y] : ((a(Y) & b(Y)) | ? [X] : p(X,Y))", 8, {"a(X0) | p(sK0(X0),X0)", "b(X0) | p(sK0(X0),X0)"}},
        // a free variable bound to a Skolem term gives way to its arguments
        Case{"! [Y] : ? [Z] : (q(Z,Y) & ? [X] : p(X,Z))", 8, {"q(sK0(X0),X0)", "p(sK1(X0),sK0(X0))"}}));

INSTANTIATE_TEST_SUITE_P(
    Naming, NewCNFFofTest,
    ::testing::Values(
        // the second conjunction has exactly 2 live occurrences: the clause
        // the first one consumed no longer counts
        Case{"(p1 & q1) | (p2 & q2)", 2, {"q1 | p2", "q1 | q2", "p1 | p2", "p1 | q2"}},
        // with 4 > 2 occurrences the third is named over no variables; it
        // occurs positively only, so one definition clause is added
        Case{"(p1 & q1) | (p2 & q2) | (p3 & q3)",
             2,
             {"p3 | ~sP0", "q3 | ~sP0", "q1 | p2 | sP0", "q1 | q2 | sP0", "p1 | p2 | sP0", "p1 | q2 | sP0"}},
        Case{"(p1 & q1) | (p2 & q2) | (p3 & q3)",
             0,
             {"p1 | q2 | p3", "p1 | q2 | q3", "p1 | p2 | p3", "p1 | p2 | q3", "q1 | q2 | p3", "q1 | q2 | q3",
              "q1 | p2 | p3", "q1 | p2 | q3"}},
        // a name over the free variables, in descending order
        Case{"! [X,Y] : ((a(X) & b(Y)) | (c(X) & d(Y)) | (e(Y,X) & f(X,Y)))",
             2,
             {"e(X1,X0) | ~sP0(X1,X0)", "f(X0,X1) | ~sP0(X1,X0)", "b(X1) | c(X0) | sP0(X1,X0)",
              "b(X1) | d(X1) | sP0(X1,X0)", "a(X0) | c(X0) | sP0(X1,X0)", "a(X0) | d(X1) | sP0(X1,X0)"}}));

TEST_F(NewCNFTest, NamingAddsOnlyTheDirectionsTheOccurrencesNeed)
{
  // x = (q & r) stands twice positively and twice negatively inside the
  // nested equivalences: both directions, the one for negative ones first.
  // The statistics are the process's, counted since its start.
  unsigned namesBefore = Lib::env.statistics->introducedNames;
  Clauses res = clausify(fof("((q & r) <=> p) <=> s"), 2);
  Clauses definitions;
  for (const std::string& c : res) {
    if (c.find("sP0") != std::string::npos && c.find('p') == std::string::npos) {
      definitions.push_back(c);
    }
  }
  EXPECT_EQ((Clauses{"~q | ~r | sP0", "q | ~sP0", "r | ~sP0"}), definitions);
  EXPECT_EQ(namesBefore + 1u, Lib::env.statistics->introducedNames);
}

TEST_F(NewCNFTest, InliningThresholdIsTheCeilingOfTheBinaryLogarithm)
{
  struct {
    unsigned naming;
    unsigned ite;
  } table[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {16, 4}, {17, 5}, {32767, 15}};
  for (auto& row : table) {
    EXPECT_EQ(row.ite, NewCNF(row.naming).iteInliningThreshold()) << row.naming;
  }
}

TEST_F(NewCNFTest, EmptyClauseOfFalseComesFromTheUnit)
{
  std::vector<FormulaUnit*> units = prepared(fof("p & (q | $false) & $false"));
  ASSERT_EQ(1u, units.size());
  NewCNF cnf(8);
  Lib::Stack<Clause*> out;
  cnf.clausify(units[0], out);
  Clauses res = texts(out);
  ASSERT_EQ((Clauses{"$false", "q", "p"}), res);
  Clause* empty = out[0];
  EXPECT_EQ(InferenceRule::CLAUSIFY, empty->inference().rule());
  ASSERT_EQ(1u, empty->inference().premiseCount());
  Inference::Iterator it = empty->inference().iterator();
  ASSERT_TRUE(empty->inference().hasNext(it));
  EXPECT_EQ(units[0], empty->inference().next(it));
}

TEST_F(NewCNFTest, SkolemSymbolsOfGoalsAndInduction)
{
  std::vector<FormulaUnit*> units = prepared("fof(g, conjecture, ! [X] : ? [Y] : p(X,Y)).\n" + fof("? [Z] : q(Z)"));
  ASSERT_EQ(2u, units.size());
  NewCNF cnf(8);
  Lib::Stack<Clause*> out;
  unsigned skolemsBefore = Lib::env.statistics->introducedSkolems;
  cnf.clausify(units[0], out);
  cnf.forInduction = true;
  cnf.clausify(units[1], out);
  EXPECT_EQ((Clauses{"~p(sK0,X1)", "q(sK1)"}), texts(out));
  Signature* sig = Lib::env.signature;
  Signature::Symbol* goal = sig->getFunction(sig->getFunctionNumber("sK0", 0));
  Signature::Symbol* induction = sig->getFunction(sig->getFunctionNumber("sK1", 0));
  EXPECT_TRUE(goal->inGoal());
  EXPECT_FALSE(goal->inductionSkolem());
  EXPECT_FALSE(induction->inGoal());
  EXPECT_TRUE(induction->inductionSkolem());
  EXPECT_TRUE(induction->skolem());
  EXPECT_EQ(skolemsBefore + 2u, Lib::env.statistics->introducedSkolems);
}

// ------------------------------------------------------------------ FOOL

class NewCNFTffTest : public NewCNFTest, public ::testing::WithParamInterface<Case> {};

const char* const tffTypes = "tff(t1, type, p: ($i * $o) > $o).\n"
                             "tff(t2, type, q: $i > $o).\n"
                             "tff(t3, type, r: $o > $o).\n"
                             "tff(t4, type, f: $i > $i).\n"
                             "tff(t5, type, a: $i).\n"
                             "tff(t6, type, b: $i).\n";

TEST_P(NewCNFTffTest, Clauses)
{
  const Case& c = GetParam();
  EXPECT_EQ(c.expected, clausify(std::string(tffTypes) + "tff(a, axiom, " + c.input + ").", c.naming));
}

INSTANTIATE_TEST_SUITE_P(
    BooleanVariables, NewCNFTffTest,
    ::testing::Values(
        // a variable used as a formula is bound so that its literal is false
        Case{"! [B : $o] : (B | q(a))", 8, {"q(a)"}}, Case{"! [B : $o] : (~B | q(a))", 8, {"q(a)"}},
        Case{"! [B : $o] : (B | p(a,B))", 8, {"p(a,$false)"}},
        Case{"! [B : $o] : (~B | p(a,B))", 8, {"p(a,$true)"}},
        // a Boolean variable only inside terms stays a variable
        Case{"! [B : $o] : p(a,B)", 8, {"p(a,X0)"}},
        // bindings that make two literals equal leave both in the clause
        Case{"! [B : $o, C : $o] : (B | C | p(a,B) | p(a,C))", 8, {"p(a,$false) | p(a,$false)"}},
        // an existential Boolean variable is a Skolem predicate, split on
        Case{"? [B : $o] : p(a,B)", 8, {"sK0 | p(a,$false)", "~sK0 | p(a,$true)"}},
        // ... or named beyond the inlining threshold (0 for naming 0)
        Case{"? [B : $o] : p(a,B)", 0, {"sK0 | sP1($false)", "~sK0 | sP1($true)", "~sP1(X0) | p(a,X0)"}}));

INSTANTIATE_TEST_SUITE_P(
    SpecialTerms, NewCNFTffTest,
    ::testing::Values(
        Case{"q($ite(q(b), a, f(a)))", 8, {"~q(b) | q(a)", "q(b) | q(f(a))"}},
        // named: the name's last argument is the fresh variable
        Case{"q($ite(q(b), a, f(a)))", 0, {"~sP0(X1) | q(X1)", "sP0(f(a)) | q(b)", "sP0(a) | ~q(b)"}},
        // a formula term is the if-then-else of the formula over $true and $false
        Case{"! [X : $i] : p(X, q(X))", 8, {"~q(X0) | p(X0,$true)", "q(X0) | p(X0,$false)"}},
        Case{"! [X : $i] : p(X, q(X))",
             0,
             {"~sP0(X0,X1) | p(X0,X1)", "sP0(X0,$false) | q(X0)", "sP0(X0,$true) | ~q(X0)"}},
        // with one if-then-else more than the threshold the leftmost is named
        Case{"p($ite(q(a), a, b), $ite(q(b), $true, $false))",
             2,
             {"q(b) | ~sP0(X1) | p(X1,$false)", "~q(b) | ~sP0(X1) | p(X1,$true)", "sP0(b) | q(a)", "sP0(a) | ~q(a)"}},
        // formula-level if-then-else: each occurrence in its own sign
        Case{"$ite(q(a), q(b), r($false)) <=> q(f(a))", 8,
             {"q(f(a)) | ~r($false) | q(a)", "q(f(a)) | ~q(b) | ~q(a)", "~q(f(a)) | r($false) | q(a)",
              "~q(f(a)) | q(b) | ~q(a)"}}));

// A negation over an if-then-else or let reaches every branch and the
// body, a $o variable among them.
INSTANTIATE_TEST_SUITE_P(
    NegatedBooleanBranches, NewCNFTffTest,
    ::testing::Values(
        // valid: no clause
        Case{"~(? [B : $o] : ($ite($false, $true, B) & $ite(B, $false, $true)))", 8, {}},
        // unsatisfiable
        Case{"~(! [B : $o] : ($ite($false, $true, B) | ~B))", 8, {"~sK0", "sK0"}},
        Case{"~(! [B : $o] : $let(l : $o, l := ~B, (l | B)))",
             8,
             {"~sK1", "sK1 | ~lG2($false)", "~sK1 | ~lG2($true)", "lG2($false)", "~lG2($true)"}},
        // satisfiable only by the negated branch: ? [B] : ~B
        Case{"~(! [B : $o] : $ite(B, $true, B))", 8, {"~sK0"}},
        // the branch variable inside a predicate's argument stays a term
        Case{"~(! [B : $o] : $ite(q(a), B, p(a, B)))",
             8,
             {"~sK0 | ~q(a)", "sK0 | q(a) | ~p(a,$false)", "~sK0 | q(a) | ~p(a,$true)"}},
        // the negated variable waits while a conjunction beside it copies
        // its clause: every copy keeps ~sK0
        Case{"$ite(q(a), $false, (? [B : $o] : ~B) | (q(b) & r($true)))",
             8,
             {"~sK0 | q(a) | r($true)", "~sK0 | q(a) | q(b)", "~q(a)"}}));

// Boolean terms standing as formulas, as other steps may build them.
TEST_F(NewCNFTest, BooleanTermsUsedAsFormulas)
{
  Literal* p = lit("p", true);
  Literal* q = lit("q", true);
  FormulaList* pq = FormulaList::cons(new LiteralFormula(p), FormulaList::singleton(new LiteralFormula(q)));
  auto term = [](Formula* f) { return new BoolTermFormula(TermList(Term::createFormula(f))); };
  struct {
    Formula* formula;
    Clauses expected;
  } table[] = {
      {term(new LiteralFormula(p)), {"p"}},
      {term(new JunctionFormula(AND, pq)), {"p", "q"}},
      {new BoolTermFormula(TermList(Term::foolTrue())), {}},
      {new BoolTermFormula(TermList(Term::foolFalse())), {"$false"}},
  };
  for (auto& row : table) {
    NewCNF cnf(8);
    Lib::Stack<Clause*> out;
    cnf.clausify(new FormulaUnit(row.formula, FromInput(UnitInputType::AXIOM)), out);
    EXPECT_EQ(row.expected, texts(out)) << row.formula->toString();
  }
}

TEST_F(NewCNFTest, SecondUnitCollectsItsOwnVariables)
{
  // the fresh variable of the second unit counts from that unit's own
  // variables, not from those of the first
  Clauses res = clausify(std::string(tffTypes) +
                         "tff(u1, axiom, ! [X : $i, Y : $i, Z : $i] : p(X, q(f(Y)) | q(Z))).\n"
                         "tff(u2, axiom, q($ite(q(b), a, f(a)))).",
                         0);
  ASSERT_EQ(7u, res.size());
  EXPECT_EQ("~sP0(X2,X1,X3) | p(X0,X3)", res[3]);
  EXPECT_EQ("~sP1(X1) | q(X1)", res[4]);
}

// ------------------------------------------------------------------ binding store

TEST_F(NewCNFTest, PushAndRememberWhileApplyingCopiesOnlyDownToTheDeepestChange)
{
  unsigned fSym = Lib::env.signature->addFunction("f", 1);
  unsigned gSym = Lib::env.signature->addFunction("g", 0);
  unsigned hSym = Lib::env.signature->addFunction("h", 1);
  unsigned kSym = Lib::env.signature->addFunction("k", 0);
  unsigned aSym = Lib::env.signature->addFunction("a", 0);
  TermList x5(5, false);
  Term* a = Term::createConstant(aSym);

  typedef NewCNF::BindingList BL;
  BL* deep = BL::cons(NewCNF::Binding(3, Term::createConstant(kSym)), nullptr);
  BL* third = BL::cons(NewCNF::Binding(2, Term::create1(hSym, x5)), deep);
  BL* second = BL::cons(NewCNF::Binding(1, Term::createConstant(gSym)), third);
  BL* first = BL::cons(NewCNF::Binding(0, Term::create1(fSym, x5)), second);

  NewCNF::BindingStore store;
  BL* lst = first;
  store.pushAndRememberWhileApplying(NewCNF::Binding(5, a), lst);

  ASSERT_EQ(5u, BL::length(lst));
  EXPECT_EQ(NewCNF::Binding(5, a), lst->head());
  BL* c0 = lst->tail();
  EXPECT_NE(first, c0);
  EXPECT_EQ("f(a)", c0->head().second->toString());
  BL* c1 = c0->tail();
  EXPECT_NE(second, c1);
  EXPECT_EQ(second->head(), c1->head());
  BL* c2 = c1->tail();
  EXPECT_NE(third, c2);
  EXPECT_EQ("h(a)", c2->head().second->toString());
  EXPECT_EQ(deep, c2->tail());
  // the old list is left as it was
  EXPECT_EQ("f(X5)", first->head().second->toString());
  EXPECT_EQ(second, first->tail());
  BL::destroy(first);
}

TEST_F(NewCNFTest, PushAndRememberWhileApplyingKeepsAnUnchangedList)
{
  unsigned gSym = Lib::env.signature->addFunction("g", 0);
  typedef NewCNF::BindingList BL;
  BL* lst = BL::cons(NewCNF::Binding(1, Term::createConstant(gSym)), nullptr);
  BL* old = lst;
  NewCNF::BindingStore store;
  store.pushAndRememberWhileApplying(NewCNF::Binding(5, Term::createConstant(gSym)), lst);
  EXPECT_EQ(old, lst->tail());
  BL::destroy(old);
}

} // namespace
