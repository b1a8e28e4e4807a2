/*
 * Checks a proof step whose formulas are over $o alone by trying every
 * assignment: neither E nor cvc5 reads the $ite and $let of TPTP, but a
 * step built only from $o variables, $o constants, the connectives, $ite,
 * $let and $o equalities holds exactly when no assignment of its free
 * constants makes the premises true and the conclusion false (each
 * quantifier over $o is the conjunction or disjunction of its two
 * instances).
 *
 * Anything else (a symbol with arguments, a quantifier over another sort,
 * a numeral, a let that defines a function, too many constants) leaves the
 * step undecided, with the reason.
 */
#ifndef TESTS_SUPPORT_BOOLEANSTEPEVALUATION_HPP
#define TESTS_SUPPORT_BOOLEANSTEPEVALUATION_HPP

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

enum class BooleanStepVerdict { Valid, Invalid, Undecided };

namespace boolean_detail {

struct Undecidable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Expr {
  enum Kind { Const, Var, Sym, Not, And, Or, Imp, RevImp, Iff, Xor, Nand, Nor, Ite, Let, Forall, Exists, Eq, Neq } kind;
  bool value = false;             // of a Const
  std::string name;               // of a Var, Sym or Let
  std::vector<std::string> bound; // of a quantifier
  std::vector<std::unique_ptr<Expr>> kids;
};
using ExprPtr = std::unique_ptr<Expr>;

inline ExprPtr make(Expr::Kind k)
{
  auto e = std::make_unique<Expr>();
  e->kind = k;
  return e;
}

// A TPTP formula as zelmarn prints it: the binary connectives between
// unitary formulas (& and | chained), quantifiers over a unitary formula.
class Parser {
public:
  explicit Parser(const std::string& text) : _t(text) {}

  ExprPtr whole()
  {
    ExprPtr e = formula();
    skip();
    if (_i != _t.size()) {
      throw Undecidable("unread text: " + _t.substr(_i, 20));
    }
    return e;
  }

private:
  const std::string& _t;
  size_t _i = 0;

  void skip()
  {
    while (_i < _t.size() && std::isspace(static_cast<unsigned char>(_t[_i]))) {
      _i++;
    }
  }
  bool at(const std::string& s)
  {
    skip();
    return _t.compare(_i, s.size(), s) == 0;
  }
  bool eat(const std::string& s)
  {
    if (!at(s)) {
      return false;
    }
    _i += s.size();
    return true;
  }
  void expect(const std::string& s)
  {
    if (!eat(s)) {
      throw Undecidable("expected " + s + " at: " + _t.substr(_i, 20));
    }
  }
  std::string word()
  {
    skip();
    size_t b = _i;
    while (_i < _t.size() && (std::isalnum(static_cast<unsigned char>(_t[_i])) || _t[_i] == '_' || _t[_i] == '$')) {
      _i++;
    }
    if (b == _i) {
      throw Undecidable("unread text: " + _t.substr(_i, 20));
    }
    return _t.substr(b, _i - b);
  }

  ExprPtr formula()
  {
    ExprPtr left = unitary();
    static const std::vector<std::pair<std::string, Expr::Kind>> binary = {
        {"<=>", Expr::Iff}, {"<~>", Expr::Xor}, {"=>", Expr::Imp}, {"<=", Expr::RevImp},
        {"~|", Expr::Nor},  {"~&", Expr::Nand}, {"&", Expr::And},  {"|", Expr::Or}};
    for (const auto& [text, kind] : binary) {
      if (!eat(text)) {
        continue;
      }
      ExprPtr e = make(kind);
      e->kids.push_back(std::move(left));
      e->kids.push_back(unitary());
      while ((kind == Expr::And || kind == Expr::Or) && eat(text)) {
        e->kids.push_back(unitary());
      }
      return e;
    }
    return left;
  }

