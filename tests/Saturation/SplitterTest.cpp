#include "Saturation/Splitter.hpp"

#include <gtest/gtest.h>

#include "Kernel/SplitNames.hpp"
#include "Runtime/SharedSet.hpp"

using Kernel::SplitNames;
using Saturation::Splitter;

namespace {

// The clause printer names split levels in Kernel without the SAT layer; the
// splitter's literals must read the same.
TEST(Splitter, LevelsAndSatLiteralsAgree)
{
  struct Case {
    unsigned level;
    const char* text;
  } cases[] = {{0, "1"}, {1, "~1"}, {2, "2"}, {3, "~2"}, {19, "~10"}, {200, "101"}};
  for (const Case& c : cases) {
    SAT::SATLiteral lit = Splitter::getLiteralFromName(c.level);
    EXPECT_EQ(c.text, lit.toString()) << c.level;
    EXPECT_EQ(c.level, Splitter::getNameFromLiteral(lit));
    EXPECT_EQ(c.text, SplitNames::splitsToString(Lib::SharedSet<unsigned>::getFromArray(&c.level, 1))) << c.level;
  }
}

} // namespace
