// The LaTeX documents of latex_output compile: the proof after a refutation
// and the problem of the output, preprocess and clausify modes, on sample
// problems of the development library and on fixtures whose names hold
// every character LaTeX treats specially. pdflatex runs without shell
// escape and stops at the first error; a name that reached it unescaped
// would break a row, leave math mode or read a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

// The file member is a bare name that the test joins to its scratch folder, so the name's special
// characters also reach the command line and the paths; text is written to the file as it stands.
struct Fixture {
  const char* file;
  const char* text;
};

// Two layers of escaping apply: "\\\\input" here puts \\input in the file, which a TPTP quoted
// name reads as \input. Each fixture has a short refutation, which the proof count relies on; in
// the last one q(c) makes the $ite term at X = c equal to f(c).
const Fixture fixtures[] = {
    {"awk&ward_1%.p",
     "fof('name with blanks & more', axiom, 'p q&r'('f%1'(X), '{x}^~y\\\\z$w_1', 'a#b', '42abc')).\n"
     "fof(ax2, axiom, '\\\\input{secret.txt}'(c) | 'a long name with many blanks inside it to make the row long'(c, "
     "'another long constant with blanks inside it') | q_12(c) | 'x y z'(c)).\n"
     "fof(c1, conjecture, ?[X]: 'p q&r'('f%1'(X), '{x}^~y\\\\z$w_1', 'a#b', '42abc')).\n"},
    // clausify drops the tautology
    {"tautology.p", "cnf(t, axiom, p | ~p).\ncnf(u, axiom, q(a) | q(a)).\ncnf(v, negated_conjecture, ~q(a)).\n"},
    {"ite.p",
     "tff(a, axiom, ![X: $i]: p($ite(q(X), f(X), g(X)))).\n"
     "tff(b, axiom, q(c)).\n"
     "tff(d, conjecture, p(f(c)) | p('$x&y')).\n"},
};

const char* const libraryProblems[] = {
    "Generated/cnf/grp-inverse-involution.p", "Generated/tff/stack-pop-push.p",
    "Generated/tff/rat-third-less-half.p",    "Generated/tff/int-sum-chain-20-ok.p",
    "Problems/GEO/GEO081+1.p",                "Problems/MGT/MGT005+2.p",
    "Problems/KRS/KRS100+1.p",
};

// "proving" is a label of this test, not a value of --mode; the other three are passed on as they
// stand.
const char* const modes[] = {"proving", "output", "preprocess", "clausify"};

bool haveLaTeX()
{
  // kpsewhich prints a path only when it finds the style file, so an empty result counts as
  // missing.
  return std::system("command -v pdflatex >/dev/null 2>&1") == 0 &&
         std::system("test -n \"$(kpsewhich fullpage.sty 2>/dev/null)\"") == 0;
}