  ExprPtr unitary()
  {
    if (at("~") && !at("~|") && !at("~&")) {
      eat("~");
      ExprPtr e = make(Expr::Not);
      e->kids.push_back(unitary());
      return e;
    }
    if (at("!") && !at("!=")) {
      eat("!");
      return quantified(Expr::Forall);
    }
    if (eat("?")) {
      return quantified(Expr::Exists);
    }
    ExprPtr t = term();
    for (auto [text, kind] : {std::pair{"!=", Expr::Neq}, std::pair{"=", Expr::Eq}}) {
      if (at(text) && !at("=>")) {
        eat(text);
        ExprPtr e = make(kind);
        e->kids.push_back(std::move(t));
        e->kids.push_back(term());
        return e;
      }
    }
    return t;
  }

  ExprPtr quantified(Expr::Kind kind)
  {
    ExprPtr e = make(kind);
    expect("[");
    do {
      std::string v = word();
      if (!eat(":") || word() != "$o") {
        throw Undecidable("a quantifier over another sort than $o");
      }
      e->bound.push_back(v);
    } while (eat(","));
    expect("]");
    expect(":");
    e->kids.push_back(unitary());
    return e;
  }

  ExprPtr term()
  {
    if (eat("(")) {
      ExprPtr e = formula();
      expect(")");
      return e;
    }
    std::string w = word();
    if (w == "$true" || w == "$false") {
      ExprPtr e = make(Expr::Const);
      e->value = w == "$true";
      return e;
    }
    if (w == "$ite") {
      ExprPtr e = make(Expr::Ite);
      expect("(");
      for (int k = 0; k < 3; k++) {
        e->kids.push_back(formula());
        expect(k < 2 ? "," : ")");
      }
      return e;
    }
    if (w == "$let") {
      // $let(name: $o, name := binding, body), the type part optional
      expect("(");
      ExprPtr e = make(Expr::Let);
      e->name = word();
      if (eat(":")) {
        if (word() != "$o") {
          throw Undecidable("a let of another sort than $o");
        }
        expect(",");
        if (word() != e->name) {
          throw Undecidable("a let of several symbols");
        }
      }
      if (!eat(":=")) {
        throw Undecidable("a let that defines a function");
      }
      e->kids.push_back(formula());
      expect(",");
      e->kids.push_back(formula());
      expect(")");
      return e;
    }
    if (w[0] == '$' || std::isdigit(static_cast<unsigned char>(w[0]))) {
      throw Undecidable("the symbol " + w);
    }
    if (at("(")) {
      throw Undecidable("the application of " + w);
    }
    ExprPtr e = make(std::isupper(static_cast<unsigned char>(w[0])) ? Expr::Var : Expr::Sym);
    e->name = w;
    return e;
  }
};

// Values by name: quantified variables and let names, innermost last.
using Scope = std::vector<std::pair<std::string, bool>>;

// Whether the term is sure to be of sort $o, so that an equality of two
// such is a comparison of truth values.
inline bool ofSortBool(const Expr& e, const std::set<std::string>& boolConstants)
{
  switch (e.kind) {
  case Expr::Sym: return boolConstants.count(e.name) > 0;
  case Expr::Ite: return ofSortBool(*e.kids[1], boolConstants) && ofSortBool(*e.kids[2], boolConstants);
  case Expr::Let: return ofSortBool(*e.kids[1], boolConstants);
  default: return true;
  }
}

inline void collect(const Expr& e, std::set<std::string>& symbols, std::set<std::string>& bound,
                    const std::set<std::string>& boolConstants)
{
  if ((e.kind == Expr::Eq || e.kind == Expr::Neq) &&
      !(ofSortBool(*e.kids[0], boolConstants) || ofSortBool(*e.kids[1], boolConstants))) {
    throw Undecidable("an equality of another sort than $o");
  }
  if (e.kind == Expr::Sym && !bound.count(e.name)) {
    symbols.insert(e.name);
  }
  if (e.kind == Expr::Var && !bound.count(e.name)) {
    throw Undecidable("the free variable " + e.name);
  }
  if (e.kind == Expr::Let) {
    collect(*e.kids[0], symbols, bound, boolConstants);
    bool fresh = bound.insert(e.name).second;
    collect(*e.kids[1], symbols, bound, boolConstants);
    if (fresh) {
      bound.erase(e.name);
    }
    return;
  }
  std::vector<std::string> added;
  for (const std::string& v : e.bound) {
    if (bound.insert(v).second) {
      added.push_back(v);
    }
  }
  for (const ExprPtr& k : e.kids) {
    collect(*k, symbols, bound, boolConstants);
  }
  for (const std::string& v : added) {
    bound.erase(v);
  }
}

inline bool lookup(const Scope& scope, const std::string& name)
{
  for (size_t i = scope.size(); i-- > 0;) {
    if (scope[i].first == name) {
      return scope[i].second;
    }
  }
  throw Undecidable("unbound " + name);
}

inline bool eval(const Expr& e, Scope& scope)
{
  auto kid = [&](size_t i) { return eval(*e.kids[i], scope); };
  switch (e.kind) {
  case Expr::Const: return e.value;
  case Expr::Var:
  case Expr::Sym: return lookup(scope, e.name);
  case Expr::Not: return !kid(0);
  case Expr::And:
  case Expr::Or: {
    bool conj = e.kind == Expr::And;
    for (size_t i = 0; i < e.kids.size(); i++) {
      if (kid(i) != conj) {
        return !conj;
      }
    }
    return conj;
  }
  case Expr::Imp: return !kid(0) || kid(1);
  case Expr::RevImp: return kid(0) || !kid(1);
  case Expr::Iff:
  case Expr::Eq: return kid(0) == kid(1);
  case Expr::Xor:
  case Expr::Neq: return kid(0) != kid(1);
  case Expr::Nand: return !(kid(0) && kid(1));
  case Expr::Nor: return !(kid(0) || kid(1));
  case Expr::Ite: return kid(0) ? kid(1) : kid(2);
  case Expr::Let: {
    bool value = kid(0);
    scope.push_back({e.name, value});
    bool r = kid(1);
    scope.pop_back();
    return r;
  }
  case Expr::Forall:
  case Expr::Exists: {
    // every assignment of the bound variables, as the bits of a counter
    bool universal = e.kind == Expr::Forall;
    size_t n = e.bound.size();
    for (unsigned long bits = 0; bits < (1ul << n); bits++) {
      for (size_t v = 0; v < n; v++) {
        scope.push_back({e.bound[v], ((bits >> v) & 1) != 0});
      }
      bool r = kid(0);
      scope.resize(scope.size() - n);
      if (r != universal) {
        return !universal;
      }
    }
    return universal;
  }
  }
  return false;
}

} // namespace boolean_detail

