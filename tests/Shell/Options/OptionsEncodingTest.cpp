/*
 * Checks the compact strategy text of Options, such as "dis+11_4:1_nm=3_300": saturation
 * algorithm, signed selection, age-weight ratio, name=value pairs joined by ":", and time limit.
 * Writing and reading are first tested apart, then bad texts and the decode option, and last a
 * round trip from one Options object to another. The fixture sends the environment's priority
 * output to a string stream, so that warnings can be compared as text, and turns user errors into
 * strings.
 */
#include "Shell/Options/Options.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"

using namespace Shell;

namespace {

class EncodedStrategies : public ::testing::Test {
protected:
  void SetUp() override { Lib::env.setPriorityOutput(&captured); }
  // The environment outlives the fixture, so its pointer to captured must be cleared before that
  // member is destroyed.
  void TearDown() override { Lib::env.setPriorityOutput(nullptr); }
  // Only user errors become text; another exception type passes through and fails the test. The
  // marker keeps "nothing thrown" apart from an empty message.
  std::string errorOf(const std::function<void()>& f)
  {
    try {
      f();
    } catch (Lib::UserErrorException& e) {
      return e.msg().c_str();
    }
    return "<no error>";
  }
  AbstractOptionValue* option(Options& o, const char* longName) { return o.lookup().findLong(longName); }

