// The property printer: where the proof's input units lie among the units
// read, in eleven buckets, and whether the last unit read is used.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Unit.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

class ProofPropertyPrinterTest : public TestSupport::UnitFixture {};

// Both cases in one test: the printer takes the last number read at its
// first use in the process and keeps it.
TEST_F(ProofPropertyPrinterTest, BucketsOfTheInputUnitsUsed)
{
  setOption("proof", "property", "on");
  unsigned last = Unit::getLastNumber();
  unsigned lastParsing = Unit::_lastParsingNumber;
  Unit::resetNumberingForTesting(0, 0);
  std::vector<Clause*> read;
  for (unsigned i = 1; i <= 20; i++) {
    read.push_back(input({lit("p", true)}));
  }
  Unit::_lastParsingNumber = 20;
  Clause* usingFour = clause({}, GeneratingInferenceMany(InferenceRule::RESOLUTION,
                                                         UnitList::cons(read[0], UnitList::cons(read[1],
                                                         UnitList::cons(read[18], UnitList::singleton(read[19]))))));
  Clause* derived = clause({lit("q", true)}, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::INPUT));
  Clause* usingNone = clause({}, GeneratingInference1(InferenceRule::RESOLUTION, derived));
  std::ostringstream four, none;
  InferenceStore::instance()->outputProof(four, usingFour);
  InferenceStore::instance()->outputProof(none, usingNone);
  Unit::_lastParsingNumber = lastParsing;
  Unit::resetNumberingForTesting(last, 0);

  ASSERT_EQ(20u, read.back()->number());
  EXPECT_EQ("1 1 0 0 0 0 0 0 0 1 1 \nyes\n", four.str());
  EXPECT_EQ("0 0 0 0 0 0 0 0 0 0 0 \nno\n", none.str());
}

} // namespace
