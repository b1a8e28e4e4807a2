// Colour unblocking never turns a run into a wrong answer: every library
// problem with a conjecture, its axioms' symbols coloured left and the
// conjecture's own symbols right by directives put before it, is run with
// color_unblocking on, and no answer may contradict the header's status.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/TPTP.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TestSize.hpp"

namespace {

using namespace Kernel;
using TestSupport::readFile;

// Works in two stages: problems are parsed in this process only to learn their symbols, then a
// separate zelmarn process runs each chosen problem as text with the directives in front. The
// symbols of a problem go from its units through two sets, one for the conjecture and one for the
// rest, into directive lines. The test keeps the prefixed texts by problem path; one lambda writes
// them out and builds the command, the other reads the output back and compares it with the status
// in the unprefixed file.
class ColourUnblockingStatus : public TestSupport::FreshSignature {};

// "predicate p 1" or "function f 2" for each symbol of the unit.
void collectSymbols(Unit* u, std::set<std::string>& out)
{
  Lib::Stack<Literal*> atoms;
  u->collectAtoms(atoms);
  // Names go unquoted into a directive and are split at blanks on the way, so a symbol whose whole
  // name is not a plain lower-case word stays uncoloured.
  std::regex plain("[a-z][A-Za-z0-9_]*");
  for (Literal* lit : atoms) {
    Signature::Symbol* p = Lib::env.signature->getPredicate(lit->functor());
    if (lit->functor() != 0 && !p->interpreted() && std::regex_match(p->name().c_str(), plain)) {
      // Kind and arity are part of the entry, so p/1 and p/2 stay apart, while repeated
      // occurrences collapse in the set.
      out.insert("predicate " + std::string(p->name().c_str()) + " " + std::to_string(p->arity()));
    }
    NonVariableIterator it(lit);
    while (it.hasNext()) {
      Term* t = it.next().term();
      // Has to precede the lookup below, which takes the functor as a function number.
      if (t->isSpecial()) {
        continue;
      }
      Signature::Symbol* f = Lib::env.signature->getFunction(t->functor());
      if (!f->interpreted() && std::regex_match(f->name().c_str(), plain)) {
        out.insert("function " + std::string(f->name().c_str()) + " " + std::to_string(f->arity()));
      }
    }
  }
}

// The directives that colour the problem, empty when it has no conjecture
// or cannot be read here.
std::string directives(const std::string& problem)
{
  std::set<std::string> axioms;
  std::set<std::string> conjecture;
  try {
    TestSupport::LibraryAsTPTP library;
    std::ifstream in(problem);
    Parse::TPTP reader(in);
    reader.parse();
    for (Lib::List<Unit*>* l = reader.units(); l; l = l->tail()) {
      bool goal = l->head()->inputType() == UnitInputType::CONJECTURE;
      collectSymbols(l->head(), goal ? conjecture : axioms);
    }
  } catch (...) {
    // A problem that throws while being read is left out, not reported as a failure.
    return "";
  }
  std::string text;
  auto directive = [&](const std::string& sym, const char* colour) {
    std::istringstream parts(sym);
    std::string kind, name, arity;
    parts >> kind >> name >> arity;
    text += "zelmarn(symbol, " + kind + ", " + name + ", " + arity + ", " + colour + ").\n";
  };
  bool own = false;
  for (const std::string& s : conjecture) {
    // A shared symbol goes left only: with axioms {p, q} and conjecture {q, r}, r becomes right,
    // then p and q left.
    if (!axioms.count(s)) {
      directive(s, "right");
      own = true;
    }
  }
  if (conjecture.empty()) {
    return "";
  }
  for (const std::string& s : axioms) {
    directive(s, "left");
  }
  return own || !axioms.empty() ? text : "";
}

TEST_F(ColourUnblockingStatus, NoAnswerContradictsTheKnownStatus)
{
  TestSupport::NoTimeLimit noLimit;
  std::vector<std::string> problems;
  std::map<std::string, std::string> texts;
  // the sanitizer build runs every third of them, spread over the library
  const unsigned stride = TestSupport::testSize(1, 3);
  unsigned coloured = 0;
  for (const std::string& p : TestSupport::libraryProblems()) {
    if (p.find("/Problems/") == std::string::npos) {
      continue;
    }
    std::string d = directives(p);
    // The counter advances only for problems that got directives, so a stride of 3 keeps the
    // first, fourth and seventh of those.
    if (!d.empty() && coloured++ % stride == 0) {
      problems.push_back(p);
      texts[p] = d + readFile(p);
    }
  }
  if (problems.empty()) {
    GTEST_SKIP() << "no problems with a conjecture at " << TestSupport::libraryRoot();
  }
  std::string root = TestSupport::libraryRoot();
  auto line = [&](const std::string& problem, const std::string& b) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command is returned.
    std::ofstream(b + ".p") << texts[problem];
    // The closing "true" hides zelmarn's exit code, leaving the verdict to the output.
    return "TPTP='" + root + "' '" ZELMARN_BINARY_DIR "/zelmarn' --proof off -t 5 --color_unblocking on '" + b +
           ".p' > '" + b + ".out' 2>&1; true";
  };
  auto check = [&](const std::string& problem, const std::string& b) -> std::string {
    std::string out = readFile(b + ".out");
    TestSupport::Szs answer = TestSupport::szsAnswerOf(out);
    TestSupport::Szs known = TestSupport::knownStatusOf(readFile(problem));
    if (TestSupport::contradicts(answer, known)) {
      return std::string("answered ") + TestSupport::szsName(answer) + " against " + TestSupport::szsName(known);
    }
    // An answer that contradicts nothing still fails on an error message; "rror:" matches both
    // "Error:" and "error:".
    if (out.find("User error") != std::string::npos || out.find("rror:") != std::string::npos) {
      return out.substr(0, 300);
    }
    return "";
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-unblocking-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::cout << problems.size() << " coloured problems run\n";
}

} // namespace
