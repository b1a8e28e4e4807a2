// The loop the options choose, the refusals that come before anything is
// built, and the index manager a caller hands in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Inferences/Instantiation.hpp"
#include "InstanceGeneration/IGAlgorithm.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Saturation/Discount.hpp"
#include "Saturation/LRS.hpp"
#include "Saturation/Otter.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/BFNTMainLoop.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Support/ProblemText.hpp"

using Saturation::SaturationAlgorithm;

namespace {

// Builds proving loops from option sets and checks which class comes out, which user error is
// thrown, and what the loop holds or leaves behind. Most tests share one small two-clause problem
// that SetUp parses and TearDown drops, and start from a fresh Options object so that settings do
// not leak between cases. refusal() turns a failed build into its message, which lets tables of
// settings be compared with plain strings. SaturationAlgorithm::s_instance is the state shared
// across tests: it shows whether an algorithm is alive, so a loop has to be destroyed before a
// check for null.
class SaturationAlgorithmCreationTest : public TestSupport::ProblemText {
protected:
  void SetUp() override
  {
    ProblemText::SetUp();
    _prb = std::make_unique<Kernel::Problem>(units("cnf(a, axiom, p(X) | f(X) = a). cnf(b, axiom, ~p(a))."));
  }
  void TearDown() override
  {
    // Reverse of SetUp: the problem and its units are released while the base fixture is still up.
    _prb.reset();
    ProblemText::TearDown();
  }

  // The message of the user error that building the loop throws; empty
  // when it builds.
  std::string refusal(Shell::Options& opt)
  {
    // Only user errors are turned into text; an exception of another kind escapes and fails the
    // test. A loop that does build is deleted at once, so nothing stays alive for the caller's
    // next check.
    try {
      delete Kernel::MainLoop::createFromOptions(*_prb, opt);
    } catch (const Lib::UserErrorException& e) {
      // The conversion to std::string copies the characters before the exception object is gone.
      return e.msg().c_str();
    }
    return "";
  }

  // Loops are created from a reference to this problem, so it has to outlive them; the tests'
  // local loops end with the test body, before TearDown resets it.
  std::unique_ptr<Kernel::Problem> _prb;
};

TEST_F(SaturationAlgorithmCreationTest, TheOptionsChooseTheVariant)
{
  struct Case {
    const char* value;
    bool (*is)(Kernel::MainLoop*);
  } cases[] = {
      {"lrs", [](Kernel::MainLoop* l) { return dynamic_cast<Saturation::LRS*>(l) != nullptr; }},
      {"otter",
       [](Kernel::MainLoop* l) {
         // The second cast keeps the cases apart: a loop that also counts as LRS must not pass for
         // plain otter.
         return dynamic_cast<Saturation::Otter*>(l) != nullptr && dynamic_cast<Saturation::LRS*>(l) == nullptr;
       }},
      {"discount", [](Kernel::MainLoop* l) { return dynamic_cast<Saturation::Discount*>(l) != nullptr; }},
  };
  for (const Case& c : cases) {
    Shell::Options opt;
    opt.set(vstring("saturation_algorithm"), vstring(c.value));
    std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(*_prb, opt));
    EXPECT_TRUE(c.is(loop.get())) << c.value;
    // The loop just built registers itself as the current instance.
    EXPECT_EQ(loop.get(), SaturationAlgorithm::s_instance) << c.value;
  }
  // Each loop died at the end of its iteration, so destruction must have cleared the pointer
  // again.
  EXPECT_EQ(nullptr, SaturationAlgorithm::s_instance);
}

