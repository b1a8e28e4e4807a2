#include "Shell/Options/Options.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Runtime/Environment.hpp"
#include "Runtime/Random.hpp"

using namespace Shell;

namespace {

// The draws read random_strategy and the random-list conditions from the
// process-wide options, so the object under test stands in for them. The
// cases reseed the process's generator, whose seed later Options take as
// their random_seed default; it is given back.
class RandomStrategies : public ::testing::Test {
protected:
  void SetUp() override
  {
    _saved = Lib::env.options;
    _savedSeed = Lib::Random::seed();
    Lib::env.options = &opts;
  }
  void TearDown() override
  {
    Lib::env.options = _saved;
    Lib::Random::setSeed(_savedSeed);
  }
  AbstractOptionValue* option(const char* name) { return opts.lookup().findLong(name); }
  Options opts;

private:
  Options* _saved;
  int _savedSeed;
};

TEST_F(RandomStrategies, OffDrawsNothing)
{
  Lib::Random::setSeed(77);
  vstring before = opts.generateEncodedOptions();
  testing::internal::CaptureStdout();
  opts.randomizeStrategy(nullptr);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_EQ(before, opts.generateEncodedOptions());
  EXPECT_EQ(77, Lib::Random::seed());
}

TEST_F(RandomStrategies, FirstPassDrawsTheOptionsThatDoNotDependOnTheProblem)
{
  opts.set("random_strategy", "on");
  opts.set("naming", "5"); // the user's own setting stays
  Lib::Random::setSeed(77);
  testing::internal::CaptureStdout();
  opts.randomizeStrategy(nullptr);
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::string::npos, printed.find("Random strategy: ")) << "only the pass with the problem prints";
  EXPECT_EQ(77, Lib::Random::seed()) << "the seed is given back";
  EXPECT_EQ(5, opts.naming());
  EXPECT_EQ(Options::BadOption::SOFT, opts.badOption()) << "bad_option is given back";

  // tied to the problem (and drawn only from their plain lists): left for
  // the second pass
  EXPECT_FALSE(option("general_splitting")->isSet);
  EXPECT_FALSE(option("literal_comparison_mode")->isSet);

  unsigned drawn = 0;
  Options::LookupWrapper::Iterator it = opts.lookup().allOptions();
  while (it.hasNext()) {
    drawn += it.next()->isSet ? 1 : 0;
  }
  EXPECT_GT(drawn, 2u);
}

TEST_F(RandomStrategies, NoCheckDrawsEveryPlainListAtOnce)
{
  opts.set("random_strategy", "nocheck");
  opts.randomizeStrategy(nullptr);
  Options::LookupWrapper::Iterator it = opts.lookup().allOptions();
  while (it.hasNext()) {
    AbstractOptionValue* o = it.next();
    bool plainList = false;
    for (const AbstractOptionValue::RandomChoice& rc : o->randomChoices) {
      if (!rc.condition) {
        plainList = rc.values->size() > 0;
        break;
      }
    }
    if (plainList) {
      EXPECT_TRUE(o->isSet) << o->longName;
    }
  }
  EXPECT_TRUE(option("general_splitting")->isSet);
}

TEST_F(RandomStrategies, SameSecondSameStrategy)
{
  for (int attempt = 0; attempt < 3; attempt++) {
    time_t start = std::time(nullptr);
    Options a;
    Options b;
    a.set("random_strategy", "on");
    b.set("random_strategy", "on");
    Lib::env.options = &a;
    a.randomizeStrategy(nullptr);
    Lib::env.options = &b;
    b.randomizeStrategy(nullptr);
    Lib::env.options = &opts;
    if (std::time(nullptr) != start) {
      continue; // the clock's second turned between the two draws
    }
    EXPECT_EQ(a.generateEncodedOptions(), b.generateEncodedOptions());
    return;
  }
}

} // namespace
