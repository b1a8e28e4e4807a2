// The size search of saturation_algorithm fmb on problems whose smallest
// model is known: the first assignment that the solver satisfies must show
// that size, under both enumeration strategies and with symmetry breaking
// on and off; problems without a finite model must never be answered
// Satisfiable, and those with one never refuted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestSize.hpp"

namespace {

struct Outcome {
  std::string lastTrying; // the sizes of the last TRYING line, "" when none
  std::string status;     // the SZS status word, "" when none
};

Outcome run(const std::string& problem, const std::string& options, unsigned seconds = 5)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-sizes-");
  std::string out = folder + "/out";
  std::string cmd = "'" ZELMARN_BINARY_DIR "/zelmarn' --saturation_algorithm fmb --statistics none -t " +
                    std::to_string(seconds) + " " + options +
                    " '" + problem + "' > '" + out + "' 2>/dev/null";
  (void)std::system(cmd.c_str());
  Outcome o;
  std::istringstream lines(TestSupport::readFile(out));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("TRYING ", 0) == 0) {
      o.lastTrying = line.substr(7);
    } else if (line.rfind("% SZS status ", 0) == 0) {
      std::istringstream words(line.substr(13));
      words >> o.status;
    }
  }
  std::filesystem::remove_all(folder);
  return o;
}

std::string writeProblem(const std::string& folder, const std::string& name, const std::string& text)
{
  std::string path = folder + "/" + name + ".p";
  std::ofstream(path) << text;
  return path;
}

const std::vector<std::string> settings = {
    "--fmb_enumeration_strategy sbeam --fmb_symmetry_ratio 1",
    "--fmb_enumeration_strategy sbeam --fmb_symmetry_ratio 0",
    "--fmb_enumeration_strategy contour --fmb_symmetry_ratio 1",
    "--fmb_enumeration_strategy contour --fmb_symmetry_ratio 0",
};

TEST(FmbDomainSizes, TheFirstModelHasTheKnownSmallestSize)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-problems-");
  ASSERT_FALSE(folder.empty());
  struct Case {
    std::string name;
    std::string text;
    std::string sizes;
  } cases[] = {
      {"three_distinct", "cnf(a, axiom, a != b). cnf(b, axiom, a != c). cnf(c, axiom, b != c).\n"
                         "cnf(d, axiom, f(a) = b). cnf(e, axiom, f(X) != X).",
       "[3]"},
      {"four_distinct",
       "cnf(a, axiom, a != b). cnf(b, axiom, a != c). cnf(c, axiom, b != c). cnf(d, axiom, a != d).\n"
       "cnf(e, axiom, b != d). cnf(f, axiom, c != d). cnf(g, axiom, f(X) != X).",
       "[4]"},
      {"exactly_two", "cnf(a, axiom, X = a | X = b). cnf(b, axiom, a != b).", "[2]"},
      {"two_sorted", "tff(s, type, s: $tType). tff(c, type, c: s). tff(d, type, d: s). tff(e, type, e: $i).\n"
                     "tff(a, axiom, c != d). tff(b, axiom, ! [X: $i] : X = e).",
       // distinct sorts are numbered as the symbols first show them: s by c
       "[2,1]"},
  };
  for (const Case& c : cases) {
    std::string path = writeProblem(folder, c.name, c.text);
    for (const std::string& s : settings) {
      Outcome o = run(path, s);
      EXPECT_EQ("Satisfiable", o.status) << c.name << " " << s;
      EXPECT_EQ(c.sizes, o.lastTrying) << c.name << " " << s;
    }
  }
  std::filesystem::remove_all(folder);
}

// Two sorts linked by an injective function, two different constants in
// its domain and three in its range: the smallest model is 2 by 3 however
// the sorts are adjusted and whether or not sort bounds are sought. Under
// expand each sort is split in two parts.
TEST(FmbDomainSizes, MultiSortedSizesAreMinimalUnderEverySortAdjustment)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-problems-");
  ASSERT_FALSE(folder.empty());
  std::string path = writeProblem(
      folder, "injective",
      "tff(s, type, s: $tType). tff(t, type, t: $tType).\n"
      "tff(f, type, f: s > t). tff(a, type, a: s). tff(b, type, b: s).\n"
      "tff(c, type, c: t). tff(d, type, d: t). tff(e, type, e: t).\n"
      "tff(inj, axiom, ! [X: s, Y: s] : (f(X) = f(Y) => X = Y)).\n"
      "tff(d1, axiom, a != b). tff(d2, axiom, c != d). tff(d3, axiom, c != e). tff(d4, axiom, d != e).");
  struct Case {
    std::string options;
    std::string sizes; // t is seen first, as f's result
  } cases[] = {
      {"--fmb_adjust_sorts off", "[3,2]"},
      {"--fmb_adjust_sorts group", "[3,2]"},
      {"--fmb_adjust_sorts expand", "[3,2,2,3]"},
  };
  for (const Case& c : cases) {
    for (const char* bounds : {" --fmb_detect_sort_bounds off", " --fmb_detect_sort_bounds on"}) {
      for (const char* strategy : {" --fmb_enumeration_strategy sbeam", " --fmb_enumeration_strategy contour"}) {
        // the option constraints forbid expand with contour
        if (c.options.find("expand") != std::string::npos && std::string(strategy).find("contour") != std::string::npos) {
          continue;
        }
        std::string options = c.options + bounds + strategy;
        Outcome o = run(path, options);
        EXPECT_EQ("Satisfiable", o.status) << options;
        EXPECT_EQ(c.sizes, o.lastTrying) << options;
      }
    }
  }
  std::filesystem::remove_all(folder);
}

