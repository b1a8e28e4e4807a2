/*
 * Tries the layer checker on the project's own src tree, on small trees written to a temporary
 * folder, and on bare rule text. On the real tree each finding becomes a separate failure, while
 * modules that include each other are just printed. The fixture tests write their files first and
 * then run parsing, scanning and checking in one call against a shared rule text. The last tests
 * question the parsed rules without touching a file.
 */
#include "Architecture/LayerCheck.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

using namespace Architecture;
namespace fs = std::filesystem;

namespace {

const fs::path sourceRoot = fs::path(ZELMARN_SOURCE_DIR);

// A file that cannot be opened gives an empty string instead of an error, so a caller for whom
// that matters has to look first.
std::string readFile(const fs::path& p)
{
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Rules rulesOf(const std::string& text)
{
  std::istringstream in(text);
  return parseRules(in);
}

std::string edgeText(const Include& i) { return i.from + " -> " + i.to; }

// ---------------------------------------------------------------- the real tree

TEST(LayerCheck, SourceTreeFollowsTheLayers)
{
  ASSERT_TRUE(fs::exists(sourceRoot / "src" / "LAYERS"));
  Rules rules = rulesOf(readFile(sourceRoot / "src" / "LAYERS"));
  for (const std::string& e : rules.errors) {
    ADD_FAILURE() << "src/LAYERS " << e;
  }
  std::vector<Include> includes = scanIncludes(sourceRoot / "src");
  // A scan that found nothing would give no violations and no unplaced files, so some includes are
  // required before the result is judged.
  ASSERT_FALSE(includes.empty());
  Report r = check(rules, includes);
  for (const Include& i : r.violations) {
    ADD_FAILURE() << "src/" << i.from << ":" << i.line << " includes " << i.to << ", but layer "
                  << rules.layerOf(i.from) << " does not use layer " << rules.layerOf(i.to);
  }
  for (const Allowance& a : r.unusedAllowances) {
    ADD_FAILURE() << "src/LAYERS allows " << a.from << " -> " << a.to << ", which no file includes any more";
  }
  for (const std::string& f : r.unplaced) {
    ADD_FAILURE() << f << " is in no layer of src/LAYERS";
  }
  // Not a failure: modules that include each other, for whoever cuts next.
  for (const auto& [a, b] : mutualModules(includes)) {
    std::cout << "modules that include each other: " << a << ", " << b << "\n";
  }
}

// The README's Architecture section shows the layer lines of src/LAYERS, in
// the same order, so that the two cannot drift apart.
TEST(LayerCheck, ReadmeShowsTheLayerLines)
{
  // Trimming lets the README indent its copy; comments and allow lines do not match and drop out.
  // The pattern wants a space on both sides of '=', which is stricter than parseRules.
  auto layerLines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      std::string t = trim(line);
      if (std::regex_search(t, std::regex("^layer \\S+ = "))) {
        out.push_back(t);
      }
    }
    return out;
  };
  std::string readme = readFile(sourceRoot / "README.md");
  size_t start = readme.find("\n## Architecture\n");
  ASSERT_NE(std::string::npos, start) << "README.md has no Architecture section";
  // start is the newline before the heading, so searching from there would find the Architecture
  // heading itself again. A ### subsection does not end the section, because the search wants a
  // space after the second #.
  size_t end = readme.find("\n## ", start + 1);
  std::vector<std::string> shown = layerLines(readme.substr(start, end == std::string::npos ? end : end - start));
  std::vector<std::string> rules = layerLines(readFile(sourceRoot / "src" / "LAYERS"));
  ASSERT_FALSE(rules.empty());
  EXPECT_EQ(rules, shown);
}

// ---------------------------------------------------------------- the checker on a fixture tree

// A small tree under $TMPDIR (or /tmp), removed again at the end.
class FixtureTree : public ::testing::Test {
protected:
  void SetUp() override
  {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the six X in place, so it gets the string's own buffer and _root is taken
    // from pattern after the call. An empty TMPDIR counts as unset.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zelmarn-layers-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    _root = pattern;
  }
  void TearDown() override
  {
    std::error_code ec;
    fs::remove_all(_root, ec);
  }
  void write(const std::string& path, const std::string& text)
  {
    fs::create_directories((_root / path).parent_path());
    std::ofstream(_root / path) << text;
  }
  Report checkWith(const std::string& rules) { return check(rulesOf(rules), scanIncludes(_root)); }

