/*
 * Checks the text that Options::output writes for the help, explain_option and show_options
 * settings, alone and combined. A test sets options by name on a local object, renders it to a
 * string through helpOf, and then compares the whole text or the positions of pieces in it.
 * Position 0 stands for "the output begins with this", and comparing two positions checks the
 * order of sections. The result of output is tested apart from its text, because helpOf drops it.
 */
#include "Shell/Options/Options.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

using namespace Shell;

namespace {

// One test compares this with the whole output and another searches for it in a longer one, so
// each space and line end counts.
const char* const USAGE = "=========== Usage ==========\n"
                          "Call zelmarn using\n"
                          "  zelmarn [options] [problem]\n"
                          "For example,\n"
                          "  zelmarn --mode casc --include ~/TPTP ~/TPTP/Problems/ALG/ALG150+1.p\n"
                          "=========== Hints ==========\n"
                          "=========== Options ==========\n"
                          "To see a list of all options use\n"
                          "  --show_options on\n"
                          "Options will only be displayed for the current mode (Zelmarn by default)\n"
                          " use --mode to change mode\n"
                          "=========== End ==========\n";

// Each call renders into a new stream, so a test can change an option on the same object and
// render again without old text in the result.
std::string helpOf(const Options& o)
{
  std::ostringstream s;
  o.output(s);
  return s.str();
}

// The star count is passed in because two equal sides cannot always fill 60 columns: Global gives
// 25+2+6+2+25 = 60, but Input gives 26+2+5+2+26 = 61.
std::string heading(const char* title, int stars)
{
  std::string side(stars, '*');
  return "\n" + std::string(60, '*') + "\n" + side + "  " + title + "  " + side + "\n" + std::string(60, '*') + "\n\n";
}

TEST(OptionsHelp, UsageText)
{
  Options o;
  o.set("help", "on");
  EXPECT_EQ(USAGE, helpOf(o));
}

TEST(OptionsHelp, TheoryAxiomsNoticeAloneGoesToStandardOutput)
{
  Options o;
  o.set("help", "on");
  o.set("print_theory_axioms", "on");
  // The capture has to start before the output is rendered, because the notice goes to the
  // process's standard output and not to the stream passed in.
  testing::internal::CaptureStdout();
  std::string onStream = helpOf(o);
  EXPECT_EQ("Sorry, not implemented yet!\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ("", onStream);
}

TEST(OptionsHelp, ExplainingOneOption)
{
  Options o;
  o.set("explain_option", "h");
  EXPECT_EQ(0u, helpOf(o).find("--help (-h)\n")) << "a short name explains its option";
  o.set("explain_option", "time_limit");
  std::string block = helpOf(o);
  EXPECT_EQ(0u, block.find("--time_limit (-t)\n"));
  // The default prints in deciseconds with a "d", so 60 seconds appear as 600d.
  EXPECT_TRUE(block.ends_with("\tdefault: 600d\n")) << block;
  o.set("explain_option", "age_weight_ratio");
  block = helpOf(o);
  // A ratio has two numbers, and each gets a default line of its own.
  EXPECT_NE(std::string::npos, block.find("\tdefault left: 1\n\tdefault right: 1\n"));
  o.set("explain_option", "bad_option");
  block = helpOf(o);
  EXPECT_NE(std::string::npos, block.find("\tdefault: soft\n\tvalues: hard,forced,off,soft\n"));
  o.set("explain_option", "sos");
  EXPECT_EQ(0u, helpOf(o).find("--sos (-sos)\n"));
}

TEST(OptionsHelp, UnknownNamesGetSuggestions)
{
  Options o;
  o.set("explain_option", "tme_limit");
  // A single suggestion stays on the line of "Maybe you meant"; several go below "one of:", as
  // tested further down.
  EXPECT_EQ("tme_limit not a known option\n\tMaybe you meant time_limit\n", helpOf(o));
  o.set("explain_option", "zzzzzzzzzzzzzzzz");
  EXPECT_EQ("zzzzzzzzzzzzzzzz not a known option\n", helpOf(o));
  o.set("explain_option", "max_passive");
  EXPECT_EQ(0u, helpOf(o).find("max_passive not a known option\n")) << "unregistered options cannot be explained";

  // the caller's exit status rests on whether the name was known
  std::ostringstream ignored;
  // explain_option still holds max_passive here, a name that cannot be explained, so the result is
  // false.
  EXPECT_FALSE(o.output(ignored));
  o.set("explain_option", "time_limit");
  EXPECT_TRUE(o.output(ignored));
  Options usage;
  usage.set("help", "on");
  EXPECT_TRUE(usage.output(ignored));

  // several: short names first, each list latest found first, one a line
  o.set("explain_option", "tt");
  Lib::Stack<vstring> shortOnes = o.getSimilarOptionNames("tt", true);
  Lib::Stack<vstring> longOnes = o.getSimilarOptionNames("tt", false);
  // The expected text is built from the suggestion lists themselves, so new options with similar
  // names do not break the test. It needs at least two names, since one alone is printed in the
  // other form.
  ASSERT_GE(shortOnes.size() + longOnes.size(), 2u);
  std::string expected = "tt not a known option\n\tMaybe you meant one of:";
  // Counting down inside the condition keeps the unsigned index from wrapping: size 3 visits 2, 1,
  // 0, and an empty list visits nothing.
  for (size_t i = shortOnes.size(); i-- > 0;) {
    expected += std::string("\n\t\t") + shortOnes[i].c_str();
  }
  for (size_t i = longOnes.size(); i-- > 0;) {
    expected += std::string("\n\t\t") + longOnes[i].c_str();
  }
  EXPECT_EQ(expected + "\n", helpOf(o));
}

// The description's lines "  -name,name: ..." name each mode once and no
// mode that is not among the values.
TEST(OptionsHelp, ModeDescriptionNamesExactlyTheModes)
{
  Options o;
  auto* mode = dynamic_cast<ChoiceOptionValue<Options::Mode>*>(o.findOptionByAnyName("mode"));
  // The cast gives null if mode is missing or has another value type, and the test must stop
  // before using it.
  ASSERT_NE(nullptr, mode);
  // A multiset keeps duplicates, so a mode described twice makes the final comparison fail; a set
  // would hide it.
  std::multiset<std::string> described;
  std::istringstream lines(mode->description.c_str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  -", 0) != 0) {
      continue;
    }
    // Names start at column 3 and end at the first ":" or " - ". In "  -a,b: text" the colon is at
    // 6, so 3 characters are taken, "a,b". A separator that is absent gives npos, and min then
    // picks the other one.
    std::string names = line.substr(3, std::min(line.find(':'), line.find(" - ")) - 3);
    std::istringstream split(names);
    for (std::string name; std::getline(split, name, ',');) {
      name.erase(0, name.find_first_not_of(' '));
      described.insert(name);
    }
  }
  std::multiset<std::string> values;
  for (unsigned i = 0; i < mode->choices.length(); i++) {
    values.insert(mode->choices[i].c_str());
  }
  EXPECT_EQ(values, described);
}

TEST(OptionsHelp, ExplanationThenUsageThenListing)
{
  Options o;
  o.set("explain_option", "encode");
  o.set("help", "on");
  o.set("show_options", "on");
  std::string all = helpOf(o);
  size_t explanation = all.find("--encode\n");
  size_t usage = all.find(USAGE);
  size_t listing = all.find(heading("Global", 25));
  EXPECT_EQ(0u, explanation);
  EXPECT_LT(explanation, usage);
  EXPECT_LT(usage, listing);
  // npos is the largest size_t, so a missing listing would pass the order check above; this line
  // catches that.
  EXPECT_NE(std::string::npos, listing);
}

TEST(OptionsHelp, Listing)
{
  Options o;
  o.set("show_options", "on");
  std::string plain = helpOf(o);
  // groups from tag 14 down, each heading framed to 60 or 61 characters
  const char* titles[] = {"Global", "Help", "Input", "Preprocessing", "Saturation", "LRS Specific", "Inferences",
                          "AVATAR", "Finite Model Building", "SAT Solving", "Instance Generation", "Output",
                          "Development", "Other"};
  const int stars[] = {25, 26, 26, 22, 23, 22, 23, 25, 18, 23, 19, 25, 23, 26};
  size_t last = 0;
  for (unsigned i = 0; i < sizeof(stars) / sizeof(stars[0]); i++) {
    size_t at = plain.find(heading(titles[i], stars[i]));
    if (at == std::string::npos) {
      continue; // a group whose options are all experimental
    }
    // Equality has to be allowed, because last starts at 0 and the Global heading is itself at 0.
    EXPECT_LE(last, at) << titles[i];
    last = at;
  }
  EXPECT_EQ(std::string::npos, plain.find("Unused"));
  EXPECT_EQ(0u, plain.find(heading("Global", 25)));
  // experimental options only with show_experimental_options
  EXPECT_EQ(std::string::npos, plain.find("--show_experimental_options\n"));
  EXPECT_NE(std::string::npos, plain.find("--time_limit (-t)\n"));
  EXPECT_EQ(std::string::npos, plain.find("--max_passive"));

  // inside a group, ascending byte order of long names
  size_t help = plain.find(heading("Help", 26));
  // The search starts at the Help heading, so that a match in an earlier group is not taken.
  size_t explain = plain.find("--explain_option", help);
  size_t showOptions = plain.find("--show_options\n", help);
  EXPECT_LT(explain, showOptions);

  Options e;
  e.set("show_experimental_options", "on");
  std::string experimental = helpOf(e);
  EXPECT_NE(std::string::npos, experimental.find("--show_experimental_options\n\t[experimental]\n"));
  EXPECT_NE(std::string::npos, experimental.find("--show_options_line_wrap\n\t[experimental]\n"));
  // On its own, show_experimental_options lists experimental options and leaves out ordinary ones;
  // together with show_options, below, both kinds appear.
  EXPECT_EQ(std::string::npos, experimental.find("--time_limit (-t)\n"));

  e.set("show_options", "on");
  std::string both = helpOf(e);
  EXPECT_NE(std::string::npos, both.find("--time_limit (-t)\n"));
  EXPECT_NE(std::string::npos, both.find("--show_experimental_options\n"));
  EXPECT_GT(both.size(), plain.size());
}

TEST(OptionsHelp, LineWrapOff)
{
  Options o;
  o.set("explain_option", "mode");
  EXPECT_NE(std::string::npos, helpOf(o).find(",grounding,\n\t        model_check,"));
  o.set("show_options_line_wrap", "off");
  std::string unwrapped = helpOf(o);
  EXPECT_NE(std::string::npos, unwrapped.find(",grounding,model_check,"));
  // A line end, a tab and eight spaces are what wrapping puts between values, so none may remain
  // once it is off.
  EXPECT_EQ(std::string::npos, unwrapped.find("\n\t        "));
}

} // namespace