// Whether the conclusion follows from the premises (TPTP formula texts),
// the constants declared of sort $o given; why it is undecided in why.
inline BooleanStepVerdict evaluateBooleanStep(const std::vector<std::string>& premises, const std::string& conclusion,
                                              const std::set<std::string>& boolConstants, std::string& why)
{
  using namespace boolean_detail;
  constexpr size_t maxSymbols = 16;
  try {
    std::vector<ExprPtr> given;
    for (const std::string& p : premises) {
      given.push_back(Parser(p).whole());
    }
    ExprPtr goal = Parser(conclusion).whole();
    std::set<std::string> symbols, bound;
    for (const ExprPtr& g : given) {
      collect(*g, symbols, bound, boolConstants);
    }
    collect(*goal, symbols, bound, boolConstants);
    if (symbols.size() > maxSymbols) {
      throw Undecidable("too many constants");
    }
    std::vector<std::string> names(symbols.begin(), symbols.end());
    for (unsigned long bits = 0; bits < (1ul << names.size()); bits++) {
      Scope scope;
      for (size_t v = 0; v < names.size(); v++) {
        scope.push_back({names[v], ((bits >> v) & 1) != 0});
      }
      bool premisesHold = true;
      for (size_t k = 0; k < given.size() && premisesHold; k++) {
        premisesHold = eval(*given[k], scope);
      }
      if (premisesHold && !eval(*goal, scope)) {
        return BooleanStepVerdict::Invalid;
      }
    }
    return BooleanStepVerdict::Valid;
  } catch (const Undecidable& u) {
    why = u.what();
    return BooleanStepVerdict::Undecided;
  }
}

} // namespace TestSupport

#endif