  fs::path _root;
};

// Base ends in a bare 'uses', which parses as an empty list. High/Config.hpp is named outright,
// beats the folder High/ and so belongs to Base. The text ends with a newline, so a test can
// append allow lines to it.
const char* const fixtureRules = R"(
# three stacked layers, a configuration header below Low's folder and two
# peers on top
layer Base = Base/ High/Config.hpp ; uses
layer Low = Low/ ; uses Base
layer High = High/ ; uses Low
layer Left = Left/ ; uses High
layer Right = Right/ ; uses High
)";

TEST_F(FixtureTree, LegalIncludesPass)
{
  write("Base/Str.hpp", "#pragma once\n");
  write("High/Config.hpp", "#include \"Base/Str.hpp\"\n");
  write("Low/Term.hpp", "#include \"Base/Str.hpp\"\n#include \"High/Config.hpp\"\n#include <vector>\n");
  write("Low/Term.cpp", "#include \"Low/Term.hpp\"\n");
  write("High/Ui.cpp", "  #  include \"Low/Term.hpp\"\n#include \"Base/Str.hpp\"\n");
  write("Left/Run.cpp", "#include \"High/Ui.hpp\"\n#include \"Base/Str.hpp\"\n");
  write("High/Ui.hpp", "");
  Report r = checkWith(fixtureRules);
  // front() is evaluated only when the expectation fails, so it is not called on an empty vector.
  EXPECT_TRUE(r.violations.empty()) << edgeText(r.violations.front());
  EXPECT_TRUE(r.unplaced.empty());
  EXPECT_TRUE(r.allowedEdges.empty());
}

TEST_F(FixtureTree, ForbiddenIncludesFail)
{
  struct Case {
    const char* file;
    const char* include;
  } cases[] = {
      {"Low/Term.cpp", "High/Ui.hpp"},     // a planted upward include
      {"Base/Str.cpp", "Low/Term.hpp"},    // two layers up
      {"High/Config.hpp", "High/Ui.hpp"},  // a header placed below its folder stays there
      {"Left/Run.cpp", "Right/Other.hpp"}, // peers do not use each other
  };
  for (const Case& c : cases) {
    write("High/Ui.hpp", "");
    write("Low/Term.hpp", "");
    write("Right/Other.hpp", "");
    write(c.file, std::string("// one line first\n#include \"") + c.include + "\"\n");
    Report r = checkWith(fixtureRules);
    ASSERT_EQ(1u, r.violations.size()) << c.file;
    EXPECT_EQ(std::string(c.file) + " -> " + c.include, edgeText(r.violations[0]));
    EXPECT_EQ(2, r.violations[0].line);
    // Without an empty tree for the next case, the violation of this one would be found again and
    // the size would be 2.
    fs::remove_all(_root);
    fs::create_directories(_root);
  }
}

TEST_F(FixtureTree, AllowListLetsListedEdgesThroughAndReportsStaleOnes)
{
  write("High/Ui.hpp", "");
  write("Low/Term.cpp", "#include \"High/Ui.hpp\"\n");
  write("Low/Other.cpp", "#include \"High/Ui.hpp\"\n");
  Report r = checkWith(std::string(fixtureRules) +
                       "allow Low/Term.cpp -> High/Ui.hpp : a reason\n"
                       "allow Low/Gone.cpp -> High/Ui.hpp : no longer there\n");
  ASSERT_EQ(1u, r.allowedEdges.size());
  EXPECT_EQ("Low/Term.cpp -> High/Ui.hpp", edgeText(r.allowedEdges[0]));
  // the allowance is for one file, not for its layer
  ASSERT_EQ(1u, r.violations.size());
  EXPECT_EQ("Low/Other.cpp -> High/Ui.hpp", edgeText(r.violations[0]));
  ASSERT_EQ(1u, r.unusedAllowances.size());
  EXPECT_EQ("Low/Gone.cpp", r.unusedAllowances[0].from);
}

