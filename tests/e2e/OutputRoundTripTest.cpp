// Every shared benchmark problem printed by the output mode reads back, and
// the printout of the printout holds the same units and declarations. The
// shared SMT-LIB scripts, and small problems with boolean terms where a
// reader takes a term (a Bool constant as an equality's side, a formula as
// an argument, branch or let part inside an equality), read back too.
//
// The text is not the same character for character: the reader keeps the
// operands of a junction in reading order and collects a clause's literals
// last first, the printer writes junction members last first, and a shared
// equality is oriented by the order its terms were created in; variables are
// numbered in the order they are met. So each line is compared as the
// multiset of its characters with variable numbers left out, which still
// catches a lost, added or garbled symbol, role, name or declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/SmtlibProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace outputroundtriptest {

using TestSupport::readFile;

std::vector<std::string> normalisedLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string kept;
    for (size_t i = 0; i < line.size(); i++) {
      kept += line[i];
      bool startsVariable = line[i] == 'X' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(line[i - 1])) ||
                                                           line[i - 1] == '_'));
      while (startsVariable && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
        i++;
      }
    }
    line = kept;
    std::sort(line.begin(), line.end());
    lines.push_back(line);
  }
  return lines;
}

bool isScript(const std::string& problem)
{
  return problem.size() > 5 && problem.compare(problem.size() - 5, 5, ".smt2") == 0;
}

// Each problem's shell line prints the problem, then prints the printout,
// and leaves each step's exit status and standard error beside the outputs.
std::string runLine(const std::string& root, const std::string& problem, const std::string& b)
{
  std::string z = "'" ZELMARN_BINARY_DIR "/zelmarn' --mode output ";
  return "TPTP='" + root + "' " + z + (isScript(problem) ? "--input_syntax smtlib2 '" : "'") + problem + "' > '" + b +
         "-1.p' 2> '" + b + "-1.err'; echo $? > '" + b + "-1.rc'; " + "TPTP='" + root + "' " + z + "'" + b +
         "-1.p' > '" + b + "-2.p' 2> '" + b + "-2.err'; echo $? > '" + b + "-2.rc'";
}

// What went wrong in one step, or the empty string.
std::string stepFailure(const std::string& base, int step)
{
  std::string prefix = base + "-" + std::to_string(step);
  std::string rc = readFile(prefix + ".rc");
  std::string err = readFile(prefix + ".err");
  if (rc != "0\n" || !err.empty()) {
    return "step " + std::to_string(step) + " exit " + rc + readFile(prefix + ".p") + err;
  }
  return "";
}

TEST(OutputRoundTrip, SharedProblemsReadBack)
{
  std::vector<std::string> problems = TestSupport::libraryProblems();
  if (problems.empty()) {
    GTEST_SKIP() << "no shared problems at " << TestSupport::libraryRoot();
  }
  std::string root = TestSupport::libraryRoot();
  auto line = [&](const std::string& problem, const std::string& base) { return runLine(root, problem, base); };
  auto check = [](const std::string&, const std::string& base) {
    std::string failure = stepFailure(base, 1);
    if (failure.empty()) {
      failure = stepFailure(base, 2);
    }
    if (failure.empty() && normalisedLines(readFile(base + "-1.p")) != normalisedLines(readFile(base + "-2.p"))) {
      failure = "the printout of the printout differs";
    }
    return failure;
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-roundtrip-", line, check)) {
    ADD_FAILURE() << f;
  }
}

struct Script {
  const char* name;
  const char* text;
};

const Script booleanTermScripts[] = {
    {"bool_constant_side.smt2", "(declare-fun a () Bool)(declare-fun b () Bool)(declare-fun c () Bool)\n"
                                "(assert (= a (ite c b (not b))))(check-sat)\n"},
    {"argument_in_equality.smt2", "(declare-fun f (Int Bool) Int)(declare-fun p (Int) Bool)(declare-fun x () Int)\n"
                                  "(assert (= x (f x (or (p x) (= x 1)))))(check-sat)\n"},
    {"ite_branch_in_equality.smt2", "(declare-fun f (Bool) Int)(declare-fun p (Int) Bool)(declare-fun x () Int)\n"
                                    "(assert (= x (f (ite (p x) (and (p 1) (p 2)) (p 3)))))(check-sat)\n"},
    {"let_in_equality.smt2", "(declare-fun a () Bool)(declare-fun p (Int) Bool)\n"
                             "(assert (= a (let ((b (or (p 1) (p 2)))) (and b (p 3)))))(check-sat)\n"},
    {"bool_argument.smt2", "(declare-fun g (Bool) Int)(declare-fun a () Bool)(declare-fun y () Int)\n"
                           "(assert (= y (g a)))(assert (distinct (g true) (g false)))(check-sat)\n"},
    {"boolean_terms.p", "tff(q_type, type, q: $o).\ntff(f_type, type, f: ($i * $o) > $i).\n"
                        "tff(a, axiom, ![X: $i]: (X = f(X, (q | X = X)))).\n"
                        "tff(b, axiom, q = $let(c: $o, c := (q & q), (c | q))).\n"},
};

// Let symbols come back renamed, so only the reading is checked here.
TEST(OutputRoundTrip, ScriptsAndBooleanTermsReadBack)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-roundtrip-scripts-");
  ASSERT_FALSE(folder.empty());
  std::vector<std::string> problems = TestSupport::smtlibProblems();
  for (const Script& s : booleanTermScripts) {
    std::ofstream(folder + "/" + s.name) << s.text;
    problems.push_back(folder + "/" + s.name);
  }
  std::string root = TestSupport::libraryRoot();
  auto line = [&](const std::string& problem, const std::string& base) { return runLine(root, problem, base); };
  auto check = [](const std::string&, const std::string& base) {
    std::string failure = stepFailure(base, 1);
    return failure.empty() ? stepFailure(base, 2) : failure;
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-roundtrip-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

} // namespace outputroundtriptest
