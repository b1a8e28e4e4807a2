#include "Generator.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "Names.hpp"

namespace AnswerFuzz {

Problem Generator::make()
{
  Problem p;
  unsigned roll = below(100);
  p.family = roll < 18 ? Family::Fof : roll < 30 ? Family::Cnf : roll < 60 ? Family::Tff : roll < 74 ? Family::Arith : Family::Smt;
  _p = &p;
  _fresh = 0;
  _bound = 0;
  _cluster = below(64);
  // enough of them that a campaign of a minute meets a dozen
  if ((p.family == Family::Smt && chance(40)) || (p.family == Family::Tff && chance(15))) {
    p.family = Family::Smt;
    datatypeProblem();
    return p;
  }
  signature();
  if (p.family == Family::Smt && chance(25)) {
    p.quoting = _rng() | 1;
  }
  // fewer beside a small array sort, whose size alone may decide the problem
  bool small = std::any_of(p.sorts.begin(), p.sorts.end(), isSmallArray);
  unsigned count = small ? 1 + below(3) : 2 + below(p.family == Family::Cnf ? 6 : 4);
  for (unsigned i = 0; i < count; i++) {
    if (p.family == Family::Cnf) {
      p.formulas.push_back(clause());
    } else {
      p.formulas.push_back(formula(2 + below(2)));
    }
  }
  smallSortAxioms();
  p.conjecture = p.family != Family::Cnf && chance(55);
  if (_bigJunction) {
    // the deep shapes most often: there the walks that recurse per level are
    if (chance(60)) {
      deepShape();
    } else {
      bigJunction();
    }
  }
  return p;
}

void Generator::add(const std::string& name, std::vector<std::string> args, const std::string& result,
         SymKind kind)
{
  _p->symbols.push_back({name, std::move(args), result, kind});
}

void Generator::signature()
{
  Problem& p = *_p;
  std::vector<std::string> termSorts;
  switch (p.family) {
  case Family::Fof:
  case Family::Cnf: termSorts = {"$i"}; break;
  case Family::Tff:
    termSorts = {"$i"};
    for (unsigned i = 0, n = below(3); i < n; i++) {
      termSorts.push_back("s" + std::to_string(i));
    }
    break;
  case Family::Arith: {
    static const std::vector<std::string> numeric = {"$int", "$rat", "$real"};
    termSorts = {pick(numeric)};
    p.numeralsOnly = chance(25);
    if (p.numeralsOnly || chance(50)) {
      termSorts.push_back("$i");
    }
    break;
  }
  case Family::Smt: {
    // an array over small sorts, most often in a problem the model
    // builder takes (no arithmetic, no list)
    bool small = chance(55);
    if (chance(50)) {
      termSorts.push_back("$i");
    }
    if (chance(small ? 15 : 60)) {
      termSorts.push_back("$int");
    }
    if (chance(small ? 5 : 25)) {
      termSorts.push_back("$real");
    }
    unsigned d = below(small ? 3 : 4); // 0 none, 1 enumeration, 2 record of Bools, 3 list
    if (d == 1 || chance(30)) {
      p.datatypes.push_back({"E", {{"e0", {}}, {"e1", {}}}});
      if (chance(50)) {
        p.datatypes.back().ctors.push_back({"e2", {}});
      }
      termSorts.push_back("E");
    }
    if (d == 2 || chance(20)) {
      p.datatypes.push_back({"P", {{"mk", {{"pf", "$o"}, {"ps", "$o"}}}}});
      termSorts.push_back("P");
    }
    if (d == 3 || chance(small ? 5 : 20)) {
      std::string elem = termSorts.empty() || chance(50) ? "$int" : termSorts[0];
      if (elem == "E" || elem == "P") {
        elem = "$int";
      }
      if (std::find(termSorts.begin(), termSorts.end(), elem) == termSorts.end()) {
        termSorts.push_back(elem);
      }
      p.datatypes.push_back({"L", {{"nil", {}}, {"cons", {{"hd", elem}, {"tl", "L"}}}}});
      termSorts.push_back("L");
    }
    if (std::find(termSorts.begin(), termSorts.end(), "$int") != termSorts.end() && chance(25)) {
      termSorts.push_back("ArrII");
      add("select", {"ArrII", "$int"}, "$int", SymKind::Select);
      add("store", {"ArrII", "$int", "$int"}, "ArrII", SymKind::Store);
    }
    if (small) {
      // an array over small sorts has as many elements as there are
      // functions from its index to its value sort: a prover that
      // counts them freely finds models of problems that have none
      static const std::vector<std::string> small = {"$o", "D", "sB"};
      std::string index = pick(small), value = pick(small);
      for (const std::string& s : {index, value}) {
        if (std::find(termSorts.begin(), termSorts.end(), s) != termSorts.end() || s == "$o") {
          continue;
        }
        termSorts.push_back(s);
        if (s == "D") {
          p.datatypes.push_back({"D", {{"d0", {}}}});
        } else {
          _bound = 1 + below(2);
        }
      }
      std::string array = smallArray(index, value);
      termSorts.push_back(array);
      // select makes the builder refuse the problem, the sort alone does not
      if (chance(35)) {
        add("sel" + std::to_string(p.symbols.size()), {array, index}, value, SymKind::Select);
      }
      if (chance(25)) {
        add("sto" + std::to_string(p.symbols.size()), {array, index, value}, array, SymKind::Store);
      }
    }
    if (termSorts.empty()) {
      termSorts.push_back("$i");
    }
    datatypeSymbols();
    break;
  }
  }
  p.sorts = termSorts;
  if (fool()) {
    p.sorts.push_back("$o");
  }
  // argument sorts: the term sorts, and $o where FOOL is read
  std::vector<std::string> argSorts;
  for (const std::string& s : termSorts) {
    if (!(p.numeralsOnly && isNumeric(s))) {
      argSorts.push_back(s);
    }
  }
  if (fool()) {
    argSorts.push_back("$o");
  }
  unsigned sym = 0;
  for (const std::string& s : termSorts) {
    if (isSmallArray(s)) {
      // one more than the elements of the largest ($o to $o, or to or
      // from a bound of two), so that they may all be asked to differ
      for (int i = 0; i < 5; i++) {
        add("k" + std::to_string(sym++), {}, s);
      }
      continue;
    }
    if (s == "ArrII" || s == "P" || s == "L" || s == "E" || s == "D") {
      if (s == "ArrII" || chance(60)) {
        add("k" + std::to_string(sym++), {}, s);
      }
      continue;
    }
    // a numerals-only sort may hold no constant at all: its numerals are
    // then its only terms, and a prover need not see arithmetic in it
    unsigned constants = p.numeralsOnly && isNumeric(s) ? below(3) : 1 + below(isNumeric(s) ? 2 : 3);
    for (unsigned i = 0; i < constants; i++) {
      add("c" + std::to_string(sym++), {}, s);
    }
    for (unsigned i = 0, n = p.numeralsOnly && isNumeric(s) ? 0 : below(3); i < n; i++) {
      std::vector<std::string> args;
      for (unsigned a = 0, arity = 1 + below(2); a < arity; a++) {
        args.push_back(chance(60) ? s : pick(argSorts));
      }
      add("f" + std::to_string(sym++), args, s);
    }
  }
  for (unsigned i = 0, n = 1 + below(3); i < n; i++) {
    std::vector<std::string> args;
    for (unsigned a = 0, arity = below(3); a < arity; a++) {
      args.push_back(pick(argSorts));
    }
    add("p" + std::to_string(sym++), args, "$o");
  }
  if (fool() && chance(60)) {
    add("q" + std::to_string(sym++), {}, "$o");
  }
  if ((p.family == Family::Tff || p.family == Family::Fof || p.family == Family::Cnf) && chance(20)) {
    for (unsigned i = 0, n = 2 + below(2); i < n; i++) {
      add("\"d" + std::to_string(i) + "\"", {}, "$i", SymKind::DistinctObject);
    }
  }
  oddNames();
}

// Names a reader or printer may take wrong: a constant named like an
// element of the model builder (fmb_$i_2 in TPTP, written in quotes;
// fmb_U()_2 where the SMT-LIB sort U is read as U()), and symbols whose
// SMT-LIB names need bars (their TPTP names, quotes).
void Generator::oddNames()
{
  Problem& p = *_p;
  if (p.family != Family::Arith && chance(55)) {
    std::set<std::string> renamed;
    for (Symbol& s : p.symbols) {
      bool uninterpreted = s.result == "$i" || s.result[0] == 's';
      if (s.kind == SymKind::Plain && s.args.empty() && uninterpreted && !renamed.count(s.result) && chance(70)) {
        renamed.insert(s.result);
        std::string sort = p.family == Family::Smt ? smtSort(s.result) + "()" : s.result;
        s.name = "fmb_" + sort + "_" + std::to_string(1 + below(2));
      }
    }
  }
  if ((p.family == Family::Smt || p.family == Family::Tff) && chance(30)) {
    static const std::vector<std::string> shapes = {"a b", "1x", "x;y", "p(q)", "a-b"};
    for (size_t i = 0; i < p.symbols.size(); i++) {
      Symbol& s = p.symbols[i];
      if (s.kind == SymKind::Plain && s.name.rfind("fmb_", 0) != 0 && chance(30)) {
        s.name = pick(shapes) + std::to_string(i);
      }
    }
  }
}

// The axiom that bounds sB, and a distinctness of the constants of a
// small array sort that its size may refute.
void Generator::smallSortAxioms()
{
  Problem& p = *_p;
  auto var = [](const std::string& name) {
    Node v;
    v.op = Op::Var;
    v.name = name;
    v.sort = "sB";
    return v;
  };
  auto eq = [&](const std::string& a, const std::string& b) {
    Node n;
    n.op = Op::Eq;
    n.sort = "$o";
    n.kids = {var(a), var(b)};
    return n;
  };
  if (_bound > 0) {
    // one element (X = Y) or two (X = Y | Y = Z | X = Z)
    Node body = eq("B0", "B1");
    std::vector<std::string> vars = {"B0", "B1"};
    if (_bound == 2) {
      Node any;
      any.op = Op::Or;
      any.sort = "$o";
      any.kids = {eq("B0", "B1"), eq("B1", "B2"), eq("B0", "B2")};
      body = any;
      vars.push_back("B2");
    }
    for (size_t i = vars.size(); i-- > 0;) {
      Node q;
      q.op = Op::Forall;
      q.sort = "$o";
      q.name = vars[i];
      q.bound = "sB";
      q.kids.push_back(body);
      body = q;
    }
    p.formulas.insert(p.formulas.begin(), body);
  }
  auto size = [&](const std::string& s) -> unsigned { return s == "$o" ? 2 : s == "D" ? 1 : _bound; };
  for (const std::string& s : p.sorts) {
    if (!isSmallArray(s) || !chance(75)) {
      continue;
    }
    size_t comma = s.find(',');
    unsigned elements = 1;
    for (unsigned i = 0, n = size(s.substr(4, comma - 4)); i < n; i++) {
      elements *= size(s.substr(comma + 1, s.size() - comma - 2));
    }
    Node d;
    d.op = Op::Distinct;
    d.sort = "$o";
    for (const Symbol* k : producing(s, true)) {
      if (d.kids.size() < std::max(2u, elements + (chance(70) ? 1 : 0))) {
        d.kids.push_back(apply(*k, 0));
      }
    }
    p.formulas.insert(p.formulas.begin(), d);
  }
}

std::vector<const Symbol*> Generator::producing(const std::string& sort, bool constantsOnly)
{
  std::vector<const Symbol*> out;
  for (const Symbol& s : _p->symbols) {
    if (s.result == sort && (!constantsOnly || s.args.empty()) && s.kind != SymKind::Tester) {
      out.push_back(&s);
    }
  }
  return out;
}

// A magnitude near a limit of the machine's integers (2^31, 2^32, 2^63),
// on either side of it, in decimal: the reader holds no more than 32 bits.
std::string Generator::nearLimit()
{
  static const unsigned long long limits[] = {1ull << 31, 1ull << 32, 1ull << 63};
  unsigned long long m = limits[below(3)] + below(5) - 2;
  return std::to_string(m);
}

Node Generator::literal(const std::string& sort)
{
  if ((_p->family == Family::Arith || _p->family == Family::Smt) && sort != "$int" && chance(30)) {
    return closeNumeral(sort);
  }
  Node n;
  n.op = Op::Num;
  n.sort = sort;
  if ((_p->family == Family::Arith || _p->family == Family::Smt) && (_p->numeralsOnly || chance(25))) {
    std::string sign = chance(50) ? "-" : "";
    if (sort == "$int") {
      n.name = sign + nearLimit();
    } else if (sort == "$rat") {
      // past the range in the numerator, the denominator or both
      unsigned shape = below(3);
      n.name = sign + (shape == 1 ? std::to_string(1 + below(3)) : nearLimit()) + "/" +
               (shape == 0 ? std::to_string(1 + below(3)) : nearLimit());
    } else if (chance(_p->numeralsOnly ? 35 : 10)) {
      // an exponent longer than the reader expands: a value it cannot know
      n.name = sign + std::to_string(1 + below(9)) + "e" + std::to_string(4001 + below(3));
    } else {
      n.name = sign + nearLimit() + (chance(50) ? ".5" : ".0");
    }
    return n;
  }
  int v = static_cast<int>(below(7)) - 3;
  if (sort == "$int") {
    n.name = std::to_string(v);
  } else if (sort == "$rat") {
    // a $rat literal has its slash: "2" would be an $int
    n.name = std::to_string(v) + "/" + std::to_string(1 + below(3));
  } else {
    n.name = std::to_string(v) + (chance(50) ? ".5" : ".0");
    if (n.name == "0.5" && chance(50)) {
      n.name = "-0.5";
    }
  }
  return n;
}

Node Generator::apply(const Symbol& s, unsigned depth)
{
  Node n;
  n.op = Op::Sym;
  n.name = s.name;
  n.sort = s.result;
  for (const std::string& a : s.args) {
    n.kids.push_back(term(a, depth ? depth - 1 : 0));
  }
  return n;
}

Node Generator::boolConstant(bool value)
{
  Node n;
  n.op = value ? Op::True : Op::False;
  n.sort = "$o";
  return n;
}

Node Generator::term(const std::string& sort, unsigned depth)
{
  if (sort == "$o") {
    if (fullBool() && depth > 0 && chance(40)) {
      return formula(depth - 1);
    }
    std::vector<Node> choices;
    for (const auto& [v, s] : _scope) {
      if (s == "$o") {
        choices.push_back(var(v, s));
      }
    }
    for (const Symbol* s : producing("$o", true)) {
      choices.push_back(apply(*s, 0));
    }
    if (choices.empty() || chance(40)) {
      return boolConstant(chance(50));
    }
    return pick(choices);
  }
  std::vector<std::function<Node()>> ways;
  for (const auto& [v, s] : _scope) {
    if (s == sort) {
      std::string name = v;
      ways.push_back([this, name, sort] { return var(name, sort); });
    }
  }
  if (isNumeric(sort)) {
    ways.push_back([this, sort] { return literal(sort); });
  }
  for (const Symbol* s : producing(sort, depth == 0)) {
    ways.push_back([this, s, depth] { return apply(*s, depth); });
  }
  if (depth > 0) {
    if (isNumeric(sort) && !_p->numeralsOnly) {
      ways.push_back([this, sort, depth] {
        Node n;
        n.op = Op::Arith;
        n.sort = sort;
        unsigned k = below(4);
        n.name = k == 0 ? "sum" : k == 1 ? "difference" : k == 2 ? "product" : "uminus";
        n.kids.push_back(term(sort, depth - 1));
        if (n.name == "product") {
          n.kids.push_back(literal(sort)); // linear, so that the peers settle it
        } else if (n.name != "uminus") {
          n.kids.push_back(term(sort, depth - 1));
        }
        return n;
      });
    }
    // their elimination brings variables of the numeric sort
    if (fool() || (_p->family == Family::Arith && !_p->numeralsOnly)) {
      ways.push_back([this, sort, depth] {
        Node n;
        n.op = Op::Ite;
        n.sort = sort;
        n.kids.push_back(formula(depth - 1));
        n.kids.push_back(term(sort, depth - 1));
        n.kids.push_back(term(sort, depth - 1));
        return n;
      });
      ways.push_back([this, sort, depth] { return let(sort, depth, false); });
    }
  }
  if (ways.empty()) {
    // a datatype without a constant of its own: a constructor at depth 0
    for (const Symbol& s : _p->symbols) {
      if (s.result == sort && s.kind == SymKind::Ctor) {
        return apply(s, 0);
      }
    }
    for (const Symbol& s : _p->symbols) {
      if (s.result == sort) {
        return apply(s, 0);
      }
    }
    return boolConstant(true);
  }
  return ways[below(static_cast<unsigned>(ways.size()))]();
}

Node Generator::var(const std::string& name, const std::string& sort)
{
  Node n;
  n.op = name[0] == 'l' ? Op::Sym : Op::Var; // a $let name is a constant
  n.name = name;
  n.sort = sort;
  return n;
}

std::string Generator::quantifiable()
{
  std::vector<std::string> sorts;
  for (const std::string& s : _p->sorts) {
    if (s != "ArrII" && !(_p->numeralsOnly && isNumeric(s))) {
      sorts.push_back(s);
    }
  }
  return pick(sorts);
}

// Where the SMT-LIB form draws bars, a binder may take the name of a
// constant of its sort: in the binder's body the name is the bound one,
// however the bars fall on its occurrences.
void Generator::shadow(Node& binder)
{
  if (_p->quoting == 0 || !chance(30)) {
    return;
  }
  std::vector<std::string> names;
  for (const Symbol& s : _p->symbols) {
    if (s.kind == SymKind::Plain && s.args.empty() && s.result == binder.bound) {
      names.push_back(s.name);
    }
  }
  if (!names.empty()) {
    binder.name = pick(names);
  }
}

Node Generator::let(const std::string& sort, unsigned depth, bool isFormula)
{
  Node n;
  n.op = Op::Let;
  n.sort = sort;
  n.name = "l" + std::to_string(_fresh++);
  std::vector<std::string> sorts;
  for (const std::string& s : _p->sorts) {
    if ((s != "$o" || fullBool()) && !(_p->numeralsOnly && isNumeric(s))) {
      sorts.push_back(s);
    }
  }
  n.bound = pick(sorts);
  n.kids.push_back(term(n.bound, depth - 1));
  shadow(n);
  _scope.push_back({n.name, n.bound});
  n.kids.push_back(isFormula ? formula(depth - 1) : term(sort, depth - 1));
  _scope.pop_back();
  return n;
}

Node Generator::equality(unsigned depth)
{
  std::vector<std::string> sorts = _p->sorts;
  std::string s = pick(sorts);
  Node n;
  n.op = Op::Eq;
  n.sort = "$o";
  n.kids.push_back(term(s, depth));
  n.kids.push_back(term(s, depth));
  if (s == "$o" && chance(50)) {
    // the shapes users write: X = $true, p = $false
    n.kids[chance(50) ? 1 : 0] = boolConstant(chance(50));
  }
  return n;
}

Node Generator::atom(unsigned depth)
{
  unsigned roll = below(100);
  std::vector<const Symbol*> preds;
  for (const Symbol& s : _p->symbols) {
    if (s.result == "$o") {
      preds.push_back(&s);
    }
  }
  std::string numeric;
  for (const std::string& s : _p->sorts) {
    if (isNumeric(s)) {
      numeric = s;
    }
  }
  if (!numeric.empty() && !_p->numeralsOnly && roll < 30) {
    static const std::vector<std::string> comparisons = {"less", "lesseq", "greater", "greatereq"};
    Node n;
    n.op = Op::Arith;
    n.sort = "$o";
    n.name = pick(comparisons);
    n.kids.push_back(term(numeric, depth));
    n.kids.push_back(term(numeric, depth));
    return n;
  }
  if (roll < 55 || preds.empty()) {
    if (_p->family == Family::Smt && chance(15)) {
      Node n;
      n.op = Op::Distinct;
      n.sort = "$o";
      std::string s = quantifiable();
      for (int i = 0; i < 3; i++) {
        n.kids.push_back(term(s, depth));
      }
      return n;
    }
    return equality(depth);
  }
  return apply(*pick(preds), depth);
}

Node Generator::formula(unsigned depth)
{
  if (fool() && chance(15)) {
    // a $o variable as a whole formula: a branch or condition of an
    // if-then-else, a let body, an operand of any connective
    std::vector<Node> vars;
    for (const auto& [v, s] : _scope) {
      if (s == "$o") {
        vars.push_back(var(v, s));
      }
    }
    if (!vars.empty()) {
      return pick(vars);
    }
  }
  if (depth == 0 || chance(25)) {
    if (fool() && chance(15)) {
      return term("$o", 0);
    }
    return atom(depth ? depth - 1 : 1);
  }
  Node n;
  n.sort = "$o";
  unsigned roll = below(100);
  if (roll < 12) {
    n.op = Op::Not;
    n.kids.push_back(formula(depth - 1));
  } else if (roll < 50) {
    n.op = roll < 30 ? Op::And : roll < 42 ? Op::Or : roll < 46 ? Op::Imp : Op::Iff;
    unsigned k = (n.op == Op::And || n.op == Op::Or) ? 2 + below(2) : 2;
    for (unsigned i = 0; i < k; i++) {
      n.kids.push_back(formula(depth - 1));
    }
  } else if (roll < 88) {
    n.op = chance(55) ? Op::Forall : Op::Exists;
    n.name = "X" + std::to_string(_fresh++);
    n.bound = quantifiable();
    shadow(n);
    _scope.push_back({n.name, n.bound});
    n.kids.push_back(formula(depth - 1 + (chance(50) ? 1 : 0)));
    _scope.pop_back();
  } else if (fool() || _p->family == Family::Arith) {
    if (chance(50)) {
      n.op = Op::Ite;
      for (int i = 0; i < 3; i++) {
        n.kids.push_back(formula(depth - 1));
      }
    } else {
      return let("$o", depth, true);
    }
  } else {
    return atom(depth);
  }
  return n;
}

Node Generator::clause()
{
  Node n;
  n.op = Op::Or;
  n.sort = "$o";
  _scope = {{"X", "$i"}, {"Y", "$i"}, {"Z", "$i"}};
  for (unsigned i = 0, k = 1 + below(3); i < k; i++) {
    Node lit = atom(1 + below(2));
    if (chance(50)) {
      Node neg;
      neg.op = Op::Not;
      neg.sort = "$o";
      neg.kids.push_back(lit);
      lit = neg;
    }
    n.kids.push_back(lit);
  }
  _scope.clear();
  if (n.kids.size() == 1) {
    return n.kids[0];
  }
  return n;
}

} // namespace AnswerFuzz
