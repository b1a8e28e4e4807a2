/*
 * SingleSortedModel: turns the finite-model builder's tff text of a model
 * over the one sort $i into the fof model that --mode model_check reads,
 * so that the check can judge the builder's models. Type units go, the
 * quantifiers lose their ":$i", every element is renamed to a fresh domain
 * constant (the builder names elements after input constants where it
 * can), and each input constant that named an element is defined equal to
 * it. A domain of one element becomes a cnf unit clause, since a fof domain
 * axiom must be a disjunction. Comment lines (undefined entries) are left
 * out, and a definition with nothing left in it with them.
 *
 * Text-level only: it relies on the printed shape of the model, not on any
 * code of the prover.
 */
#ifndef TESTS_SUPPORT_SINGLESORTEDMODEL_HPP
#define TESTS_SUPPORT_SINGLESORTEDMODEL_HPP

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

class SingleSortedModel {
public:
  // The fof text, or "" with the reason in `error` when the text is not a
  // model in the builder's shape; `singleSorted` false then for a model
  // over more sorts than $i, which the check does not take.
  static std::string convert(const std::string& tff, std::string& error, bool& singleSorted)
  {
    singleSorted = true;
    std::vector<std::string> units;
    if (!splitUnits(withoutComments(tff), units, error)) {
      return "";
    }
    std::vector<std::string> elements;
    std::vector<std::string> rest;
    bool haveDomain = false;
    for (const std::string& u : units) {
      std::string name;
      std::string role;
      std::string body;
      if (!parts(u, name, role, body)) {
        error = "not an annotated formula: " + u;
        return "";
      }
      if (role == "type") {
        std::string t = squeezed(body);
        if (t.size() >= 7 && t.compare(t.size() - 7, 7, ":$tType") == 0 && t != "$i:$tType") {
          error = "a sort other than $i: " + t;
          singleSorted = false;
          return "";
        }
        continue;
      }
      if (role != "axiom") {
        error = "a model unit of role " + role;
        return "";
      }
      if (name == "finite_domain") {
        if (haveDomain) {
          error = "two domains";
          singleSorted = false;
          return "";
        }
        haveDomain = true;
        if (!readDomain(squeezed(body), elements, error, singleSorted)) {
          return "";
        }
      }
      rest.push_back(u);
    }
    if (elements.empty()) {
      error = "no elements of $i";
      return "";
    }
    std::map<std::string, std::string> renamed;
    for (size_t i = 0; i < elements.size(); i++) {
      renamed[elements[i]] = fresh(i + 1);
    }

    std::string out;
    for (const std::string& u : rest) {
      std::string name;
      std::string role;
      std::string body;
      parts(u, name, role, body);
      if (name == "finite_domain") {
        if (elements.size() == 1) {
          out += "cnf(finite_domain,axiom,X = " + fresh(1) + ").\n";
          continue;
        }
        std::string domain;
        for (size_t i = 0; i < elements.size(); i++) {
          domain += (i ? " | X = " : "X = ") + fresh(i + 1);
        }
        out += "fof(finite_domain,axiom,! [X] : (" + domain + ")).\n";
        continue;
      }
      if (squeezed(body).empty()) {
        continue;
      }
      out += "fof(" + name + ",axiom," + rename(body, renamed) + ").\n";
    }
    for (size_t i = 0; i < elements.size(); i++) {
      // an element the builder made up is no symbol of the input
      if (elements[i].rfind("fmb_", 0) != 0 && elements[i].rfind("'fmb_", 0) != 0) {
        out += "fof(element_" + std::to_string(i + 1) + "_name,axiom," + elements[i] + " = " + fresh(i + 1) + ").\n";
      }
    }
    return out;
  }