// Each refusal comes before any algorithm exists.
TEST_F(SaturationAlgorithmCreationTest, MissingMachineryIsRefusedBeforeAnythingIsBuilt)
{
  // An empty message marks a setting that must build; only the forward_subsumption row expects a
  // refusal.
  struct Case {
    const char* option;
    const char* value;
    const char* message;
  } cases[] = {
      {"forward_subsumption", "off", "Forward subsumption resolution requires forward subsumption to be enabled."},
      {"saturation_algorithm", "fmb", ""},
      {"saturation_algorithm", "inst_gen", ""},
      {"bfnt", "on", ""},
      {"manual_cs", "on", ""},
      {"theory_split_queue", "on", ""},
      {"positive_literal_split_queue_ratios", "1,2", ""},
      {"avatar", "on", ""},
      {"avatar_eager_removal", "off", ""},
      {"avatar_congruence_closure", "on", ""},
      {"avatar_congruence_closure", "model", ""},
      {"cc_unsat_cores", "small_ones", ""},
      {"mode", "consequence_elimination", ""},
      {"show_symbol_elimination", "on", ""},
      {"global_subsumption_avatar_assumptions", "from_current", ""},
      {"global_subsumption_avatar_assumptions", "full_model", ""},
      {"global_subsumption_avatar_assumptions", "off", ""},
      {"global_subsumption", "on", ""},
      {"superposition_from_variables", "off", ""},
      {"avatar", "off", ""},
      {"show_everything", "on", ""},
  };
  for (const Case& c : cases) {
    Shell::Options opt;
    opt.set(vstring(c.option), vstring(c.value));
    EXPECT_EQ(c.message, refusal(opt)) << c.option << " " << c.value;
    // Null in both outcomes: a refused setting never created an algorithm, and an accepted one was
    // deleted inside refusal().
    EXPECT_EQ(nullptr, SaturationAlgorithm::s_instance) << c.option << " " << c.value;
  }
  Shell::Options unset;
  EXPECT_EQ("", refusal(unset)) << "avatar is on by default";
  Shell::Options bfntOverFmb;
  bfntOverFmb.set(vstring("saturation_algorithm"), vstring("fmb"));
  bfntOverFmb.set(vstring("bfnt"), vstring("on"));
  Kernel::MainLoop* loop = Kernel::MainLoop::createFromOptions(*_prb, bfntOverFmb);
  EXPECT_NE(nullptr, dynamic_cast<Shell::BFNTMainLoop*>(loop)) << "bfnt chooses its loop whatever saturation_algorithm says";
  delete loop;
}

// Instance generation is a loop of its own, with no saturation algorithm
// inside unless it interleaves resolution; restart settings it cannot run
// with are refused as it is built.
TEST_F(SaturationAlgorithmCreationTest, InstanceGenerationIsItsOwnLoop)
{
  Shell::Options opt;
  opt.set(vstring("saturation_algorithm"), vstring("inst_gen"));
  std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(*_prb, opt));
  EXPECT_NE(nullptr, dynamic_cast<InstGen::IGAlgorithm*>(loop.get()));
  EXPECT_EQ(nullptr, SaturationAlgorithm::s_instance);
  // Ends this loop before the table below builds others over the same problem.
  loop.reset();

  // The rows sit on both sides of each bound: -1 is refused but 0 is accepted, and infinity is
  // refused but 1e30, huge yet finite, is accepted.
  struct Case {
    const char* option;
    const char* value;
    const char* message;
  } cases[] = {
      {"inst_gen_restart_period", "-1", "inst_gen_restart_period must not be negative"},
      {"inst_gen_restart_period_quotient", "inf", "inst_gen_restart_period_quotient must be a finite number"},
      {"inst_gen_restart_period", "0", ""},
      {"inst_gen_restart_period_quotient", "1e30", ""},
  };
  for (const Case& c : cases) {
    Shell::Options bad;
    bad.set(vstring("saturation_algorithm"), vstring("inst_gen"));
    bad.set(vstring(c.option), vstring(c.value));
    EXPECT_EQ(c.message, refusal(bad)) << c.option << " " << c.value;
  }
}

// The other loops never reach the saturation algorithm's own choice; if one
// does, it is not a user's error.
TEST_F(SaturationAlgorithmCreationTest, OtherLoopValuesAreNotSaturationVariants)
{
  for (const char* value : {"fmb", "inst_gen"}) {
    Shell::Options opt;
    opt.set(vstring("saturation_algorithm"), vstring(value));
    // The delete is reached only if a loop is wrongly returned, and then keeps it from leaking.
    EXPECT_THROW(delete SaturationAlgorithm::createFromOptions(*_prb, opt), Lib::NotImplementedException) << value;
  }
}

