// What --mode output prints of a problem reads back: every TPTP problem
// and SMT-LIB script of the shared library, and small ones with boolean
// terms where a reader takes a term (a Bool constant as an equality's
// side, a formula as an argument, branch or let body inside an equality),
// printed once, are read again without error, and the second printing
// reads as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/SmtlibProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace outputreadsbacktest {

using TestSupport::readFile;

struct Script {
  const char* name;
  const char* text;
};

const Script smallScripts[] = {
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

TEST(OutputReadsBack, LibraryAndBooleanTerms)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-readback-");
  ASSERT_FALSE(folder.empty());
  std::vector<std::string> problems = TestSupport::libraryProblems();
  for (const std::string& s : TestSupport::smtlibProblems()) {
    problems.push_back(s);
  }
  for (const Script& s : smallScripts) {
    std::ofstream(folder + "/" + s.name) << s.text;
    problems.push_back(folder + "/" + s.name);
  }
  TestSupport::LibraryAsTPTP library;
  auto line = [](const std::string& p, const std::string& b) {
    std::string syntax = p.size() > 5 && p.compare(p.size() - 5, 5, ".smt2") == 0 ? "--input_syntax smtlib2 " : "";
    std::string print = "'" ZELMARN_BINARY_DIR "/zelmarn' --mode output ";
    return "timeout 60 " + print + syntax + "'" + p + "' > '" + b + ".p' 2>&1; echo $? > '" + b +
           ".rc'; timeout 60 " + print + "'" + b + ".p' > '" + b + ".again' 2>&1; echo $? >> '" + b +
           ".rc'; timeout 60 " + print + "'" + b + ".again' > /dev/null 2> '" + b + ".err'; echo $? >> '" + b + ".rc'";
  };
  auto check = [](const std::string&, const std::string& b) -> std::string {
    std::string rc = readFile(b + ".rc");
    if (rc == "0\n0\n0\n") {
      return "";
    }
    return "exit statuses " + rc + "first printing:\n" + readFile(b + ".p").substr(0, 400) + "\nread back:\n" +
           readFile(b + ".again").substr(0, 400) + readFile(b + ".err").substr(0, 400);
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-readback-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

} // namespace outputreadsbacktest
