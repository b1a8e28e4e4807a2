/*
 * Tests which SAT solver a grounding index creates for an option value, and how the index manager
 * shares one such index between requests. The first test builds indexes directly from options; the
 * second goes through a saturation algorithm's manager and its simplifying container.
 */
#include "Indexing/GroundingIndex.hpp"

#include <gtest/gtest.h>

#include <typeinfo>

#include "Indexing/IndexManager.hpp"
#include "Kernel/Grounder.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using Indexing::GroundingIndex;
using Indexing::IndexManager;

namespace {

class GroundingIndexTest : public TestSupport::GeneratingRuleFixture {};

TEST_F(GroundingIndexTest, SolverFollowsSatSolverOption)
{
  struct Case {
    const char* value; // nullptr for the default
    const std::type_info& solver;
  };
  const Case cases[] = {
      {nullptr, typeid(SAT::MinisatInterfacing)},
      {"minisat", typeid(SAT::MinisatInterfacing)},
      {"zelmarn", typeid(SAT::TWLSolver)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "default");
    Shell::Options opts;
    // A null value leaves the options untouched, so the default itself is tested.
    if (c.value) {
      opts.set(vstring("sat_solver"), vstring(c.value));
    }
    GroundingIndex index(opts);
    // Binding the object to a reference first gives typeid a plain operand, and it then reports
    // the dynamic type.
    const auto& solver = *index.getSolver();
    EXPECT_TRUE(typeid(solver) == c.solver);
    EXPECT_NE(nullptr, index.getGrounder());
  }
}

// The manager's type 15 is one grounding index for all who ask, and the
// simplifying container's events put nothing into its solver.
TEST_F(GroundingIndexTest, ManagerSharesOneIndexAndIgnoresContainerEvents)
{
  TestSupport::TestSaturationAlgorithm alg;
  IndexManager& m = *alg.getIndexManager();
  auto* first = dynamic_cast<GroundingIndex*>(m.request(Indexing::GROUNDING_INDEX));
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, m.request(Indexing::GROUNDING_INDEX));
  Kernel::Clause* c = cls("p(a) | q(X)", 0);
  alg.simplifying.add(c);
  alg.simplifying.remove(c);
  // the first variable of an untouched solver
  EXPECT_EQ(1u, first->getSolver()->newVar());
  // Both requests above took a reference, so the index goes only with the second release.
  m.release(Indexing::GROUNDING_INDEX);
  m.release(Indexing::GROUNDING_INDEX);
  EXPECT_FALSE(m.contains(Indexing::GROUNDING_INDEX));
}

} // namespace
