// The branch selector's ground decision procedures: which procedures the
// options build, the conflict loop over the SAT models, where its conflict
// clauses go, how it ends when the solver or the procedure misbehaves, and
// the equalities the closure's model makes true.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Decision/ShortConflictMetaDP.hpp"
#include "Decision/SimpleCongruenceClosure.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/SplitNames.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "Saturation/Otter.hpp"
#include "Saturation/Splitter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/SaturationLoopFixture.hpp"

namespace {

using Kernel::Clause;
using Kernel::Literal;
using SAT::SATSolver;
using Saturation::Splitter;
using Saturation::SplittingBranchSelector;

// Forwards to a real solver, telling which door each clause came through
// and whether it is a congruence-closure conflict; it can answer unknown
// for a while.
class Recording : public SATSolver {
public:
  explicit Recording(SATSolver* inner) : _inner(inner) {}
  void addClause(SAT::SATClause* cl) override
  {
    note(cl, false);
    _inner->addClause(cl);
  }
  void addClauseIgnoredInPartialModel(SAT::SATClause* cl) override
  {
    note(cl, true);
    _inner->addClauseIgnoredInPartialModel(cl);
  }
  Status solve(unsigned limit) override
  {
    if (++_solves >= _unknownFrom && _unknownBudget > 0) {
      _unknownBudget -= std::min<unsigned long long>(limit, _unknownBudget);
      return UNKNOWN;
    }
    return _inner->solve(limit);
  }
  VarAssignment getAssignment(unsigned var) override { return _inner->getAssignment(var); }
  bool isZeroImplied(unsigned var) override { return _inner->isZeroImplied(var); }
  void collectZeroImplied(Lib::Stack<SAT::SATLiteral>& acc) override { _inner->collectZeroImplied(acc); }
  SAT::SATClause* getZeroImpliedCertificate(unsigned var) override { return _inner->getZeroImpliedCertificate(var); }
  void ensureVarCount(unsigned n) override { _inner->ensureVarCount(n); }
  unsigned newVar() override { return _inner->newVar(); }
  void suggestPolarity(unsigned var, unsigned pol) override { _inner->suggestPolarity(var, pol); }
  SAT::SATClause* getRefutation() override { return _inner->getRefutation(); }
  void recordSource(unsigned var, Literal* lit) override { _inner->recordSource(var, lit); }

  // From the given call on, answers unknown until the conflicts it was
  // allowed add up to one solve without a limit; then solves again.
  void answerUnknownFrom(unsigned call)
  {
    _unknownFrom = _solves + call;
    _unknownBudget = 4294967295ull;
  }
  // the conflicts by the door they came through
  unsigned conflictsAdded = 0, conflictsIgnoredInPartialModel = 0, others = 0;
  // the rules of the premises of the last conflict's unit
  std::vector<Kernel::InferenceRule> lastConflictPremises;

private:
  void note(SAT::SATClause* cl, bool ignored)
  {
    SAT::SATInference* inf = cl->inference();
    Kernel::Unit* origin =
        inf && inf->getType() == SAT::SATInference::FO_CONVERSION ? static_cast<SAT::FOConversionInference*>(inf)->origin()
                                                                   : nullptr;
    // a conflict stands as its theory clause in split names, derived from
    // that clause and the names' definitions
    std::vector<Kernel::InferenceRule> premises;
    if (origin && origin->inference().rule() == Kernel::InferenceRule::AVATAR_SPLIT_CLAUSE) {
      Kernel::Inference::Iterator it = origin->inference().iterator();
      while (origin->inference().hasNext(it)) {
        premises.push_back(origin->inference().next(it)->inference().rule());
      }
    }
    bool conflict = !premises.empty() && premises[0] == Kernel::InferenceRule::THEORY_TAUTOLOGY_SAT_CONFLICT;
    if (conflict) {
      lastConflictPremises = premises;
    }
    if (!conflict) {
      others++;
    } else if (ignored) {
      conflictsIgnoredInPartialModel++;
    } else {
      conflictsAdded++;
    }
  }

