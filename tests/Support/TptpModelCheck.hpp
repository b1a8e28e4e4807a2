/*
 * TptpModelCheck: an evaluator of printed finite models that shares no code
 * with the prover. It reads TPTP cnf clauses and the three interpretation
 * formulas (domain, constant values, true atoms) and says whether every
 * clause is true for every assignment of its variables over the domain.
 *
 * The model has to decide the clauses on its own: a constant it gives no
 * value ranges over the whole domain, like a variable of the clause, and an
 * atom it does not list is neither true nor false, so a literal on it never
 * makes a clause true. Equality is identity of elements; a distinct object
 * ("...") denotes itself and must be an element of the domain. Without a
 * domain formula only propositional clauses can be decided.
 */
#ifndef TESTS_SUPPORT_TPTPMODELCHECK_HPP
#define TESTS_SUPPORT_TPTPMODELCHECK_HPP

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Support/TptpLexer.hpp"

namespace TestSupport {

class TptpModelCheck {
public:
  // false with the reason in error() when the text is not TPTP of the
  // expected shape
  bool readClauses(const std::string& text)
  {
    Lexer lx(text);
    while (!lx.atEnd()) {
      std::string word = lx.next();
      if (word != "cnf") {
        return fail("expected cnf, got '" + word + "'");
      }
      if (!lx.expect("(")) {
        return fail("cnf without (");
      }
      lx.next();
      if (!lx.expect(",")) {
        return fail("cnf name without ,");
      }
      lx.next();
      if (!lx.expect(",")) {
        return fail("cnf role without ,");
      }
      Clause cl;
      if (!parseClause(lx, cl) || !lx.expect(")") || !lx.expect(".")) {
        return fail("bad clause near '" + lx.peek() + "'");
      }
      _clauses.push_back(cl);
    }
    return true;
  }

  bool readModel(const std::string& text)
  {
    Lexer lx(text);
    while (!lx.atEnd()) {
      if (lx.next() != "fof" || !lx.expect("(")) {
        return fail("model formula is not fof(");
      }
      std::string name = lx.next();
      if (!lx.expect(",")) {
        return fail("model formula name without ,");
      }
      std::string role = lx.next();
      if (!lx.expect(",")) {
        return fail("model formula role without ,");
      }
      bool ok = false;
      if (role == "interpretation_domain") {
        ok = parseDomain(lx);
      } else if (role == "interpretation_terms") {
        ok = parseTerms(lx);
      } else if (role == "interpretation_atoms") {
        ok = parseAtoms(lx);
      } else {
        return fail("unknown role " + role);
      }
      if (!ok || !lx.expect(")") || !lx.expect(".")) {
        return fail("bad model formula " + name + " near '" + lx.peek() + "'");
      }
    }
    return true;
  }

  // Every clause true in the model; otherwise the first false clause and an
  // assignment that falsifies it in error().
  bool check()
  {
    if (!_error.empty()) {
      return false;
    }
    for (const std::string& d : _domain) {
      if (d.empty() || d[0] != '"') {
        return fail("domain element " + d + " is not a distinct object");
      }
    }
    if (std::set<std::string>(_domain.begin(), _domain.end()).size() != _domain.size()) {
      return fail("a domain element is listed twice");
    }
    for (auto& c : _constants) {
      if (!isElement(c.second)) {
        return fail("constant " + c.first + " has the value " + c.second + " outside the domain");
      }
    }
    for (auto& a : _atoms) {
      for (const std::string& arg : a.first.second) {
        if (!isElement(arg)) {
          return fail("atom argument " + arg + " is not an element");
        }
      }
    }
    for (size_t i = 0; i < _clauses.size(); i++) {
      if (!checkClause(_clauses[i])) {
        return fail("clause " + std::to_string(i + 1) + " is false: " + _error);
      }
    }
    return true;
  }

  const std::string& error() const { return _error; }
  size_t clauseCount() const { return _clauses.size(); }
  const std::vector<std::string>& domain() const { return _domain; }

private:
  struct Term {
    std::string head; // variable, constant, or "..." distinct object
    std::vector<Term> args;
    bool isVar() const { return !head.empty() && (std::isupper(static_cast<unsigned char>(head[0])) || head[0] == '_'); }
  };
  struct Literal {
    bool positive = true;
    bool equality = false;
    std::string pred;
    std::vector<Term> args;
  };
  using Clause = std::vector<Literal>;
  using AtomKey = std::pair<std::string, std::vector<std::string>>;

  using Lexer = TptpLexer;

  bool fail(const std::string& why)
  {
    _error = why;
    return false;
  }

  bool parseTerm(Lexer& lx, Term& t)
  {
    t.head = lx.next();
    if (t.head.empty() || !(std::isalnum(static_cast<unsigned char>(t.head[0])) || t.head[0] == '\'' ||
                            t.head[0] == '"' || t.head[0] == '_' || t.head[0] == '$')) {
      return false;
    }
    if (lx.peek() == "(") {
      lx.next();
      do {
        t.args.emplace_back();
        if (!parseTerm(lx, t.args.back())) {
          return false;
        }
      } while (lx.peek() == "," && !lx.next().empty());
      return lx.expect(")");
    }
    return true;
  }

  bool parseLiteral(Lexer& lx, Literal& lit)
  {
    if (lx.peek() == "~") {
      lx.next();
      lit.positive = false;
    }
    Term left;
    if (!parseTerm(lx, left)) {
      return false;
    }
    std::string op = lx.peek();
    if (op == "=" || op == "!=") {
      lx.next();
      Term right;
      if (!parseTerm(lx, right)) {
        return false;
      }
      lit.equality = true;
      if (op == "!=") {
        lit.positive = !lit.positive;
      }
      lit.args = {left, right};
      return true;
    }
    lit.pred = left.head;
    lit.args = left.args;
    return true;
  }