std::string shellQuoted(const std::string& s)
{
  // Nothing is special to the shell inside single quotes except the quote itself, which has to
  // close the string, add an escaped quote and reopen it: it's becomes 'it'\''s'.
  std::string res = "'";
  for (char c : s) {
    res += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return res + "'";
}

TEST(LaTeXCompile, DocumentsOfEveryModeCompile)
{
  if (!haveLaTeX()) {
    std::cout << "note: skipped, pdflatex or fullpage.sty is missing (scripts/setup installs texlive-latex-base "
                 "and texlive-latex-extra)\n";
    GTEST_SKIP();
  }
  namespace fs = std::filesystem;
  std::string inputs = TestSupport::makeScratchFolder("zelmarn-latex-inputs-");
  ASSERT_FALSE(inputs.empty());
  std::vector<std::string> problems;
  for (const Fixture& f : fixtures) {
    std::string path = inputs + "/" + f.file;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a run reads it.
    std::ofstream(path) << f.text;
    problems.push_back(path);
  }
  std::string root = TestSupport::libraryCopies();
  for (const char* p : libraryProblems) {
    problems.push_back(root + "/" + p);
  }

  // one job per problem and mode, "mode|problem"
  std::vector<std::string> jobs;
  for (const std::string& p : problems) {
    for (const char* m : modes) {
      jobs.push_back(std::string(m) + "|" + p);
    }
  }
  auto split = [](const std::string& job, std::string& mode, std::string& problem) {
    // The first bar is the separator because no mode contains one; a bar in the problem's path
    // would stay in the path.
    size_t bar = job.find('|');
    mode = job.substr(0, bar);
    problem = job.substr(bar + 1);
  };
  // Every file of a job is b plus a suffix, which is how check finds them again. The planted
  // secret.txt holds \LEAKED, an undefined command, so a document that did input it would stop
  // pdflatex with an error.
  auto line = [&](const std::string& job, const std::string& b) {
    std::string mode, problem;
    split(job, mode, problem);
    // pdflatex writes its results to the current folder and resolves relative inputs there, so it
    // runs in the folder of b, beside secret.txt, and gets the bare file name.
    std::string dir = fs::path(b).parent_path().string();
    std::string name = fs::path(b).filename().string();
    std::string modeArgs = mode == "proving" ? "-t 10" : "--mode " + mode;
    // a file the document must never read
    return "printf '\\\\LEAKED' > " + shellQuoted(dir + "/secret.txt") + "; TPTP=" + shellQuoted(root) + " '" +
           ZELMARN_BINARY_DIR "/zelmarn' " + modeArgs + " --latex_output " + shellQuoted(b + ".tex") + " " +
           shellQuoted(problem) + " > " + shellQuoted(b + ".out") + " 2>&1; echo $? > " + shellQuoted(b + ".rc") + "; if [ -f " +
           shellQuoted(b + ".tex") + " ]; then cd " + shellQuoted(dir) +
           " && pdflatex -interaction=nonstopmode -no-shell-escape -halt-on-error " + shellQuoted(name + ".tex") +
           " < /dev/null > " + shellQuoted(b + ".pdflatex") + " 2>&1; echo $? > " + shellQuoted(b + ".pdfrc") + "; fi";
  };
  // Counted as soon as a refutation is seen, before its document is checked, so a failed
  // compilation doesn't lower the number.
  unsigned proofs = 0;
  // An empty string means the job passed; other text becomes a test failure.
  auto check = [&](const std::string& job, const std::string& b) -> std::string {
    std::string mode, problem;
    split(job, mode, problem);
    std::string out = readFile(b + ".out");
    std::string rc = readFile(b + ".rc");
    bool refutation = out.find("Refutation found") != std::string::npos;
    if (mode == "proving") {
      // A proving run may end without a proof, for instance at its time limit, and its exit status
      // is not examined; it must just leave no document behind.
      if (!refutation) {
        return fs::exists(b + ".tex") ? "a LaTeX proof without a refutation" : "";
      }
      proofs++;
    } else if (rc != "0\n") {
      return mode + " ended with status " + rc + out;
    }
    if (!fs::exists(b + ".tex")) {
      return mode + " wrote no LaTeX file";
    }
    // The status was written by echo, hence the newline in the comparison.
    std::string pdfrc = readFile(b + ".pdfrc");
    if (pdfrc != "0\n" || !fs::exists(b + ".pdf")) {
      std::string log = readFile(b + ".pdflatex");
      // Keeps the last 3000 characters, where the error that halted the run stands: a log of 5000
      // starts at 2000, and a shorter one is kept whole, as the unsigned subtraction would wrap.
      return mode + ": pdflatex ended with status " + pdfrc + log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    }
    return "";
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(jobs, "zelmarn-latex-", line, check)) {
    ADD_FAILURE() << f;
  }
  // the fixtures are theorems the prover finds at once
  EXPECT_GE(proofs, 3u);
  fs::remove_all(inputs);
}

} // namespace