TEST_F(FixtureTree, FilesOutsideEveryLayerAreReported)
{
  // The including file is looked up first: Stray/Thing.cpp has no layer, so its target is not
  // examined. In the next file it is the target that has none, and it need not exist on disk to be
  // reported.
  write("Stray/Thing.cpp", "#include \"Low/Term.hpp\"\n");
  write("Low/Term.cpp", "#include \"Nowhere/Missing.hpp\"\n");
  Report r = checkWith(fixtureRules);
  EXPECT_EQ((std::vector<std::string>{"Nowhere/Missing.hpp", "Stray/Thing.cpp"}), r.unplaced);
  EXPECT_TRUE(r.violations.empty());
}

TEST_F(FixtureTree, ModulesThatIncludeEachOtherArePaired)
{
  write("Base/A.hpp", "");
  // Including its own header gives no edge. Base/A needs Base/B through this file and Base/B needs
  // Base/A through B.cpp, so they pair up although neither header includes the other. Base/C needs
  // Base/A in one direction only.
  write("Base/A.cpp", "#include \"Base/A.hpp\"\n#include \"Base/B.hpp\"\n");
  write("Base/B.hpp", "");
  write("Base/B.cpp", "#include \"Base/A.hpp\"\n");
  write("Base/C.cpp", "#include \"Base/A.hpp\"\n");
  std::vector<std::pair<std::string, std::string>> expected{{"Base/A", "Base/B"}};
  EXPECT_EQ(expected, mutualModules(scanIncludes(_root)));
}

// ---------------------------------------------------------------- the rules file

TEST(LayerRules, MalformedLinesAreErrors)
{
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"layer A Kernel/\n", "line 1: layer without '='"},
      {"layer A = Kernel/ ; needs B\n", "line 1: expected 'uses' after ';'"},
      {"layer = Kernel/\n", "line 1: layer needs a name and a path"},
      {"\nallow Kernel/A.cpp -> Shell/B.hpp\n", "line 2: allow needs 'FROM -> TO : reason'"},
      {"allow Kernel/A.cpp -> Shell/B.hpp :  \n", "line 1: allow needs 'FROM -> TO : reason'"},
      {"rule Kernel/ below Shell/\n", "line 1: neither a layer nor an allow line"},
      {"layer A = A/ ; uses Missing\n", "layer A uses unknown layer Missing"},
  };
  for (const Case& c : cases) {
    Rules r = rulesOf(c.text);
    // A rejected line is not stored, so it cannot cause a second error. Unknown layers are looked
    // for after the last line, which is why that message has no line number.
    ASSERT_EQ(1u, r.errors.size()) << c.text;
    EXPECT_EQ(c.error, r.errors[0]);
  }
}

TEST(LayerRules, ClosestPatternDecidesTheLayerAndUsesAreTransitive)
{
  Rules r = rulesOf("layer Base = Base/\n"
                    "layer Config = Shell/Options.hpp Shell/Lexer ; uses Base\n"
                    "layer Shell = Shell/ ; uses Config\n");
  ASSERT_TRUE(r.errors.empty());
  EXPECT_EQ("Config", r.layerOf("Shell/Options.hpp"));
  EXPECT_EQ("Shell", r.layerOf("Shell/Options.cpp"));
  EXPECT_EQ("Config", r.layerOf("Shell/Lexer.cpp"));
  // A module pattern is compared with the whole path before the extension, not as a prefix, so
  // Shell/Lexer does not take in LexerTables.
  EXPECT_EQ("Shell", r.layerOf("Shell/LexerTables.cpp"));
  EXPECT_EQ("", r.layerOf("Other/X.cpp"));
  EXPECT_TRUE(r.reaches("Shell", "Base"));
  EXPECT_TRUE(r.reaches("Config", "Config"));
  EXPECT_FALSE(r.reaches("Base", "Shell"));
}

} // namespace
