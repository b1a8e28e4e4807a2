/*
 * What a run of zelmarn printed, read back for checking: whether the framed
 * proof or saturated set is there, the proof's text, and the proof-check
 * printout (--proof proofcheck) cut into its steps. That printout is a series
 * of small problems, each ended by a line "%#": declarations, then the
 * step's conclusion as the conjecture, written
 * "fof(r<n>,conjecture, <formula> ). %<rule name>", then each premise as an
 * axiom. A step is valid when its conjecture follows from its axioms.
 * Definition folding is the exception: naming gives a name only the half of
 * its definition that satisfiability needs, so the folded formula does not
 * follow; it does once each definition is read as the equivalence it names,
 * which adds nothing about the other symbols since the name is fresh.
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

namespace detail {

// Where the last " | " outside parentheses and quotes starts in a
// formula's text, or npos.
inline size_t lastTopLevelOr(const std::string& f)
{
  int depth = 0;
  size_t last = std::string::npos;
  for (size_t i = 0; i < f.size(); i++) {
    char c = f[i];
    if (c == '\'') {
      size_t close = f.find('\'', i + 1);
      i = close == std::string::npos ? f.size() : close;
    } else if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (depth == 0 && f.compare(i, 3, " | ") == 0) {
      last = i;
    }
  }
  return last;
}

// A name literal, "sP<n>" or "~sP<n>" with or without arguments.
inline bool isNameLiteral(const std::string& l)
{
  size_t i = l.rfind("~", 0) == 0 ? 1 : 0;
  if (l.compare(i, 2, "sP") != 0) {
    return false;
  }
  i += 2;
  size_t digits = i;
  while (i < l.size() && l[i] >= '0' && l[i] <= '9') {
    i++;
  }
  return i > digits && (i == l.size() || (l[i] == '(' && l.back() == ')'));
}

// "BODY | ~sP" as "(sP <=> (BODY))", "BODY | sP" as "(sP <=> ~(BODY))";
// anything else unchanged.
inline std::string asEquivalence(const std::string& formula)
{
  std::string prefix, body = formula, suffix;
  const std::string open = "( ! [", close = ") )";
  size_t bound = formula.find("] : (");
  if (formula.rfind(open, 0) == 0 && bound != std::string::npos && formula.size() >= bound + 5 + close.size() &&
      formula.compare(formula.size() - close.size(), close.size(), close) == 0) {
    prefix = formula.substr(0, bound + 5);
    body = formula.substr(bound + 5, formula.size() - bound - 5 - close.size());
    suffix = close;
  }
  size_t at = lastTopLevelOr(body);
  if (at == std::string::npos || !isNameLiteral(body.substr(at + 3))) {
    return formula;
  }
  std::string name = body.substr(at + 3), rest = body.substr(0, at);
  bool negative = name[0] == '~';
  if (negative) {
    name.erase(0, 1);
  }
  return prefix + "(" + name + " <=> " + (negative ? "" : "~") + "(" + rest + "))" + suffix;
}

} // namespace detail

// The step's problem with each definition read as an equivalence: every
// axiom after the first (the folded formula), when it has the shape of a
// definition, a body or'ed with the name literal last.
inline std::string withDefinitionsAsEquivalences(const std::string& stepText)
{
  std::istringstream lines(stepText);
  std::string line, out;
  bool firstAxiom = true;
  while (std::getline(lines, line)) {
    size_t role = line.find(",axiom, ");
    const std::string end = " ).";
    if (role != std::string::npos && line.size() >= role + 8 + end.size() &&
        line.compare(line.size() - end.size(), end.size(), end) == 0) {
      if (firstAxiom) {
        firstAxiom = false;
      } else {
        std::string formula = line.substr(role + 8, line.size() - role - 8 - end.size());
        line = line.substr(0, role + 8) + detail::asEquivalence(formula) + end;
      }
    }
    out += line;
    out += '\n';
  }
  return out;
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
