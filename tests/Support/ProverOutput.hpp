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
 * which adds nothing about the other symbols since the name is fresh; a
 * ground name is simply unfolded.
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

// A definition as naming prints it, under a universal quantifier when the
// name has arguments: a body or'ed with the name literal last (the half
// definition), or "name <=> body" (the whole one).
struct Definition {
  std::string prefix, suffix; // the quantifier around the body, "" when none
  std::string name;      // the name atom, "sP<n>" or "sP<n>(X0,...)"
  bool negative = false; // the name stands for the body, not for its negation
  std::string body;
  bool half = false;
};

// A top-level " <=> " right after a name atom at the start, or npos.
inline size_t nameEquivalence(const std::string& f)
{
  size_t at = f.find(" <=> ");
  return at != std::string::npos && isNameLiteral(f.substr(0, at)) && f[0] != '~' ? at : std::string::npos;
}

inline bool definitionOf(const std::string& formula, Definition& d)
{
  std::string body = formula;
  d.prefix.clear();
  d.suffix.clear();
  // the closure of a clause, "( ! [..] : (B) )", or a closed formula's own "! [..] : (B)"
  size_t bound = formula.find("] : (");
  for (const auto& [open, close] : {std::pair<std::string, std::string>{"( ! [", ") )"}, {"! [", ")"}}) {
    if (formula.rfind(open, 0) == 0 && bound != std::string::npos && formula.size() >= bound + 5 + close.size() &&
        formula.compare(formula.size() - close.size(), close.size(), close) == 0) {
      std::string inner = formula.substr(bound + 5, formula.size() - bound - 5 - close.size());
      if (lastTopLevelOr(inner) != std::string::npos || nameEquivalence(inner) != std::string::npos) {
        body = inner;
        d.prefix = formula.substr(0, bound + 5);
        d.suffix = close;
        break;
      }
    }
  }
  size_t eq = nameEquivalence(body);
  if (eq != std::string::npos) {
    d.name = body.substr(0, eq);
    d.negative = true;
    d.body = body.substr(eq + 5);
    d.half = false;
    return true;
  }
  size_t at = lastTopLevelOr(body);
  if (at == std::string::npos || !isNameLiteral(body.substr(at + 3))) {
    return false;
  }
  d.name = body.substr(at + 3);
  d.negative = d.name[0] == '~';
  if (d.negative) {
    d.name.erase(0, 1);
  }
  d.body = body.substr(0, at);
  d.half = true;
  return true;
}

// Whether the parenthesis opening the text closes at its end.
inline bool enclosed(const std::string& f)
{
  if (f.empty() || f[0] != '(' || f.back() != ')') {
    return false;
  }
  int depth = 0;
  for (size_t i = 0; i < f.size(); i++) {
    depth += f[i] == '(' ? 1 : f[i] == ')' ? -1 : 0;
    if (depth == 0) {
      return i + 1 == f.size();
    }
  }
  return false;
}

// Whether the formula's text is unitary in TPTP's grammar (parenthesised,
// atomic, negated or quantified over a unitary one), so that it stands
// for an atom without parentheses of its own.
inline bool unitary(const std::string& f)
{
  if (enclosed(f)) {
    return true;
  }
  if (f.rfind("~", 0) == 0) {
    return unitary(f.substr(f.find_first_not_of(' ', 1) == std::string::npos ? f.size() : f.find_first_not_of(' ', 1)));
  }
  if (f.rfind("! [", 0) == 0 || f.rfind("? [", 0) == 0) {
    size_t bound = f.find("] : ");
    return bound != std::string::npos && unitary(f.substr(bound + 4));
  }
  int depth = 0;
  for (size_t i = 0; i < f.size(); i++) {
    char c = f[i];
    if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (depth == 0 && (c == '|' || c == '&' || c == '<' || c == '>' || c == ':')) {
      return false;
    }
  }
  return !f.empty();
}

// What the name stands for: the body, or its negation for a positive name,
// in parentheses unless unitary already.
inline std::string meaning(const Definition& d)
{
  return std::string(d.negative ? "" : "~") + (unitary(d.body) ? d.body : "(" + d.body + ")");
}