  std::unique_ptr<SATSolver> _inner;
  unsigned _solves = 0;
  unsigned _unknownFrom = ~0u;
  unsigned long long _unknownBudget = 0;
};

// Answers as it is told and records what it was asked.
class ScriptedDP : public DP::DecisionProcedure {
public:
  explicit ScriptedDP(Status answer) : _answer(answer) {}
  void addLiterals(Lib::VirtualIterator<Literal*> lits, bool) override
  {
    while (lits.hasNext()) {
      lits.next();
      asserted++;
    }
  }
  Status getStatus(bool multipleCores) override
  {
    askedForMultipleCores.push_back(multipleCores);
    return _answer;
  }
  void getModel(Lib::Stack<Literal*>&) override {}
  unsigned getUnsatCoreCount() override { return 0; }
  void getUnsatCore(Lib::Stack<Literal*>&, unsigned) override {}
  void reset() override { asserted = 0; }

  std::vector<bool> askedForMultipleCores;
  unsigned asserted = 0;

private:
  Status _answer;
};

class OpenSplitter : public Splitter {
public:
  using Splitter::handleNonSplittable;
};

class SplittingBranchSelectorTest : public TestSupport::SaturationLoopFixture {
protected:
  void TearDown() override
  {
    for (auto& [name, value] : _changed) {
      Lib::env.options->set(vstring(name.c_str()), vstring(value.c_str()));
    }
    _changed.clear();
    SaturationLoopFixture::TearDown();
  }
  void option(const std::string& name, const std::string& value, const std::string& defaultValue)
  {
    _changed.emplace_back(name, defaultValue);
    Lib::env.options->set(vstring(name.c_str()), vstring(value.c_str()));
  }

  // A splitter over the loop of cnf, with the congruence closure as set.
  OpenSplitter& splitter(const std::string& cnf)
  {
    auto& alg = loop<Saturation::Otter>(cnf, {});
    _sp = new OpenSplitter();
    alg.setSplitter(_sp);
    alg.init();
    return *_sp;
  }
  SplittingBranchSelector& selector() { return _sp->branchSelector(); }
  // Puts a recording solver in place of the selector's.
  Recording& record()
  {
    auto* r = new Recording(new SAT::MinisatInterfacing(*Lib::env.options, true));
    selector().replaceSolver(r);
    return *r;
  }
  // Hands every clause of texts to the splitter, as the loop would.
  void offer(std::initializer_list<const char*> texts)
  {
    for (const char* t : texts) {
      EXPECT_TRUE(_sp->doSplitting(inputClause(t))) << t;
    }
  }
  unsigned varOf(const char* literal)
  {
    Clause* cl = inputClauseWith(literal);
    for (unsigned i = 0; cl && i < cl->length(); i++) {
      if (std::string((*cl)[i]->toString().c_str()) == literal) {
        return _sp->satNaming().toSAT((*cl)[i]).var();
      }
    }
    return 0;
  }
  Clause* inputClauseWith(const char* literal)
  {
    Lib::VirtualIterator<Clause*> it = _prb->clauseIterator();
    while (it.hasNext()) {
      Clause* cl = it.next();
      for (unsigned i = 0; i < cl->length(); i++) {
        if (std::string((*cl)[i]->toString().c_str()) == literal) {
          return cl;
        }
      }
    }
    ADD_FAILURE() << "no clause with " << literal;
    return nullptr;
  }
  SATSolver::Status solve() { return selector().solver()->solve(4294967295u); }