TEST_F(SaturationAlgorithmCreationTest, AnIndexManagerHandedInStaysTheCallers)
{
  Shell::Options opt;
  // Declared before the algorithm, so it also outlives it if the test ends early.
  Indexing::IndexManager manager(nullptr);
  std::unique_ptr<SaturationAlgorithm> alg(SaturationAlgorithm::createFromOptions(*_prb, opt, &manager));
  EXPECT_EQ(&manager, alg->getIndexManager());
  // The manager is a local object, so the algorithm must not delete it here; the index it holds
  // has to survive as well.
  alg.reset();
  EXPECT_TRUE(manager.contains(Indexing::GENERATING_LITERAL_INDEX));
}

} // namespace

namespace {

// avatar, on by default, gives the loop a splitter; off leaves it without.
TEST_F(SaturationAlgorithmCreationTest, AvatarGivesTheLoopASplitter)
{
  for (const char* value : {"on", "off"}) {
    Shell::Options opt;
    opt.set(vstring("avatar"), vstring(value));
    std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(*_prb, opt));
    auto* alg = dynamic_cast<SaturationAlgorithm*>(loop.get());
    // Stops the test here, as the next line dereferences the pointer.
    ASSERT_NE(nullptr, alg);
    EXPECT_EQ(std::string(value) == "on", alg->getSplitter() != nullptr) << value;
  }
}

// Only the input clauses give candidates: gi(3), which resolution derives,
// is none, while 3 of the input is.
TEST_F(SaturationAlgorithmCreationTest, InstantiationTakesCandidatesOfInputClausesOnly)
{
  // Resolving qi(3) with ~qi(X) | ri(gi(X)) binds X to 3 and gives ri(gi(3)), so the run meets the
  // integer term gi(3) in a derived clause only.
  std::unique_ptr<Kernel::Problem> prb(new Kernel::Problem(
      units("tff(tq, type, qi: $int > $o). tff(tp, type, ri: $int > $o). tff(tf, type, gi: $int > $int)."
            "tff(a, axiom, ![X: $int]: (~qi(X) | ri(gi(X)))). tff(b, axiom, qi(3)).")));
  Shell::Options opt;
  opt.set(vstring("instantiation"), vstring("on"));
  opt.set(vstring("avatar"), vstring("off"));
  // Added theory axioms could bring integer terms of their own into the candidates.
  opt.set(vstring("theory_axioms"), vstring("off"));
  // ri occurs only positively, so this removal could take away the clause that the derivation
  // needs.
  opt.set(vstring("unused_predicate_definition_removal"), vstring("off"));
  // Turns the typed formulas into clauses, which the loop works on; the options have to be set by
  // now because preprocessing reads them.
  Shell::Preprocess(opt).preprocess(*prb);
  std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(*prb, opt));
  auto* alg = dynamic_cast<SaturationAlgorithm*>(loop.get());
  ASSERT_NE(nullptr, alg);
  ASSERT_NE(nullptr, alg->getInstantiation());
  // The candidates are asked for after the run, when gi(3) has been derived and could have been
  // picked up by mistake.
  loop->run();
  std::vector<std::string> candidates;
  Lib::VirtualIterator<Kernel::Term*> it =
      alg->getInstantiation()->getCandidateTerms(nullptr, 0, Kernel::Sorts::SRT_INTEGER);
  while (it.hasNext()) {
    candidates.push_back(it.next()->toString().c_str());
  }
  // Compares the whole list, so a repeated 3 would fail as much as an extra gi(3).
  EXPECT_EQ(std::vector<std::string>{"3"}, candidates);

  // With default options the loop over the same preprocessed problem has no instantiation engine.
  Shell::Options off;
  std::unique_ptr<Kernel::MainLoop> plain(Kernel::MainLoop::createFromOptions(*prb, off));
  EXPECT_EQ(nullptr, dynamic_cast<SaturationAlgorithm*>(plain.get())->getInstantiation());
}

} // namespace