// Every occurrence of the name atom, its arguments written as in the
// definition, replaced by what it stands for.
inline std::string unfold(const std::string& text, const Definition& d)
{
  auto symbolChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t at = text.find(d.name, i);
    if (at == std::string::npos) {
      break;
    }
    size_t after = at + d.name.size();
    bool whole = (at == 0 || !symbolChar(text[at - 1])) && (after == text.size() || !symbolChar(text[after]));
    out.append(text, i, at - i);
    out += whole ? meaning(d) : d.name;
    i = after;
  }
  out.append(text, i, std::string::npos);
  return out;
}

} // namespace detail

// A definition folding step's problem as E can confirm it: each axiom after
// the first (the folded formula) that is a definition is read as the
// equivalence it names, and its name is unfolded in the other formulas,
// which leaves E the same formula on both sides rather than a search
// through the equivalences. A ground name's definition then has nothing
// left to say and goes; one with arguments stays, for occurrences whose
// arguments differ. Without halvesToo a half definition is left as it
// stands: read as an equivalence it would confirm a folding that does not
// follow.
inline std::string foldingStepForE(const std::string& stepText, bool halvesToo = true)
{
  std::vector<std::string> lines;
  std::istringstream in(stepText);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  const std::string axiom = ",axiom, ", conjecture = ",conjecture, ", end = " ).";
  // where a line's formula starts and ends, when it is the conjecture or an axiom
  auto formulaOf = [&](const std::string& line, size_t& from, size_t& to) {
    size_t role = line.find(conjecture);
    size_t comment = line.rfind(" ). %");
    if (role != std::string::npos && comment != std::string::npos && comment >= role + conjecture.size()) {
      from = role + conjecture.size();
      to = comment;
      return true;
    }
    role = line.find(axiom);
    if (role != std::string::npos && line.size() >= role + axiom.size() + end.size() &&
        line.compare(line.size() - end.size(), end.size(), end) == 0) {
      from = role + axiom.size();
      to = line.size() - end.size();
      return true;
    }
    return false;
  };
  std::vector<detail::Definition> definitions;
  std::vector<bool> isDefinition(lines.size(), false);
  bool firstAxiom = true;
  for (size_t i = 0; i < lines.size(); i++) {
    std::string& line = lines[i];
    size_t from, to;
    if (line.find(axiom) == std::string::npos || !formulaOf(line, from, to)) {
      continue;
    }
    if (firstAxiom) {
      firstAxiom = false;
      continue;
    }
    detail::Definition d;
    std::string formula = line.substr(from, to - from);
    if (!detail::definitionOf(formula, d) || (d.half && !halvesToo)) {
      continue;
    }
    definitions.push_back(d);
    isDefinition[i] = true;
    if (d.name.find('(') == std::string::npos) {
      line.clear();
    } else if (d.half) {
      line = line.substr(0, from) + d.prefix + "(" + d.name + " <=> " + detail::meaning(d) + ")" + d.suffix +
             line.substr(to);
    }
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); i++) {
    std::string& line = lines[i];
    size_t from, to;
    if (!isDefinition[i] && formulaOf(line, from, to)) {
      std::string formula = line.substr(from, to - from);
      for (const detail::Definition& d : definitions) {
        formula = detail::unfold(formula, d);
      }
      line = line.substr(0, from) + formula + line.substr(to);
    }
    if (!line.empty()) {
      out += line;
      out += '\n';
    }
  }
  return out;
}

// Whether a step's conjecture is, word for word, one of its axioms: a step
// that needs no prover, such as a folding step once its names are
// unfolded.
inline bool conjectureIsAnAxiom(const std::string& stepText)
{
  std::istringstream in(stepText);
  std::string line, conjectured;
  std::vector<std::string> axioms;
  while (std::getline(in, line)) {
    size_t c = line.find(",conjecture, "), close = line.rfind(" ). %");
    size_t a = line.find(",axiom, ");
    if (c != std::string::npos && close != std::string::npos && close >= c + 13) {
      conjectured = line.substr(c + 13, close - c - 13);
    } else if (a != std::string::npos && line.size() >= a + 8 + 3 && line.compare(line.size() - 3, 3, " ).") == 0) {
      axioms.push_back(line.substr(a + 8, line.size() - a - 8 - 3));
    }
  }
  for (const std::string& axiom : axioms) {
    if (!conjectured.empty() && axiom == conjectured) {
      return true;
    }
  }
  return false;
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
