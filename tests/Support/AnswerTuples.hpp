// The answer tuple a run printed ("% SZS answers Tuple [[t1,...,tn]|_] for
// NAME") taken apart: its terms, and the symbol names in them, so that a
// test can ask whether every one is the problem's own (a Skolem function
// such as sK1 is the prover's name, never an answer) and put the terms into
// the conjecture for a peer to prove.
#ifndef TESTS_SUPPORT_ANSWERTUPLES_HPP
#define TESTS_SUPPORT_ANSWERTUPLES_HPP

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Support/TptpText.hpp"

namespace TestSupport {

// Whether the output holds an answers line at all.
inline bool printsTuple(const std::string& out) { return out.find("% SZS answers Tuple [[") != std::string::npos; }

// The terms of the first answers line, split at the commas outside
// parentheses and quotes; none when no tuple was printed.
inline std::vector<std::string> tupleTerms(const std::string& out)
{
  const std::string head = "% SZS answers Tuple [[";
  size_t at = out.find(head);
  if (at == std::string::npos) {
    return {};
  }
  size_t begin = at + head.size();
  size_t end = out.find("]|", begin);
  if (end == std::string::npos) {
    return {};
  }
  std::string tuple = out.substr(begin, end - begin);
  std::vector<std::string> terms;
  int depth = 0;
  size_t from = 0;
  for (size_t i = 0; i < tuple.size();) {
    if (size_t skip = detail::skipCommentOrQuote(tuple, i); skip != i) {
      i = skip;
      continue;
    }
    if (tuple[i] == '(') {
      depth++;
    } else if (tuple[i] == ')') {
      depth--;
    } else if (tuple[i] == ',' && depth == 0) {
      terms.push_back(tuple.substr(from, i - from));
      from = i + 1;
    }
    i++;
  }
  terms.push_back(tuple.substr(from));
  return terms;
}

// The function symbols of the terms as TPTP writes them: lower words and
// quoted names ('a b'); variables, numerals and distinct objects ("d0")
// are none.
inline std::set<std::string> tupleSymbols(const std::vector<std::string>& terms)
{
  std::set<std::string> names;
  for (const std::string& t : terms) {
    for (size_t i = 0; i < t.size();) {
      unsigned char c = static_cast<unsigned char>(t[i]);
      if (size_t j = detail::skipCommentOrQuote(t, i); j != i) {
        if (c == '\'') {
          names.insert(t.substr(i, j - i));
        }
        i = j;
      } else if (std::isalnum(c) || c == '_' || c == '$') {
        size_t j = i;
        while (j < t.size() && (std::isalnum(static_cast<unsigned char>(t[j])) || t[j] == '_' || t[j] == '$')) {
          j++;
        }
        if (std::islower(c)) {
          names.insert(t.substr(i, j - i));
        }
        i = j;
      } else {
        i++;
      }
    }
  }
  return names;
}

// The first symbol of the tuple that is not among the problem's (given as
// TPTP writes them), "" when all are.
inline std::string foreignTupleSymbol(const std::vector<std::string>& terms, const std::set<std::string>& problem)
{
  for (const std::string& s : tupleSymbols(terms)) {
    if (!problem.count(s)) {
      return s;
    }
  }
  return "";
}

} // namespace TestSupport

#endif
