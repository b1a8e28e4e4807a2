/*
 * Spells sorts and symbol names for TPTP and SMT-LIB, quoting or barring a name only when its
 * characters call for it.
 */
#include "Names.hpp"

#include <cctype>

#include "Syntax.hpp"

namespace AnswerFuzz {

std::string smtSort(const std::string& s)
{
  if (s == "$i") {
    return "U";
  }
  if (s == "$o") {
    return "Bool";
  }
  if (s == "$int") {
    return "Int";
  }
  if (s == "$rat" || s == "$real") {
    return "Real";
  }
  if (s == "ArrII") {
    return "(Array Int Int)";
  }
  if (isSmallArray(s)) {
    // The first comma splits the sort, so the index sort can hold no comma itself, while the value
    // sort may, and is translated by the same recursion.
    size_t comma = s.find(',');
    return "(Array " + smtSort(s.substr(4, comma - 4)) + " " + smtSort(s.substr(comma + 1, s.size() - comma - 2)) +
           ")";
  }
  return s;
}

std::string tptpName(const std::string& n)
{
  bool word = !n.empty() && std::islower(static_cast<unsigned char>(n[0]));
  for (char c : n) {
    word = word && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  }
  if (word || n[0] == '"') {
    return n;
  }
  std::string q = "'";
  for (char c : n) {
    // A backslash or quote inside the quotes is escaped, so it's becomes 'it\'s'.
    q += c == '\\' || c == '\'' ? std::string("\\") + c : std::string(1, c);
  }
  return q + "'";
}

bool needsBars(const std::string& n)
{
  static const std::string extra = "~!@$%^&*_-+=<>.?/";
  // An empty name or a leading digit needs bars whatever the other characters are.
  if (n.empty() || std::isdigit(static_cast<unsigned char>(n[0]))) {
    return true;
  }
  for (char c : n) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && extra.find(c) == std::string::npos) {
      return true;
    }
  }
  return false;
}

// TPTP's spelling comes first, SMT-LIB's second. The minus sign stands for both difference and
// uminus, so SMT-LIB's spelling alone does not tell the operation.
const std::map<std::string, std::pair<std::string, std::string>> arithNames = {
    {"sum", {"$sum", "+"}},           {"difference", {"$difference", "-"}}, {"product", {"$product", "*"}},
    {"uminus", {"$uminus", "-"}},     {"less", {"$less", "<"}},             {"lesseq", {"$lesseq", "<="}},
    {"greater", {"$greater", ">"}},   {"greatereq", {"$greatereq", ">="}}, {"quotient", {"$quotient", "/"}},
};

} // namespace AnswerFuzz