  bool parseClause(Lexer& lx, Clause& cl)
  {
    bool paren = lx.peek() == "(";
    if (paren) {
      lx.next();
    }
    do {
      Literal lit;
      if (!parseLiteral(lx, lit)) {
        return false;
      }
      cl.push_back(lit);
    } while (lx.peek() == "|" && !lx.next().empty());
    return !paren || lx.expect(")");
  }

  bool parseDomain(Lexer& lx)
  {
    if (!lx.expect("!") || !lx.expect("[")) {
      return false;
    }
    std::string var = lx.next();
    if (!lx.expect("]") || !lx.expect(":") || !lx.expect("(")) {
      return false;
    }
    do {
      if (lx.next() != var || !lx.expect("=")) {
        return false;
      }
      _domain.push_back(lx.next());
    } while (lx.peek() == "|" && !lx.next().empty());
    _hasDomain = true;
    return lx.expect(")");
  }

  bool parseTerms(Lexer& lx)
  {
    if (!lx.expect("(")) {
      return false;
    }
    do {
      std::string c = lx.next();
      if (!lx.expect("=")) {
        return false;
      }
      std::string e = lx.next();
      if (_constants.count(c) && _constants[c] != e) {
        return fail("constant " + c + " has two values");
      }
      _constants[c] = e;
    } while (lx.peek() == "&" && !lx.next().empty());
    return lx.expect(")");
  }

  bool parseAtoms(Lexer& lx)
  {
    if (!lx.expect("(")) {
      return false;
    }
    do {
      Literal lit;
      if (!parseLiteral(lx, lit) || lit.equality) {
        return false;
      }
      AtomKey key{lit.pred, {}};
      for (const Term& a : lit.args) {
        if (!a.args.empty()) {
          return false;
        }
        key.second.push_back(a.head);
      }
      auto it = _atoms.find(key);
      if (it != _atoms.end() && it->second != lit.positive) {
        return fail("atom " + lit.pred + " listed with both signs");
      }
      _atoms[key] = lit.positive;
    } while (lx.peek() == "&" && !lx.next().empty());
    return lx.expect(")");
  }

  bool isElement(const std::string& e) const
  {
    for (const std::string& d : _domain) {
      if (d == e) {
        return true;
      }
    }
    return false;
  }

  // The open symbols of a term: variables and constants without a value.
  void collectOpen(const Term& t, std::vector<std::string>& open) const
  {
    if (t.args.empty() && t.head[0] != '"' && (t.isVar() || !_constants.count(t.head))) {
      for (const std::string& o : open) {
        if (o == t.head) {
          return;
        }
      }
      open.push_back(t.head);
    }
    for (const Term& a : t.args) {
      collectOpen(a, open);
    }
  }

  // The element a term denotes, or "" when it cannot denote one.
  std::string eval(const Term& t, const std::map<std::string, std::string>& asg) const
  {
    if (!t.args.empty()) {
      return "";
    }
    if (t.head[0] == '"') {
      return t.head;
    }
    auto a = asg.find(t.head);
    if (a != asg.end()) {
      return a->second;
    }
    auto c = _constants.find(t.head);
    return c == _constants.end() ? "" : c->second;
  }

  // 1 true, 0 false, -1 not decided by the model
  int literalValue(const Literal& lit, const std::map<std::string, std::string>& asg) const
  {
    std::vector<std::string> args;
    for (const Term& a : lit.args) {
      args.push_back(eval(a, asg));
      if (args.back().empty()) {
        return -1;
      }
    }
    if (lit.equality) {
      return (args[0] == args[1]) == lit.positive;
    }
    if (lit.pred == "$true" || lit.pred == "$false") {
      return (lit.pred == "$true") == lit.positive;
    }
    auto it = _atoms.find(AtomKey{lit.pred, args});
    if (it == _atoms.end()) {
      return -1;
    }
    return it->second == lit.positive;
  }

  bool checkClause(const Clause& cl)
  {
    std::vector<std::string> open;
    for (const Literal& lit : cl) {
      for (const Term& a : lit.args) {
        collectOpen(a, open);
      }
      for (const Term& a : lit.args) {
        if (!a.args.empty()) {
          return fail("a function symbol with arguments (" + a.head + ") has no interpretation");
        }
        if (a.head[0] == '"' && !isElement(a.head)) {
          return fail("the distinct object " + a.head + " is not in the domain");
        }
      }
    }
    if (!open.empty() && !_hasDomain) {
      return fail("no domain for the symbols of a clause");
    }
    std::map<std::string, std::string> asg;
    std::vector<size_t> idx(open.size(), 0);
    for (;;) {
      for (size_t i = 0; i < open.size(); i++) {
        asg[open[i]] = _domain[idx[i]];
      }
      bool satisfied = false;
      for (const Literal& lit : cl) {
        satisfied |= literalValue(lit, asg) == 1;
      }
      if (!satisfied) {
        std::string where;
        for (auto& a : asg) {
          where += " " + a.first + "=" + a.second;
        }
        return fail("under" + where);
      }
      size_t k = 0;
      while (k < open.size() && ++idx[k] == _domain.size()) {
        idx[k++] = 0;
      }
      if (k == open.size()) {
        return true;
      }
    }
  }

  std::vector<Clause> _clauses;
  std::vector<std::string> _domain;
  bool _hasDomain = false;
  std::map<std::string, std::string> _constants;
  std::map<AtomKey, bool> _atoms;
  std::string _error;
};

} // namespace TestSupport

#endif
