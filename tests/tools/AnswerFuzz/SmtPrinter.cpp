#include "SmtPrinter.hpp"

#include <algorithm>
#include <random>
#include <sstream>

namespace AnswerFuzz {

namespace {

const std::string hole = "\x01"; // no text of a problem holds it

} // namespace

// The symbols and sorts the form declares (by the problem's names).
std::set<std::string> SmtPrinter::used() const
{
  std::set<std::string> used;
  for (const Node& f : _p.formulas) {
    collect(f, used);
  }
  for (const Datatype& d : _p.datatypes) {
    for (const auto& ctor : d.ctors) {
      for (const auto& field : ctor.second) {
        used.insert(field.second);
      }
    }
  }
  return used;
}

std::string SmtPrinter::print()
{
  _occurrence = 0;
  std::ostringstream out;
  std::set<std::string> used = this->used();
  // a model's closure axioms quantify over the datatypes too
  std::string theLogic = _model ? "ALL" : logic(used);
  _realLogic = theLogic == "UFLRA";
  out << "(set-logic " << theLogic << ")\n";
  for (const std::string& s : _p.sorts) {
    if ((s == "$i" || s[0] == 's') && used.count(s)) {
      out << "(declare-sort " << sort(s) << " 0)\n";
    }
  }
  if (!_p.datatypes.empty()) {
    std::vector<std::string> heads, bodies;
    for (const Datatype& d : _p.datatypes) {
      heads.push_back("(" + sym(d.name) + " 0)");
      std::vector<std::string> ctors;
      for (const auto& [c, fields] : d.ctors) {
        std::string ct = "(" + sym(c);
        for (const auto& [f, s] : fields) {
          ct += " (" + sym(f) + " " + sort(s) + ")";
        }
        ctors.push_back(ct + ")");
      }
      bodies.push_back("(" + join(ctors, " ") + ")");
    }
    out << "(declare-datatypes (" << join(heads, " ") << ") (" << join(bodies, " ") << "))\n";
  }
  if (_model) {
    out << _model->elements;
  }
  std::vector<std::string> objects;
  for (const Symbol& s : _p.symbols) {
    if (s.kind != SymKind::Plain && s.kind != SymKind::DistinctObject) {
      continue;
    }
    if (!used.count(s.name)) {
      continue;
    }
    if (s.kind == SymKind::DistinctObject) {
      objects.push_back(name(s.name));
    }
    if (_model && _model->definitions.count(name(s.name))) {
      out << _model->definitions.at(name(s.name));
      continue;
    }
    std::vector<std::string> args;
    for (const std::string& a : s.args) {
      args.push_back(sort(a));
    }
    out << "(declare-fun " << sym(name(s.name)) << " (" << join(args, " ") << ") " << sort(s.result) << ")\n";
  }
  if (objects.size() > 1) {
    out << "(assert (distinct " << join(objects, " ") << "))\n";
  }
  if (_model) {
    for (const std::string& f : _model->facts) {
      out << "(assert " << f << ")\n";
    }
  }
  for (size_t i = 0; i < _p.formulas.size(); i++) {
    bool conj = _p.conjecture && i + 1 == _p.formulas.size();
    std::string f = _p.family == Family::Cnf ? closed(_p.formulas[i]) : print(_p.formulas[i]);
    out << "(assert " << (conj ? "(not " + f + ")" : f) << ")\n";
  }
  out << "(check-sat)\n";
  return out.str();
}

// A name as written here: in bars where it needs them and, when the
// problem draws quoting, at about a third of the other occurrences,
// Core's and the theories' symbols and sorts among them. One problem is
// written alike each time.
std::string SmtPrinter::sym(const std::string& n) const
{
  if (needsBars(n)) {
    return "|" + n + "|";
  }
  if (_p.quoting == 0) {
    return n;
  }
  std::mt19937_64 draw(_p.quoting + 0x9e3779b97f4a7c15ULL * ++_occurrence);
  return draw() % 3 == 0 ? "|" + n + "|" : n;
}

std::string SmtPrinter::sort(const std::string& s) const
{
  if (s == "ArrII" || isSmallArray(s)) {
    size_t comma = s.find(',');
    std::string index = s == "ArrII" ? "$int" : s.substr(4, comma - 4);
    std::string value = s == "ArrII" ? "$int" : s.substr(comma + 1, s.size() - comma - 2);
    return "(" + sym("Array") + " " + sort(index) + " " + sort(value) + ")";
  }
  return sym(smtSort(s));
}

// the narrowest logic zelmarn's schedules know that covers the problem
std::string SmtPrinter::logic(const std::set<std::string>& used) const
{
  bool ints = used.count("$int") || used.count("ArrII");
  bool reals = used.count("$rat") || used.count("$real");
  bool arrays = used.count("ArrII") || std::any_of(used.begin(), used.end(), isSmallArray);
  bool datatypes = !_p.datatypes.empty();
  std::string arith = ints && reals ? "LIRA" : ints ? "LIA" : reals ? "LRA" : "";
  if (datatypes) {
    // no AUFDT: arrays with datatypes come with integers
    if (arrays) {
      return "AUFDT" + (arith == "LRA" || arith == "LIRA" ? std::string("LIRA") : std::string("LIA"));
    }
    return "UFDT" + (arith == "LRA" ? std::string("LIRA") : arith);
  }
  if (arrays || arith == "LIRA") {
    return reals ? "AUFLIRA" : "AUFLIA";
  }
  return "UF" + arith;
}

void SmtPrinter::freeVars(const Node& n, std::set<std::string>& vars)
{
  if (n.op == Op::Var) {
    vars.insert(n.name);
  }
  for (const Node& k : n.kids) {
    freeVars(k, vars);
  }
}

// a cnf clause's variables, all of sort $i, closed by a quantifier
std::string SmtPrinter::closed(const Node& n) const
{
  std::set<std::string> vars;
  freeVars(n, vars);
  if (vars.empty()) {
    return print(n);
  }
  std::string binders;
  for (const std::string& v : vars) {
    binders += "(" + sym(v) + " " + sym("U") + ")";
  }
  return "(forall (" + binders + ") " + print(n) + ")";
}

// mantissa * 10^exponent as a plain decimal, digit for digit
std::string SmtPrinter::withoutExponent(const std::string& mantissa, long exponent)
{
  size_t dot = mantissa.find('.');
  std::string whole = mantissa.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : mantissa.substr(dot + 1);
  for (; exponent > 0; exponent--) {
    whole += fraction.empty() ? '0' : fraction[0];
    fraction = fraction.empty() ? "" : fraction.substr(1);
  }
  for (; exponent < 0; exponent++) {
    fraction = (whole.empty() ? '0' : whole.back()) + fraction;
    whole = whole.empty() ? "" : whole.substr(0, whole.size() - 1);
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  return (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
}

std::string SmtPrinter::numeral(const Node& n) const
{
  std::string lit = n.name;
  bool negative = lit[0] == '-';
  if (negative) {
    lit = lit.substr(1);
  }
  size_t slash = lit.find('/');
  size_t e = lit.find_first_of("eE");
  if (e != std::string::npos) {
    // SMT-LIB has no exponents: the digits, written out
    lit = withoutExponent(lit.substr(0, e), std::stol(lit.substr(e + 1)));
  } else if (slash != std::string::npos) {
    lit = "(/ " + lit.substr(0, slash) + ".0 " + lit.substr(slash + 1) + ".0)";
  } else if (n.sort != "$int" && lit.find('.') == std::string::npos) {
    lit += ".0";
  }
  // where the logic has only reals, SMT-LIB writes a whole real as an
  // integer, which the reader must keep a real in every text it prints
  if (_realLogic && n.sort == "$real" && lit.size() > 2 && lit.compare(lit.size() - 2, 2, ".0") == 0) {
    lit.resize(lit.size() - 2);
  }
  return negative ? "(- " + lit + ")" : lit;
}

std::string SmtPrinter::print(const Node& n) const
{
  // the head is drawn before the arguments, so that one problem is written alike each time
  auto all = [&](const std::string& theHead) {
    std::string s = "(" + theHead;
    for (const Node& k : n.kids) {
      s += " " + print(k);
    }
    return s + ")";
  };
  auto theory = [&](const char* head) { return all(sym(head)); };
  switch (n.op) {
  case Op::Var: return sym(n.name);
  case Op::Num: return numeral(n);
  case Op::True: return sym("true");
  case Op::False: return sym("false");
  case Op::Sym: {
    const Symbol* s = symbol(n.name);
    std::string head = s && s->kind == SymKind::Tester  ? "(_ is " + sym(n.name.substr(3)) + ")"
                       : s && s->kind == SymKind::Select ? sym("select")
                       : s && s->kind == SymKind::Store  ? sym("store")
                                                         : sym(name(n.name));
    if (n.kids.empty()) {
      return head;
    }
    return all(head);
  }
  case Op::Arith: return theory(arithNames.at(n.name).second.c_str());
  case Op::Not: return theory("not");
  case Op::And:
  case Op::Or: return junction(n);
  case Op::Imp: return theory("=>");
  case Op::Nor: return "(" + sym("not") + " " + theory("or") + ")";
  case Op::Deep: return nestedText(print(n.kids[0]), hole, print(n.kids[1]), n.repeat);
  case Op::Hole: return hole;
  case Op::Iff:
  case Op::Eq: return theory("=");
  case Op::Distinct: return theory("distinct");
  case Op::Ite: return theory("ite");
  case Op::Let: {
    std::string bound = sym(n.name);
    std::string value = print(n.kids[0]);
    return "(let ((" + bound + " " + value + ")) " + print(n.kids[1]) + ")";
  }
  case Op::Forall:
  case Op::Exists: {
    std::string bound = sym(n.name);
    std::string bsort = sort(n.bound);
    return std::string(n.op == Op::Forall ? "(forall" : "(exists") + " ((" + bound + " " + bsort + ")) " +
           print(n.kids[0]) + ")";
  }
  }
  return "?";
}

// Each operand printed once, however often it stands, and a nested
// junction's heads drawn once: a junction of 10^6 operands is a loop here.
std::string SmtPrinter::junction(const Node& n) const
{
  std::string head = "(" + sym(n.op == Op::And ? "and" : "or");
  std::vector<std::string> parts;
  for (const Node& k : n.kids) {
    parts.push_back(print(k));
  }
  size_t count = operands(n);
  std::string out;
  out.reserve(count * (parts[0].size() + 1 + (n.nested ? head.size() + 2 : 0)) + head.size() + 1);
  out += head;
  for (size_t i = 0; i < count; i++) {
    const std::string& part = parts[operandKid(n, i)];
    // nested, the last two operands share the innermost head
    if (n.nested && i > 0 && i + 1 < count) {
      out += " " + head;
    }
    out += " " + part;
  }
  out.append(n.nested && count > 1 ? count - 1 : 1, ')');
  return out;
}

const Symbol* SmtPrinter::symbol(const std::string& n) const
{
  for (const Symbol& s : _p.symbols) {
    if (s.name == n) {
      return &s;
    }
  }
  return nullptr;
}

} // namespace AnswerFuzz