  Options opts;
  std::ostringstream captured;
};

TEST_F(EncodedStrategies, Writing)
{
  EXPECT_EQ("lrs+10_1_600", opts.generateEncodedOptions());

  opts.set("sa", "discount", false);
  opts.set("s", "1011", false);
  opts.set("awr", "4:1", false);
  opts.set("t", "30", false);
  opts.set("nm", "0", false);
  // A positive selection gains a plus sign, and 30 seconds are written as 300 deciseconds. The
  // ratio 4:1 stays whole, while a left side of 1 is dropped, so 1:5 below becomes 5.
  EXPECT_EQ("dis+1011_4:1_nm=0_300", opts.generateEncodedOptions());

  struct Case {
    const char* selection;
    const char* ratio;
    const char* start;
  };
  const Case cases[] = {{"0", "1:5", "dis+0_5_"}, {"-4", "5:4", "dis-4_5:4_"}, {"11", "1:1", "dis+11_1_"}};
  for (const Case& c : cases) {
    opts.set("s", c.selection, false);
    opts.set("awr", c.ratio, false);
    // Position 0 means the text starts this way. The tail is not compared, since nm and t still
    // hold their values from above.
    EXPECT_EQ(0u, opts.generateEncodedOptions().find(c.start)) << c.start;
  }
}

TEST_F(EncodedStrategies, OnlySetOptionsOffTheirDefaultsAreWritten)
{
  opts.set("naming", "8", true); // its default
  opts.setNormalize(true);         // not by name: not set
  opts.set("mode", "casc", true);  // never written
  opts.set("include", "/x", true);
  opts.set("ignore_missing", "warn", true);
  EXPECT_EQ("lrs+10_1_600", opts.generateEncodedOptions());
  opts.set("encode", "on", true);
  EXPECT_EQ("lrs+10_1_encode=on_600", opts.generateEncodedOptions());
  // by long name when there is no short one; several pairs joined by ":"
  opts.set("nm", "2", false);
  // The order of the pairs is not pinned here, so the test looks for pieces of the text.
  vstring text = opts.generateEncodedOptions();
  EXPECT_NE(vstring::npos, text.find("nm=2"));
  EXPECT_NE(vstring::npos, text.find(":"));
}

TEST_F(EncodedStrategies, Reading)
{
  opts.readFromEncodedOptions("dis+11_1_3600");
  EXPECT_EQ(Options::SaturationAlgorithm::DISCOUNT, opts.saturationAlgorithm());
  // The algorithm changes without being marked as set, unlike selection, ratio and time. The
  // writer puts it first in either case, as the untouched options above show.
  EXPECT_FALSE(option(opts, "saturation_algorithm")->isSet);
  EXPECT_EQ(11, opts.selection());
  EXPECT_TRUE(option(opts, "selection")->isSet);
  EXPECT_EQ("1:1", option(opts, "age_weight_ratio")->getStringOfActual());
  EXPECT_TRUE(option(opts, "age_weight_ratio")->isSet);
  EXPECT_EQ(3600, opts.timeLimit());
  EXPECT_TRUE(option(opts, "time_limit")->isSet);
  // Reading turns normalize on before it applies the pairs, which is why norm=off in the next text
  // can win.
  EXPECT_TRUE(opts.normalize());
  EXPECT_FALSE(option(opts, "normalize")->isSet);
  EXPECT_EQ("dis+11_1_3600", opts.testId());

  Options o;
  o.readFromEncodedOptions("lrs-1011_7_av=off:irw=on:nwc=1.5:sos=all:norm=off_300");
  EXPECT_EQ(Options::SaturationAlgorithm::LRS, o.saturationAlgorithm());
  EXPECT_EQ(-1011, o.selection());
  EXPECT_EQ("1:7", option(o, "age_weight_ratio")->getStringOfActual());
  EXPECT_FALSE(o.avatar());
  EXPECT_TRUE(option(o, "avatar")->isSet);
  // The coefficient is kept as an integer numerator: 1.5 times 100 is 150.
  EXPECT_EQ(150, o.nongoalWeightCoefficientNumerator());
  EXPECT_EQ(Options::Sos::ALL, o.sos());
  EXPECT_FALSE(o.normalize()) << "a later norm=off switches it off again";
  EXPECT_EQ(300, o.timeLimit());

  struct Time {
    const char* text;
    int deciseconds;
    int selection;
  };
  // A bare number is taken as deciseconds, so 5 stays 5, whereas t=5 by name gives 50. In the last
  // row 5 is no selection, and the default 10 remains.
  const Time times[] = {{"ott+1_1_60s", 60, 1}, {"ott+1_1_6m", 360, 1}, {"fmb-0_1_5", 5, 0}, {"ins+5_2:3_7", 7, 10}};
  for (const Time& t : times) {
    Options fresh;
    fresh.readFromEncodedOptions(t.text);
    EXPECT_EQ(t.deciseconds, fresh.timeLimit()) << t.text;
    EXPECT_EQ(t.selection, fresh.selection()) << t.text << ": a selection that is none is passed over";
  }
}

TEST_F(EncodedStrategies, BadStrategies)
{
  // In turn: unknown algorithm, nothing after the algorithm, no sign, empty ratio, a missing
  // field, empty text, and text shorter than an algorithm name.
  for (const char* bad : {"xyz+11_1_60", "dis", "dis11_1_60", "dis+11__60", "dis+11_60", "", "di"}) {
    Options fresh;
    EXPECT_EQ(std::string("bad test id ") + bad, errorOf([&] { fresh.readFromEncodedOptions(bad); })) << bad;
  }
  Options fresh;
  EXPECT_EQ("wrong value for time limit: 6x", errorOf([&] { fresh.readFromEncodedOptions("dis+11_1_6x"); }));
  EXPECT_EQ("option zz not known", errorOf([&] { fresh.readFromEncodedOptions("dis+11_1_zz=1_60"); }));
  fresh.set("ignore_missing", "warn", true);
  // With warn, the unknown pair is skipped and the pair after it still takes effect.
  fresh.readFromEncodedOptions("dis+11_1_zz=1:nm=4_60");
  EXPECT_EQ("% WARNING: option zz not known.\n", captured.str());
  EXPECT_EQ(4, fresh.naming());
}

TEST_F(EncodedStrategies, DecodeAppliesAtOnceAndKeepsNoText)
{
  opts.set("naming", "2", true);
  opts.set("decode", "dis+11_4:1_nm=3:sos=on_300", true);
  EXPECT_EQ(3, opts.naming());
  EXPECT_EQ(Options::Sos::ON, opts.sos());
  EXPECT_EQ("", opts.decode());
  EXPECT_TRUE(option(opts, "decode")->isDefault());
  EXPECT_EQ("", option(opts, "decode")->getStringOfActual());
  opts.set("naming", "5", true);
  EXPECT_EQ(5, opts.naming()) << "options after decode override it";
}

// What the writer writes, the reader reads back to the same values.
TEST_F(EncodedStrategies, WriterAndReaderFit)
{
  opts.readOptionsString("sa=otter:s=-32:awr=3:t=12.5:nm=0:sos=theory:av=off:nwc=2.5:bd=preordered:"
                         "sp=reverse_arity:include=/x",
                         true);
  vstring text = opts.generateEncodedOptions();
  Options back;
  back.readFromEncodedOptions(text);
  EXPECT_EQ(text, back.testId());
  Options::LookupWrapper::Iterator it = opts.lookup().allOptions();
  while (it.hasNext()) {
    AbstractOptionValue* o = it.next();
    // These may differ by design: reading stores the text in test_id and turns normalize on, and
    // include is never written.
    if (o->longName == "test_id" || o->longName == "normalize" || o->longName == "include" ||
        o->longName == "decode") {
      continue;
    }
    EXPECT_EQ(o->getStringOfActual(), back.lookup().findLong(o->longName)->getStringOfActual()) << o->longName;
  }
  // Writing once more gives the same text, so the first writing left opts as it was.
  EXPECT_EQ(opts.generateEncodedOptions(), text);
}

} // namespace
