// E judges the flattening of every clause of a few clause-form problems
// (one below, the library's copied to the repository, and with the library
// there all its generated ones): each clause without its variable
// disequalities follows from the clause, and each flattened clause is
// equivalent to its source, given the definitions of the graph predicates
// (f'(X, Y) <=> f(X) = Y) and of equalish (X = Y). A step E refutes fails
// the test; steps E leaves open are listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/BFNT.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/UIHelper.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace Kernel;

// The clause as a closed fof formula.
std::string closed(Clause* c)
{
  std::set<unsigned> vars;
  Lib::VirtualIterator<unsigned> it = c->getVariableIterator();
  while (it.hasNext()) {
    vars.insert(it.next());
  }
  std::string body = c->length() ? std::string(c->literalsOnlyToString().c_str()) : "$false";
  if (vars.empty()) {
    return "(" + body + ")";
  }
  std::string prefix;
  for (unsigned v : vars) {
    prefix += (prefix.empty() ? "" : ",") + std::string("X") + std::to_string(v);
  }
  return "(! [" + prefix + "] : (" + body + "))";
}

std::string definitions(const Shell::BFNT& bfnt)
{
  std::string text = "fof(equalish_def, axiom, ! [X,Y] : (" +
                     std::string(Lib::env.signature->predicateName(bfnt.equalityPredicate()).c_str()) +
                     "(X,Y) <=> X = Y)).\n";
  Lib::Map<unsigned, unsigned>::Iterator entries(bfnt.functionPredicates());
  while (entries.hasNext()) {
    unsigned f, p;
    entries.next(f, p);
    unsigned arity = Lib::env.signature->functionArity(f);
    std::string args;
    for (unsigned i = 0; i < arity; i++) {
      args += (i ? "," : "") + std::string("X") + std::to_string(i);
    }
    std::string fname = Lib::env.signature->functionName(f).c_str();
    std::string pname = Lib::env.signature->predicateName(p).c_str();
    std::string app = arity ? fname + "(" + args + ")" : fname;
    text += "fof(graph_" + std::to_string(p) + ", axiom, ! [" + args + (arity ? "," : "") + "Y] : (" + pname + "(" +
            args + (arity ? "," : "") + "Y) <=> " + app + " = Y)).\n";
  }
  return text;
}

TEST(BfntFlattening, EveryStepHoldsForE)
{
  // E's runs on a machine of two cores, beside other work, may outlast
  // this process's own limit
  TestSupport::NoTimeLimit noLimit;
  if (std::system("command -v eprover >/dev/null 2>&1") != 0) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  std::string scratch = TestSupport::makeScratchFolder("bfnt-check-");
  struct Step {
    std::string what;
    std::string file;
  };
  std::vector<Step> steps;
  std::set<std::string> seen;
  TestSupport::LibraryAsTPTP tptp;
  // disequalities of two variables (chained through a shared variable, one
  // variable against itself) beside nested terms to flatten
  std::vector<std::string> files = {scratch + "/variable-disequalities.p"};
  std::ofstream(files[0]) << "cnf(chain, axiom, X != Y | Y != Z | p(X, f(Z))).\n"
                             "cnf(crossed, axiom, X != Y | Z != X | q(g(Y, Z), W) | W != Z).\n"
                             "cnf(itself, axiom, X != X | p(X, X)).\n"
                             "cnf(nested, axiom, X != Y | f(g(X, a)) = g(Y, f(b))).\n"
                             "cnf(goal, negated_conjecture, ~ p(a, f(a))).\n";
  std::set<std::string> names;
  std::vector<std::string> copies;
  for (const auto& e : std::filesystem::directory_iterator(TestSupport::libraryCopies() + "/Generated/cnf")) {
    copies.push_back(e.path().string());
    names.insert(e.path().filename().string());
  }
  std::sort(copies.begin(), copies.end());
  files.insert(files.end(), copies.begin(), copies.end());
  // the copied ones are not read again from the library
  for (const std::string& f : TestSupport::libraryProblems()) {
    if (f.find("/Generated/cnf/") != std::string::npos &&
        !names.count(std::filesystem::path(f).filename().string())) {
      files.push_back(f);
    }
  }
  size_t problems = 0;
  for (const std::string& f : files) {
    Lib::env.options->setInputFile(vstring(f.c_str()));
    Problem* prb = Shell::UIHelper::getInputProblem(*Lib::env.options);
    Shell::Preprocess(*Lib::env.options).preprocess(*prb);
    problems++;
    Shell::BFNT bfnt(nullptr);
    testing::internal::CaptureStdout();
    for (UnitList* u = prb->units(); u; u = u->tail()) {
      Clause* c = u->head()->asClause();
      Clause* resolved = Shell::BFNT::resolveNegativeVariableEqualities(c);
      Clause* flat = bfnt.apply(c);
      std::string problem;
      if (resolved != c) {
        problem = "fof(source, axiom, " + closed(c) + ").\nfof(goal, conjecture, " + closed(resolved) + ").\n";
        if (seen.insert(problem).second) {
          std::string file = scratch + "/step" + std::to_string(steps.size()) + ".p";
          std::ofstream(file) << problem;
          steps.push_back({"EqRes " + std::string(resolved->toString().c_str()), file});
        }
      }
      if (flat != resolved) {
        problem = definitions(bfnt) + "fof(goal, conjecture, " + closed(flat) + " <=> " + closed(resolved) + ").\n";
        if (seen.insert(problem).second) {
          std::string file = scratch + "/step" + std::to_string(steps.size()) + ".p";
          std::ofstream(file) << problem;
          steps.push_back({"Flat " + std::string(flat->toString().c_str()), file});
        }
      }
    }
    testing::internal::GetCapturedStdout();
  }
  ASSERT_GT(problems, 0u) << "no clause-form problems";
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Step& s : steps) {
    TestSupport::ProcessJob job;
    job.argv = {"eprover", "--auto", "-s", "--cpu-limit=10", s.file};
    job.outFile = s.file + ".out";
    job.errFile = "";
    job.cpuLimit = 12;
    job.wallLimit = 60;
    jobs.push_back(job);
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 8);
  size_t confirmed = 0;
  std::string open;
  for (size_t i = 0; i < steps.size(); i++) {
    TestSupport::Szs answer = TestSupport::szsAnswerOf(TestSupport::readFile(jobs[i].outFile));
    if (answer == TestSupport::Szs::Theorem) {
      confirmed++;
    } else if (answer == TestSupport::Szs::CounterSatisfiable) {
      ADD_FAILURE() << "E refutes " << steps[i].what << " (" << steps[i].file << ")";
    } else {
      open += "  " + steps[i].what + "\n";
    }
  }
  std::printf("BFNT steps on %zu problems: %zu checked, %zu confirmed\n%s", problems, steps.size(), confirmed,
              open.empty() ? "" : ("unconfirmed:\n" + open).c_str());
  if (!HasFailure()) {
    std::filesystem::remove_all(scratch);
  }
}

} // namespace
