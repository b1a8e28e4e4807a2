/*
 * What a run of zelmarn printed, read back for checking: whether the framed
 * proof or saturated set is there, the proof's text, and the proof-check
 * printout (--proof proofcheck) cut into its steps. That printout is a series
 * of small problems, each ended by a line "%#": declarations, then the
 * step's conclusion as the conjecture, written
 * "fof(r<n>,conjecture, <formula> ). %<rule name>", then each premise as an
 * axiom. A step is valid when its conjecture follows from its axioms.
 * And whether the run ended as the program ends, or crashed.
 */
#ifndef TESTS_SUPPORT_PROVEROUTPUT_HPP
#define TESTS_SUPPORT_PROVEROUTPUT_HPP

#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"

namespace TestSupport {

struct ProofCheckStep {
  std::string conclusion; // the conjecture's name, "r<n>"
  std::string rule;       // the rule's printed name
  std::string text;       // the step's problem, whole
};

inline bool hasLineWith(const std::string& output, const std::string& piece)
{
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find(piece) != std::string::npos) {
      return true;
    }
  }
  return false;
}

inline bool hasSaturatedSet(const std::string& output)
{
  return hasLineWith(output, "SZS output start Saturation") && hasLineWith(output, "SZS output end Saturation");
}

// The lines between "SZS output start Proof" and "SZS output end Proof";
// false when the frame is not there whole.
inline bool proofOf(const std::string& output, std::string& proof)
{
  std::istringstream lines(output);
  std::string line;
  bool inside = false;
  proof.clear();
  while (std::getline(lines, line)) {
    if (!inside) {
      inside = line.find("SZS output start Proof") != std::string::npos;
    } else if (line.find("SZS output end Proof") != std::string::npos) {
      return true;
    } else {
      proof += line;
      proof += '\n';
    }
  }
  return false;
}

// The steps of a proof-check printout, in the order printed. A part with no
// conjecture (the printout's closing "%#") is no step.
inline std::vector<ProofCheckStep> proofCheckSteps(const std::string& proof)
{
  std::vector<ProofCheckStep> steps;
  std::istringstream lines(proof);
  std::string line;
  ProofCheckStep step;
  bool haveConjecture = false;
  while (std::getline(lines, line)) {
    if (line == "%#") {
      if (haveConjecture) {
        steps.push_back(step);
      }
      step = ProofCheckStep();
      haveConjecture = false;
      continue;
    }
    step.text += line;
    step.text += '\n';
    size_t role = line.find(",conjecture,");
    if (!haveConjecture && role != std::string::npos) {
      haveConjecture = true;
      size_t open = line.find('(');
      if (open != std::string::npos && open < role) {
        step.conclusion = line.substr(open + 1, role - open - 1);
      }
      size_t comment = line.rfind(" ). %");
      if (comment != std::string::npos) {
        step.rule = line.substr(comment + 5);
      }
    }
  }
  if (haveConjecture) {
    steps.push_back(step);
  }
  return steps;
}

// Why a run of zelmarn counts as a crash, or "" when it ended as the
// program ends: status 0 after an answer, status 1 with a line saying why it
// stopped without one, no sanitizer report.
inline std::string crashOf(const ProcessOutcome& run, const std::string& out, const std::string& err)
{
  if (!run.started) {
    return "could not be run";
  }
  if (run.wallKilled) {
    return "killed after " + std::to_string(static_cast<int>(run.wallSeconds)) + " s: it did not stop at its limit";
  }
  if (!run.exited) {
    return std::string("signal ") + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")";
  }
  for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
    if (err.find(report) != std::string::npos) {
      return std::string("sanitizer report (") + report + ")";
    }
  }
  Szs answer = szsAnswerOf(out);
  bool answered = isRefutation(answer) || isSatisfiable(answer);
  if (run.status == 0) {
    return answered ? "" : "exit status 0 without an answer";
  }
  if (run.status != 1) {
    std::string firstLine = err.substr(0, err.find('\n'));
    return "exit status " + std::to_string(run.status) + (firstLine.empty() ? "" : ": " + firstLine);
  }
  if (answered) {
    return std::string("exit status 1 after the answer ") + szsName(answer);
  }
  for (const char* end : {"SZS status", "Time limit reached!", "Refutation not found", "Memory limit exceeded!",
                          "Activation limit reached!", "Terminated due to inappropriate strategy.",
                          "Unknown reason of termination!"}) {
    if (hasLineWith(out, end)) {
      return "";
    }
  }
  return "exit status 1 with no line saying why it stopped";
}

} // namespace TestSupport

#endif