  static std::string fresh(size_t i) { return "model_check_element_" + std::to_string(i); }

private:
  // The elements of "![X:$i]:(X=e1|X=e2|...)", the body without blanks.
  static bool readDomain(const std::string& body, std::vector<std::string>& elements, std::string& error,
                         bool& singleSorted)
  {
    size_t colon = body.find(':');
    size_t close = body.find(']');
    if (body.rfind("![", 0) != 0 || colon == std::string::npos || close == std::string::npos || colon > close) {
      error = "a domain axiom that is no quantified disjunction: " + body;
      return false;
    }
    std::string variable = body.substr(2, colon - 2);
    if (body.substr(colon + 1, close - colon - 1) != "$i") {
      error = "a domain of another sort: " + body;
      singleSorted = false;
      return false;
    }
    std::string cases = body.substr(close + 1);
    if (cases.rfind(":(", 0) != 0 || cases.back() != ')') {
      error = "a domain axiom that is no quantified disjunction: " + body;
      return false;
    }
    cases = cases.substr(2, cases.size() - 3) + "|";
    std::string prefix = variable + "=";
    size_t at = 0;
    while (at < cases.size()) {
      size_t bar = at;
      char quote = 0;
      for (; bar < cases.size(); bar++) {
        char c = cases[bar];
        if (quote) {
          quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
          quote = c;
        } else if (c == '|') {
          break;
        }
      }
      std::string one = cases.substr(at, bar - at);
      if (one.rfind(prefix, 0) != 0 || one.size() == prefix.size()) {
        error = "a domain literal that is not " + prefix + "element: " + one;
        return false;
      }
      elements.push_back(one.substr(prefix.size()));
      at = bar + 1;
    }
    return true;
  }

  static std::string withoutComments(const std::string& text)
  {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
      size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '%') {
        continue;
      }
      out += line + "\n";
    }
    return out;
  }

  static std::string squeezed(const std::string& s)
  {
    std::string out;
    for (char c : s) {
      if (!std::isspace(static_cast<unsigned char>(c))) {
        out += c;
      }
    }
    return out;
  }

  // The units "tff(...)." of the text, by balanced parentheses outside
  // quotes.
  static bool splitUnits(const std::string& text, std::vector<std::string>& units, std::string& error)
  {
    size_t i = 0;
    while (true) {
      while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        i++;
      }
      if (i == text.size()) {
        return true;
      }
      if (text.compare(i, 4, "tff(") != 0) {
        error = "expected tff( at: " + text.substr(i, 40);
        return false;
      }
      size_t start = i;
      int depth = 0;
      char quote = 0;
      for (; i < text.size(); i++) {
        char c = text[i];
        if (quote) {
          if (c == '\\') {
            i++;
          } else if (c == quote) {
            quote = 0;
          }
        } else if (c == '\'' || c == '"') {
          quote = c;
        } else if (c == '(') {
          depth++;
        } else if (c == ')' && --depth == 0) {
          break;
        }
      }
      if (i + 1 >= text.size() || text[i + 1] != '.') {
        error = "a unit without its end: " + text.substr(start, 40);
        return false;
      }
      units.push_back(text.substr(start, i + 2 - start));
      i += 2;
    }
  }

  // name, role and formula of "tff(name,role,formula)."
  static bool parts(const std::string& unit, std::string& name, std::string& role, std::string& body)
  {
    size_t first = commaAt(unit, 4);
    if (first == std::string::npos) {
      return false;
    }
    size_t second = commaAt(unit, first + 1);
    if (second == std::string::npos) {
      return false;
    }
    name = squeezed(unit.substr(4, first - 4));
    role = squeezed(unit.substr(first + 1, second - first - 1));
    body = unit.substr(second + 1, unit.size() - 2 - (second + 1));
    return true;
  }

  static size_t commaAt(const std::string& s, size_t from)
  {
    char quote = 0;
    for (size_t i = from; i < s.size(); i++) {
      char c = s[i];
      if (quote) {
        if (c == '\\') {
          i++;
        } else if (c == quote) {
          quote = 0;
        }
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == ',') {
        return i;
      }
    }
    return std::string::npos;
  }

  // The formula with every element name, a word or a quoted name, replaced.
  static std::string rename(const std::string& formula, const std::map<std::string, std::string>& renamed)
  {
    std::string out;
    size_t i = 0;
    while (i < formula.size()) {
      char c = formula[i];
      size_t j = i;
      if (c == '\'' || c == '"') {
        j++;
        while (j < formula.size() && formula[j] != c) {
          j += formula[j] == '\\' ? 2 : 1;
        }
        j = j < formula.size() ? j + 1 : j;
      } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$') {
        while (j < formula.size() &&
               (std::isalnum(static_cast<unsigned char>(formula[j])) || formula[j] == '_' || formula[j] == '$')) {
          j++;
        }
      } else {
        out += c;
        i++;
        continue;
      }
      std::string word = formula.substr(i, j - i);
      auto r = renamed.find(word);
      out += r == renamed.end() ? word : r->second;
      i = j;
    }
    return out;
  }
};

} // namespace TestSupport

#endif