  OpenSplitter* _sp = nullptr;

private:
  std::vector<std::pair<std::string, std::string>> _changed;
};

// Which procedure the options build and whether it is asked for every
// conflict: cc_unsat_cores does nothing without the closure.
TEST_F(SplittingBranchSelectorTest, ProceduresFollowTheOptions)
{
  enum Kind { None, Closure, Wrapper };
  struct Case {
    const char* closure;
    const char* cores;
    Kind kind;
    bool multipleCores;
  } cases[] = {
      {"off", "small_ones", None, false},  {"on", "first", Closure, false}, {"on", "small_ones", Wrapper, true},
      {"on", "all", Closure, true},        {"model", "first", Closure, false},
  };
  for (const Case& c : cases) {
    option("avatar_congruence_closure", c.closure, "off");
    option("cc_unsat_cores", c.cores, "all");
    splitter("cnf(a, axiom, a = b).");
    DP::DecisionProcedure* dp = selector().decisionProcedure();
    std::string what = std::string(c.closure) + " " + c.cores;
    EXPECT_EQ(c.kind == None, dp == nullptr) << what;
    EXPECT_EQ(c.kind == Closure, dynamic_cast<DP::SimpleCongruenceClosure*>(dp) != nullptr) << what;
    EXPECT_EQ(c.kind == Wrapper, dynamic_cast<DP::ShortConflictMetaDP*>(dp) != nullptr) << what;
    if (c.kind == None) {
      EXPECT_EQ(SATSolver::SATISFIABLE, selector().processDPConflicts()) << what;
      continue;
    }
    auto* scripted = new ScriptedDP(DP::DecisionProcedure::SATISFIABLE);
    selector().replaceDecisionProcedure(scripted);
    offer({"a = b"});
    ASSERT_EQ(SATSolver::SATISFIABLE, solve());
    EXPECT_EQ(SATSolver::SATISFIABLE, selector().processDPConflicts()) << what;
    EXPECT_EQ(std::vector<bool>{c.multipleCores}, scripted->askedForMultipleCores) << what;
    EXPECT_EQ(1u, scripted->asserted) << what;
  }
}

// a = b | p(X) with b = c and a != c: a model asserting a = b is refused by
// the closure, and its conflict clause goes through the door that
// avatar_minimize_model chooses; the model accepted in the end takes p(X).
TEST_F(SplittingBranchSelectorTest, ConflictsExcludeInconsistentModels)
{
  struct Case {
    const char* minimize;
    bool ignoredInPartialModel;
  } cases[] = {{"all", false}, {"sco", true}, {"off", false}};
  for (const Case& c : cases) {
    option("avatar_congruence_closure", "on", "off");
    option("avatar_minimize_model", c.minimize, "all");
    option("avatar_literal_polarity_advice", "true", "none");
    splitter("cnf(a, axiom, a = b | p(X)). cnf(b, axiom, b = c). cnf(c, axiom, a != c).");
    Recording& rec = record();
    offer({"a = b | p(X0)", "b = c", "a != c"});
    unsigned ab = varOf("a = b");
    // the first model asserts a = b, as the advice prefers true
    ASSERT_EQ(SATSolver::SATISFIABLE, solve());
    ASSERT_EQ(SATSolver::TRUE, selector().solver()->getAssignment(ab)) << c.minimize;
    EXPECT_EQ(SATSolver::SATISFIABLE, selector().processDPConflicts()) << c.minimize;
    EXPECT_NE(SATSolver::TRUE, selector().solver()->getAssignment(ab)) << c.minimize;
    EXPECT_EQ(c.ignoredInPartialModel ? 0u : 1u, rec.conflictsAdded) << c.minimize;
    EXPECT_EQ(c.ignoredInPartialModel ? 1u : 0u, rec.conflictsIgnoredInPartialModel) << c.minimize;
    EXPECT_EQ(3u, rec.others) << c.minimize;
    // the conflict a != b | b != c | a = c cites the definitions of its three names
    std::vector<Kernel::InferenceRule> cited = {Kernel::InferenceRule::THEORY_TAUTOLOGY_SAT_CONFLICT,
                                                Kernel::InferenceRule::AVATAR_DEFINITION,
                                                Kernel::InferenceRule::AVATAR_DEFINITION,
                                                Kernel::InferenceRule::AVATAR_DEFINITION};
    EXPECT_EQ(cited, rec.lastConflictPremises) << c.minimize;
  }
}

// With a != c asserted as well as a = b and b = c, the conflict clause
// makes the SAT problem unsatisfiable: the run ends in a refutation whose
// proof holds the conflict.
TEST_F(SplittingBranchSelectorTest, ConflictThatRefutesEndsInARefutation)
{
  option("avatar_congruence_closure", "on", "off");
  splitter("cnf(a, axiom, a = b). cnf(b, axiom, b = c). cnf(c, axiom, a != c).");
  offer({"a = b", "b = c", "a != c"});
  Lib::Stack<unsigned> added, removed;
  try {
    selector().recomputeModel(added, removed, false);
    ADD_FAILURE() << "no refutation";
  } catch (const Kernel::MainLoop::RefutationFoundException& e) {
    EXPECT_EQ(Kernel::InferenceRule::AVATAR_REFUTATION, e.refutation->inference().rule());
  }
}

// An unknown answer of the solver inside the conflict loop leaves an
// assignment that may be no model: the run ends without a refutation,
// explained as the solver's unknown, instead of going on as if satisfiable.
TEST_F(SplittingBranchSelectorTest, UnknownInTheConflictLoopEndsTheRun)
{
  option("avatar_congruence_closure", "on", "off");
  option("avatar_literal_polarity_advice", "true", "none");
  splitter("cnf(a, axiom, a = b | p(X)). cnf(b, axiom, b = c). cnf(c, axiom, a != c).");
  Recording& rec = record();
  offer({"a = b | p(X0)", "b = c", "a != c"});
  // the first solve finds the model with a = b; the one after its conflict
  // answers unknown
  rec.answerUnknownFrom(2);
  Lib::Stack<unsigned> added, removed;
  try {
    selector().recomputeModel(added, removed, false);
    ADD_FAILURE() << "the run went on";
  } catch (const Kernel::MainLoop::MainLoopFinishedException& e) {
    EXPECT_EQ(Shell::Statistics::REFUTATION_NOT_FOUND, e.result.terminationReason);
  }
  EXPECT_TRUE(stats().smtReturnedUnknown);
  EXPECT_EQ(1u, rec.conflictsAdded);
  EXPECT_TRUE(added.isEmpty());
}

// A procedure answering unsatisfiable without a conflict would have the
// loop see the same assignment for ever.
TEST_F(SplittingBranchSelectorTest, UnsatisfiableWithoutAConflictIsAnError)
{
  option("avatar_congruence_closure", "on", "off");
  splitter("cnf(a, axiom, a = b).");
  selector().replaceDecisionProcedure(new ScriptedDP(DP::DecisionProcedure::UNSATISFIABLE));
  offer({"a = b"});
  ASSERT_EQ(SATSolver::SATISFIABLE, solve());
  EXPECT_THROW(selector().processDPConflicts(), Lib::InvalidOperationException);
}

// An unknown answer of the procedure (a negated $distinct it cannot decide)
// accepts the assignment.
TEST_F(SplittingBranchSelectorTest, UnknownProcedureAnswerAcceptsTheModel)
{
  option("avatar_congruence_closure", "on", "off");
  splitter("cnf(a, axiom, a = b).");
  selector().replaceDecisionProcedure(new ScriptedDP(DP::DecisionProcedure::UNKNOWN));
  offer({"a = b"});
  ASSERT_EQ(SATSolver::SATISFIABLE, solve());
  EXPECT_EQ(SATSolver::SATISFIABLE, selector().processDPConflicts());
}

// Under model, a = b and b = c make the closure's model equalities true:
// a ground equality the model holds counts as true whatever the solver
// says of it, a model equality without a component gets one, with the age
// of the asserted equalities, and an atom never counts.
TEST_F(SplittingBranchSelectorTest, ModelMakesItsEqualitiesTrue)
{
  option("avatar_congruence_closure", "model", "off");
  splitter("cnf(a, axiom, a = b). cnf(b, axiom, b = c). cnf(c, axiom, p(a) | q(X)).");
  offer({"a = b", "b = c", "p(a) | q(X0)"});
  unsigned before = _sp->satNaming().maxSATVar();
  ASSERT_EQ(SATSolver::SATISFIABLE, solve());
  ASSERT_EQ(SATSolver::SATISFIABLE, selector().processDPConflicts());

  std::vector<std::string> forced;
  for (unsigned v = 1; v <= _sp->satNaming().maxSATVar(); v++) {
    if (!selector().trueInCCModel(v)) {
      continue;
    }
    Literal* lit = _sp->satNaming().toFO(SAT::SATLiteral(v, 1));
    ASSERT_NE(nullptr, lit) << v;
    forced.push_back(lit->toString().c_str());
    EXPECT_EQ(SATSolver::TRUE, selector().getSolverAssimentConsideringCCModel(v)) << forced.back();
    Clause* comp = _sp->getComponentClause(Kernel::SplitNames::level(v, true));
    ASSERT_NE(nullptr, comp) << forced.back();
    EXPECT_NE(~0u, comp->age()) << forced.back();
  }
  // each model equality rewrites a side to the smallest of a, b, c
  EXPECT_EQ(2u, forced.size());
  EXPECT_LT(before, _sp->satNaming().maxSATVar()) << "a model equality got a new name";
  unsigned pa = varOf("p(a)");
  EXPECT_FALSE(selector().trueInCCModel(pa));
  EXPECT_EQ(selector().solver()->getAssignment(pa), selector().getSolverAssimentConsideringCCModel(pa));
}

} // namespace

