/*
 * SZS statuses as provers print them ("% SZS status Theorem for p", E's
 * "# SZS status Theorem") and as TPTP problem headers state them
 * ("% Status   : Theorem"), and the one judgement every comparison of
 * answers rests on: an answer that the problem is unsatisfiable (a
 * refutation) against one that it is satisfiable, or the reverse, is a
 * contradiction; anything unknown contradicts nothing.
 */
#ifndef TESTS_SUPPORT_SZSSTATUS_HPP
#define TESTS_SUPPORT_SZSSTATUS_HPP

#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

enum class Szs {
  None, // no status line, or a header without a status
  Theorem,
  Unsatisfiable,
  ContradictoryAxioms,
  Satisfiable,
  CounterSatisfiable,
  Other // Timeout, GaveUp, ResourceOut, Unknown, ...: no answer
};

inline Szs szsFromWord(const std::string& word)
{
  if (word == "Theorem") {
    return Szs::Theorem;
  }
  if (word == "Unsatisfiable") {
    return Szs::Unsatisfiable;
  }
  if (word == "ContradictoryAxioms") {
    return Szs::ContradictoryAxioms;
  }
  if (word == "Satisfiable") {
    return Szs::Satisfiable;
  }
  if (word == "CounterSatisfiable") {
    return Szs::CounterSatisfiable;
  }
  return word.empty() ? Szs::None : Szs::Other;
}

inline const char* szsName(Szs s)
{
  switch (s) {
  case Szs::None: return "none";
  case Szs::Theorem: return "Theorem";
  case Szs::Unsatisfiable: return "Unsatisfiable";
  case Szs::ContradictoryAxioms: return "ContradictoryAxioms";
  case Szs::Satisfiable: return "Satisfiable";
  case Szs::CounterSatisfiable: return "CounterSatisfiable";
  case Szs::Other: return "other";
  }
  return "?";
}

// The problem (with its conjecture negated) has no model.
inline bool isRefutation(Szs s)
{
  return s == Szs::Theorem || s == Szs::Unsatisfiable || s == Szs::ContradictoryAxioms;
}

// The problem (with its conjecture negated) has a model.
inline bool isSatisfiable(Szs s) { return s == Szs::Satisfiable || s == Szs::CounterSatisfiable; }

inline bool contradicts(Szs a, Szs b)
{
  return (isRefutation(a) && isSatisfiable(b)) || (isSatisfiable(a) && isRefutation(b));
}

// The word after "SZS status " on each line that has it, whatever comment
// sign opens the line, in order.
inline std::vector<std::string> szsWordsOf(const std::string& output)
{
  std::vector<std::string> words;
  std::istringstream lines(output);
  std::string line;
  const std::string key = "SZS status ";
  while (std::getline(lines, line)) {
    size_t at = line.find(key);
    if (at == std::string::npos || line.find_first_not_of("%# ") != at) {
      continue;
    }
    std::istringstream rest(line.substr(at + key.size()));
    std::string word;
    rest >> word;
    words.push_back(word);
  }
  return words;
}

// The first of them; "" when no line has one.
inline std::string szsWordOf(const std::string& output)
{
  std::vector<std::string> words = szsWordsOf(output);
  return words.empty() ? "" : words.front();
}

inline Szs szsAnswerOf(const std::string& output) { return szsFromWord(szsWordOf(output)); }

// What a run's output claims of its problem, from any SZS status line or
// from an SMT-COMP answer ("unsat" or "sat" as the first line). A
// refutation anywhere wins, so that a soundness check misses no wrong one.
enum class Claim { None, Refutation, Model };

inline Claim claimOf(const std::string& output)
{
  if (output.rfind("unsat\n", 0) == 0) {
    return Claim::Refutation;
  }
  Claim claim = output.rfind("sat\n", 0) == 0 ? Claim::Model : Claim::None;
  for (const std::string& word : szsWordsOf(output)) {
    Szs s = szsFromWord(word);
    if (isRefutation(s)) {
      return Claim::Refutation;
    }
    if (isSatisfiable(s)) {
      claim = Claim::Model;
    }
  }
  return claim;
}

inline const char* claimName(Claim c)
{
  return c == Claim::Refutation ? "refuted" : c == Claim::Model ? "satisfiable" : "no answer";
}

// The status a TPTP problem's header gives: the first line
// "% Status : <word>" (blanks around the colon free); the intuitionistic
// "% Status (intuit.)" lines are about another logic and do not count.
inline Szs knownStatusOf(const std::string& problemText)
{
  std::istringstream lines(problemText);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("% Status", 0) != 0) {
      continue;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos || line.find_first_not_of(' ', 8) != colon) {
      continue;
    }
    std::istringstream rest(line.substr(colon + 1));
    std::string word;
    rest >> word;
    return szsFromWord(word);
  }
  return Szs::None;
}

} // namespace TestSupport

#endif
