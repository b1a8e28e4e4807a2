/*
 * A finding (a wrong answer, two runs that contradict each other, a false
 * model or answer, a refused text), how it is shrunk while the judge finds
 * that it still disagrees, and how it is written as a regression case.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_FINDINGS_HPP
#define TESTS_TOOLS_ANSWERFUZZ_FINDINGS_HPP

#include <cstdint>
#include <string>
#include <vector>

#include "ConfigDraw.hpp"
#include "Runs.hpp"
#include "Syntax.hpp"
#include "Support/LibraryProblems.hpp"

namespace AnswerFuzz {

struct Finding {
  // "wrong", "contradiction", "model" (model_check), "cvc5-model", "answer" (E), "crash" (an edge strategy),
  // "saturation" (a saturated set's formula E finds not to follow), "memory" (a run under a small limit crashed),
  // "signal" (a run ended by a fault's signal, or a worker of it did: faultSignal, which `note` holds)
  std::string kind;
  Problem problem;
  Config wrong;            // the run that is wrong (or one side of a contradiction)
  Verdict wrongVerdict = Verdict::None;
  Verdict truth = Verdict::None;  // the peers' answer, None for a contradiction of two runs
  std::vector<std::string> peers; // the peers that gave the truth
  Config other;            // the other side of a contradiction
  std::string note;
  uint64_t seed = 0;
  std::string coloured = ""; // a coloured problem's text, saved as it is
};

class Judge {
public:
  Judge(Tools tools, std::string work) : _t(std::move(tools)), _work(std::move(work)) {}
  bool stillDisagrees(const Finding& f, const Problem& p);

private:
  Tools _t;
  std::string _work;
  unsigned _tries = 0;
};

// Shrinks the finding's problem while it still disagrees, within the budget.
Problem shrink(const Finding& f, Judge& judge, double seconds);

// Writes the regression case: the problem in the form the wrong run read,
// with the runs and the expected answer in its opening comment lines.
std::string saveCase(const Finding& f, const Problem& p, const std::string& dir);

} // namespace AnswerFuzz

#endif