// ---- the colour-separated refutation

// Hands out one refutation whose propositional premises are the clauses
// given; nothing else is asked of it.
class RefutationOnly : public SATSolver {
public:
  explicit RefutationOnly(SAT::SATClause* ref) : _ref(ref) {}
  void addClause(SAT::SATClause*) override {}
  Status solve(unsigned) override { return UNSATISFIABLE; }
  VarAssignment getAssignment(unsigned) override { return DONT_CARE; }
  bool isZeroImplied(unsigned) override { return false; }
  void collectZeroImplied(Lib::Stack<SAT::SATLiteral>&) override {}
  SAT::SATClause* getZeroImpliedCertificate(unsigned) override { return nullptr; }
  unsigned newVar() override { return 0; }
  void suggestPolarity(unsigned, unsigned) override {}
  SAT::SATClause* getRefutation() override { return _ref; }
  void recordSource(unsigned, Literal*) override {}

private:
  SAT::SATClause* _ref;
};

class ColouredRefutationTest : public SplittingBranchSelectorTest {
protected:
  void SetUp() override
  {
    SplittingBranchSelectorTest::SetUp();
    _colours = Lib::env.colorUsed;
    Lib::env.colorUsed = true;
    // the leaves of the refutation, not the solver's premise list
    option("minimize_sat_proofs", "off", "on");
  }
  void TearDown() override
  {
    Lib::env.colorUsed = _colours;
    SplittingBranchSelectorTest::TearDown();
  }

