/*
 * Turns the saturated set a prover printed into TPTP conjectures that can be put to another
 * prover. printedSaturation cuts the output into units, and saturationChecks drops the units that
 * cannot be asked, orders the rest and writes them out, noting in skipped why a unit was left.
 * saturationDeclarations gives the text to stand before such a conjecture, and saturatedFrom the
 * problem to ask it against. All of the set's text is handled by string searches and regular
 * expressions, without a parser.
 */
#include "Saturations.hpp"

#include <regex>
#include <sstream>

#include "Support/ColouredProblems.hpp"

namespace AnswerFuzz {

namespace {

std::string trimmed(const std::string& s)
{
  size_t b = s.find_first_not_of(" \t\n");
  size_t e = s.find_last_not_of(" \t\n");
  // On blank text b is npos, and substr from there would throw, so b is tested first.
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// A unit's text "lang(name,role,formula)." taken apart; false on another shape.
bool unitOf(const std::string& text, SaturatedUnit& u)
{
  // Commas are sought from the first parenthesis on and the end from the back, so those inside the
  // formula stay in it: "cnf(u1,axiom,p(X,Y) | q(X))." gives cnf, axiom and "p(X,Y) | q(X)". On
  // failure u is left as it was.
  size_t open = text.find('(');
  size_t nameEnd = text.find(',', open);
  size_t roleEnd = nameEnd == std::string::npos ? nameEnd : text.find(',', nameEnd + 1);
  size_t close = text.rfind(").");
  if (open == std::string::npos || roleEnd == std::string::npos || close == std::string::npos || close < roleEnd) {
    return false;
  }
  u.language = trimmed(text.substr(0, open));
  u.role = trimmed(text.substr(nameEnd + 1, roleEnd - nameEnd - 1));
  u.formula = trimmed(text.substr(roleEnd + 1, close - roleEnd - 1));
  return true;
}

// The disjuncts of "((~(A)) | (B) | ...)" at the top level.
std::vector<std::string> disjuncts(const std::string& f)
{
  std::vector<std::string> parts;
  if (f.size() < 2 || f.front() != '(' || f.back() != ')') {
    return parts;
  }
  // The outer parentheses are not counted, so depth is 0 between the operands: "((~(p(X))) |
  // (p(X)))" gives "(~(p(X)))" and "(p(X))".
  int depth = 0;
  size_t from = 1;
  for (size_t i = 1; i + 1 < f.size(); i++) {
    depth += f[i] == '(' ? 1 : f[i] == ')' ? -1 : 0;
    if (depth == 0 && f.compare(i, 3, " | ") == 0) {
      parts.push_back(f.substr(from, i - from));
      from = i + 3;
    }
  }
  parts.push_back(f.substr(from, f.size() - 1 - from));
  return parts;
}

// A component's own clause, ~(C) | C, as each split component has one.
bool ownClause(const std::string& f)
{
  std::vector<std::string> d = disjuncts(f);
  // Compared by spelling, with the negated part first: "(~" + "(p(X))" + ")" is "(~(p(X)))".
  return d.size() == 2 && d[0] == "(~" + d[1] + ")";
}

} // namespace

std::vector<SaturatedUnit> printedSaturation(const std::string& out, bool& printed)
{
  // Set apart from the units, so that a set printed empty differs from no set at all.
  printed = false;
  std::vector<SaturatedUnit> units;
  std::istringstream lines(out);
  std::string line, unit;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.find("# SZS output start Saturation.") != std::string::npos) {
      inside = printed = true;
      continue;
    }
    // Tested before % lines are skipped, as the marker can stand on such a line itself.
    if (line.find("# SZS output end Saturation.") != std::string::npos) {
      // one set is judged: a second (another worker's) is the same search's
      break;
    }
    if (!inside || (unit.empty() && line.rfind("%", 0) == 0)) {
      continue;
    }
    // getline drops the line end; putting it back keeps words of adjoining lines apart.
    unit += line + "\n";
    std::string t = trimmed(unit);
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, ").") == 0) {
      SaturatedUnit u;
      if (unitOf(t, u)) {
        units.push_back(u);
      }
      // Cleared even when unitOf refuses the text, or it would run into the next unit.
      unit.clear();
    }
  }
  return units;
}