// With the start above the only model's size the default strategy never
// looks below it, so it may not claim that no model exists; contour still
// covers the smaller sizes.
TEST(FmbDomainSizes, AStartAboveTheOnlyModelIsNeverARefutation)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-problems-");
  std::string path = writeProblem(folder, "exactly_two", "cnf(a, axiom, X = a | X = b). cnf(b, axiom, a != b).");
  for (const std::string& s : settings) {
    Outcome o = run(path, s + " --fmb_start_size 3");
    EXPECT_NE("Unsatisfiable", o.status) << s;
    if (s.find("contour") != std::string::npos) {
      EXPECT_EQ("Satisfiable", o.status) << s;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(FmbDomainSizes, AnInjectionThatMissesAnElementHasNoFiniteModel)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-problems-");
  std::string path =
      writeProblem(folder, "injection", "cnf(a, axiom, f(X) != f(Y) | X = Y). cnf(b, axiom, f(X) != c).");
  for (const std::string& s : settings) {
    Outcome o = run(path, s, 1);
    EXPECT_NE("Satisfiable", o.status) << s;
  }
  std::filesystem::remove_all(folder);
}

// Two typed theorems: the builder may refute them or give up, never claim a
// countermodel; their axioms alone have a model under every adjustment.
TEST(FmbDomainSizes, MultiSortedTheoremsAndTheirAxioms)
{
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TestSupport::libraryRoot()) / "Generated" / "tff";
  if (!fs::is_directory(dir)) {
    GTEST_SKIP() << "no problem library at " << dir;
  }
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-problems-");
  ASSERT_FALSE(folder.empty());
  const char* adjustments[] = {"off", "group", "expand", "predicate"};
  for (const char* name : {"sorted-order-trans", "stack-pop-push"}) {
    std::string text = TestSupport::readFile((dir / (std::string(name) + ".p")).string());
    std::istringstream lines(text);
    std::string axioms;
    for (std::string line; std::getline(lines, line);) {
      if (line.find(",conjecture,") == std::string::npos) {
        axioms += line + "\n";
      }
    }
    std::string whole = writeProblem(folder, name, text);
    std::string alone = writeProblem(folder, std::string(name) + "-axioms", axioms);
    for (const char* adjust : adjustments) {
      std::string options = std::string("--fmb_adjust_sorts ") + adjust;
      Outcome o = run(whole, options, 2);
      EXPECT_TRUE(o.status == "Theorem" || o.status == "" || o.status == "GaveUp" || o.status == "Timeout")
          << name << " " << options << ": " << o.status;
      EXPECT_EQ("Satisfiable", run(alone, options).status) << name << " axioms " << options;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(FmbDomainSizes, GeneratedProblemsMatchTheirHeaderStatus)
{
  TestSupport::NoTimeLimit noLimit;
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TestSupport::libraryRoot()) / "Generated" / "cnf";
  if (!fs::is_directory(dir)) {
    GTEST_SKIP() << "no problem library at " << dir;
  }
  // colour-wheel6-k3 without symmetry clauses takes about 12 s: the
  // sanitizer build leaves it out, with two pigeonhole problems of three
  bool full = TestSupport::fullTestSize();
  std::vector<std::string> names = {"colour-clique4-k3", "colour-clique4-k4", "colour-cycle7-k2"};
  if (full) {
    names.push_back("colour-wheel6-k3");
  }
  std::vector<std::string> pigeonholes;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string stem = entry.path().stem().string();
    if (stem.rfind("php-", 0) == 0) {
      pigeonholes.push_back(stem);
    }
  }
  std::sort(pigeonholes.begin(), pigeonholes.end());
  for (size_t i = 0; i < pigeonholes.size(); i++) {
    if (full || i % 3 == 0) {
      names.push_back(pigeonholes[i]);
    }
  }
  for (const std::string& name : names) {
    std::string path = (dir / (name + ".p")).string();
    std::string text = TestSupport::readFile(path);
    std::string header = text.substr(text.find("% Status"), 40);
    std::string known = header.find("Unsatisfiable") != std::string::npos ? "Unsatisfiable" : "Satisfiable";
    for (const std::string& s : settings) {
      Outcome o = run(path, s, 60);
      EXPECT_EQ(known, o.status) << name << " " << s;
      if (name == "colour-clique4-k4") {
        EXPECT_EQ("[4]", o.lastTrying) << "four colours, all distinct: " << s;
      }
    }
  }
}

} // namespace