  // A SAT clause over the names of q(X1) (variable 1) and p(X0) (variable
  // 2), converted from a unit whose side clause has the colour given.
  SAT::SATClause* premise(const std::vector<int>& lits, Kernel::Color colour)
  {
    Lib::Stack<SAT::SATLiteral> st;
    for (int l : lits) {
      st.push(SAT::SATLiteral(static_cast<unsigned>(l < 0 ? -l : l), l > 0 ? 1 : 0));
    }
    Clause* side = inputClause(_sides[_used++ % _sides.size()]);
    side->updateColor(colour);
    Clause* origin = Clause::fromStack(Lib::Stack<Literal*>(),
                                       Kernel::NonspecificInference1(Kernel::InferenceRule::AVATAR_SPLIT_CLAUSE, side));
    SAT::SATClause* sc = SAT::SATClause::fromStack(st);
    sc->setInference(new SAT::FOConversionInference(origin));
    return sc;
  }
  // The refutation of the premises: the empty clause the splitter throws.
  Clause* refute(std::initializer_list<SAT::SATClause*> prems)
  {
    Lib::List<SAT::SATClause*>* list = nullptr;
    for (SAT::SATClause* p : prems) {
      Lib::List<SAT::SATClause*>::push(p, list);
    }
    SAT::SATClause* ref = SAT::SATClause::fromStack(Lib::Stack<SAT::SATLiteral>());
    ref->setInference(new SAT::PropInference(list));
    selector().replaceSolver(new RefutationOnly(ref));
    try {
      selector().handleSatRefutation();
    } catch (const Kernel::MainLoop::RefutationFoundException& e) {
      return e.refutation;
    }
    return nullptr;
  }
  static std::vector<Kernel::Unit*> premisesOf(Kernel::Unit* u)
  {
    std::vector<Kernel::Unit*> res;
    Kernel::Inference::Iterator it = u->inference().iterator();
    while (u->inference().hasNext(it)) {
      res.push_back(u->inference().next(it));
    }
    return res;
  }

private:
  bool _colours = false;
  std::vector<const char*> _sides = {"s(a)", "s(b)", "s(c)"};
  unsigned _used = 0;
};