std::string saturationDeclarations(const std::vector<SaturatedUnit>& units)
{
  std::string text;
  for (const SaturatedUnit& u : units) {
    if (u.role == "type") {
      text += u.language + "(saturated_type, type, " + u.formula + ").\n";
    }
  }
  return text;
}

std::string saturationSkip(const SaturatedUnit& u, const std::set<std::string>& inputSymbols)
{
  if (u.formula.find('"') != std::string::npos || u.formula.find('\'') != std::string::npos) {
    return "a quoted name or distinct object";
  }
  // Finds dollar words: $int gives a skip, while the four names excepted below pass.
  static const std::regex theory("\\$[a-z_]+");
  for (auto it = std::sregex_iterator(u.formula.begin(), u.formula.end(), theory); it != std::sregex_iterator();
       ++it) {
    std::string w = it->str();
    if (w != "$true" && w != "$false" && w != "$i" && w != "$o") {
      return "a theory symbol";
    }
  }
  // A digit counts only where no letter, digit or underscore precedes it: "X = 3" is caught, p1
  // and X0 are not.
  static const std::regex number("(^|[^A-Za-z0-9_])[0-9]");
  if (std::regex_search(u.formula, number)) {
    return "a number";
  }
  for (const std::string& s : TestSupport::tptpSymbols(u.formula)) {
    if (!inputSymbols.count(s)) {
      return "an introduced symbol";
    }
  }
  return "";
}

std::string saturationConjecture(const SaturatedUnit& u)
{
  if (u.language != "cnf") {
    return u.language + "(saturated, conjecture, " + u.formula + ").\n";
  }
  // Finds capitalised words as variables; saturationChecks has by then dropped formulas with
  // quotes, whose text could hold such words too. The set removes repeats, so "p(X1) | q(X0,X1)"
  // is closed by ![X0,X1].
  static const std::regex variable("(^|[^A-Za-z0-9_$])([A-Z][A-Za-z0-9_]*)");
  std::set<std::string> vars;
  for (auto it = std::sregex_iterator(u.formula.begin(), u.formula.end(), variable); it != std::sregex_iterator();
       ++it) {
    vars.insert((*it)[2]);
  }
  std::string closed = u.formula;
  if (!vars.empty()) {
    closed = "![" + join(std::vector<std::string>(vars.begin(), vars.end()), ",") + "]: (" + u.formula + ")";
  }
  return "fof(saturated, conjecture, " + closed + ").\n";
}

Problem saturatedFrom(const Problem& p)
{
  Problem q = p;
  // The conjecture is the last formula. It is negated in the copy, and the flag must go with it,
  // or the negation would be taken for the conjecture.
  if (q.conjecture && !q.formulas.empty()) {
    Node negated;
    negated.op = Op::Not;
    negated.sort = "$o";
    negated.kids.push_back(q.formulas.back());
    q.formulas.back() = negated;
    q.conjecture = false;
  }
  return q;
}

std::vector<std::string> saturationChecks(const std::vector<SaturatedUnit>& units,
                                          const std::set<std::string>& inputSymbols, size_t most,
                                          std::vector<std::string>& skipped)
{
  std::vector<std::string> split, plain;
  for (const SaturatedUnit& u : units) {
    if (u.role == "type") {
      continue;
    }
    // Asked before saturationSkip, so such a clause is counted under this reason even when it
    // holds an introduced symbol.
    if (ownClause(u.formula)) {
      skipped.push_back("a component's own clause");
      continue;
    }
    if (std::string why = saturationSkip(u, inputSymbols); !why.empty()) {
      skipped.push_back(why);
      continue;
    }
    (u.formula.find("~(") != std::string::npos ? split : plain).push_back(saturationConjecture(u));
  }
  split.insert(split.end(), plain.begin(), plain.end());
  // The cut comes after the joining, so plain units go first: with 3 split, 4 plain and most 5,
  // two plain ones are dropped and skipped gets two entries.
  if (split.size() > most) {
    skipped.insert(skipped.end(), split.size() - most, "past the most asked of one set");
    split.resize(most);
  }
  return split;
}

} // namespace AnswerFuzz