// Left and right premises: the side with fewer premises (the right one on
// a tie) is replaced by an interpolant over the component formulas, and a
// literal whose own name has no record reads as the negated formula of its
// partner.
TEST_F(ColouredRefutationTest, FewerSideIsReplacedByAnInterpolant)
{
  struct Case {
    const char* name;
    std::vector<std::pair<std::vector<int>, Kernel::Color>> prems;
    const char* interpolant; // empty: no interpolant, all premises kept
    unsigned others;         // the premises beside the interpolant
  } cases[] = {
      // 1 | 2 on the left, ~1 and ~2 on the right: the left one goes, its
      // literals in reverse order
      {"one left",
       {{{1, 2}, Kernel::COLOR_LEFT}, {{-1}, Kernel::COLOR_RIGHT}, {{-2}, Kernel::COLOR_RIGHT}},
       "! [X0] : p(X0) | ! [X1] : q(X1)",
       2},
      // one of each: the right one, ~1, goes; the name of ~1 has no record
      {"tie",
       {{{1, 2}, Kernel::COLOR_LEFT}, {{-1}, Kernel::COLOR_RIGHT}, {{-2}, Kernel::COLOR_TRANSPARENT}},
       "~! [X1] : q(X1)",
       2},
      // no right premise: no interpolant
      {"left only",
       {{{1, 2}, Kernel::COLOR_LEFT}, {{-1}, Kernel::COLOR_TRANSPARENT}, {{-2}, Kernel::COLOR_TRANSPARENT}},
       "",
       3},
  };
  for (const Case& c : cases) {
    option("avatar_congruence_closure", "off", "off");
    splitter("cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, s(a)). cnf(c, axiom, s(b)). cnf(d, axiom, s(c)).");
    offer({"p(X0) | q(X1)"});
    ASSERT_NE(nullptr, _sp->getComponentClause(0)) << c.name;
    ASSERT_NE(nullptr, _sp->getComponentClause(2)) << c.name;
    ASSERT_EQ(nullptr, _sp->getComponentClause(1)) << c.name;
    std::vector<SAT::SATClause*> prems;
    for (const auto& [lits, colour] : c.prems) {
      prems.push_back(premise(lits, colour));
    }
    Clause* empty = refute({prems[0], prems[1], prems[2]});
    ASSERT_NE(nullptr, empty) << c.name;
    std::vector<Kernel::Unit*> units = premisesOf(empty);
    if (!*c.interpolant) {
      EXPECT_EQ(Kernel::InferenceRule::AVATAR_REFUTATION, empty->inference().rule()) << c.name;
      EXPECT_EQ(c.others, units.size()) << c.name;
      continue;
    }
    EXPECT_EQ(Kernel::InferenceRule::SAT_COLOR_ELIMINATION, empty->inference().rule()) << c.name;
    ASSERT_EQ(c.others + 1, units.size()) << c.name;
    ASSERT_FALSE(units[0]->isClause()) << c.name;
    EXPECT_EQ(Kernel::InferenceRule::SAT_COLOR_ELIMINATION, units[0]->inference().rule()) << c.name;
    EXPECT_EQ(c.interpolant,
              std::string(static_cast<Kernel::FormulaUnit*>(units[0])->formula()->toString().c_str()))
        << c.name;
  }
}
