/*
 * Writes a problem as text in a fixed order: sort declarations, symbol types, the disequalities of
 * E's form, then the formulas. Each formula is printed by mutual recursion, where term() and
 * formula() pass each other the node kinds they don't write themselves. Each kind must therefore
 * have a case in at least one of the two, or the defaults would call each other without end.
 * Repeated operands and deep nesting are expanded by loops over text that is printed once.
 */
#include "TptpPrinter.hpp"

#include <sstream>

namespace AnswerFuzz {

namespace {

const std::string hole = "\x01"; // no text of a problem holds it

} // namespace

std::string TptpPrinter::print()
{
  std::ostringstream out;
  std::set<std::string> used;
  for (const Node& f : _p.formulas) {
    collect(f, used);
  }
  bool typed = _p.family == Family::Tff || _p.family == Family::Arith;
  std::vector<std::string> objects;
  unsigned units = 0; // for the type units of names that are no words
  for (const Symbol& s : _p.symbols) {
    // A symbol that no formula uses gets no declaration, so a problem whose formulas were cut down
    // declares only what is left.
    if (!used.count(s.name)) {
      continue;
    }
    if (s.kind == SymKind::DistinctObject) {
      objects.push_back(s.name);
      // In E's form the object goes on to be declared like any constant; otherwise it needs no
      // type unit.
      if (!_forE) {
        continue;
      }
    }
    if (typed) {
      std::string type = s.result;
      if (!s.args.empty()) {
        // Arguments $i and $int with result $o give ($i * $int) > $o; a single argument takes no
        // brackets.
        type = (s.args.size() > 1 ? "(" + join(s.args, " * ") + ")" : s.args[0]) + " > " + s.result;
      }
      // A name that printing leaves unchanged can stand inside the unit's name; one that printing
      // changes, as by quotes, can't follow t_ and takes the next number instead.
      std::string unit = tptpName(plain(s.name)) == plain(s.name) ? plain(s.name) : std::to_string(units++);
      out << "tff(t_" << unit << ", type, " << name(s) << ": " << type << ").\n";
    }
  }
  for (const std::string& s : _p.sorts) {
    if (s[0] == 's' && used.count(s)) {
      out << "tff(t_" << s << ", type, " << s << ": $tType).\n";
    }
  }
  // the type units for sorts come first
  std::string types = out.str();
  std::ostringstream sortsFirst;
  std::istringstream lines(types);
  std::string line;
  std::vector<std::string> symbolTypes;
  while (std::getline(lines, line)) {
    // Splits the declarations by line, keeping the order within each group. A symbol's type may
    // name a user sort, which has to be declared before it.
    if (line.find("$tType") != std::string::npos) {
      sortsFirst << line << "\n";
    } else {
      symbolTypes.push_back(line);
    }
  }
  for (const std::string& l : symbolTypes) {
    sortsFirst << l << "\n";
  }
  std::string kw = _p.family == Family::Fof ? "fof" : _p.family == Family::Cnf ? "cnf" : "tff";
  // One object alone has nothing to differ from. Three objects a, b, c give the pairs a-b, a-c and
  // b-c.
  if (_forE && objects.size() > 1) {
    std::vector<std::string> diseqs;
    for (size_t i = 0; i < objects.size(); i++) {
      for (size_t j = i + 1; j < objects.size(); j++) {
        diseqs.push_back(tptpName(plain(objects[i])) + " != " + tptpName(plain(objects[j])));
      }
    }
    // A conjunction is no clause, so in cnf each disequality becomes a unit of its own.
    if (_p.family == Family::Cnf) {
      for (size_t i = 0; i < diseqs.size(); i++) {
        sortsFirst << "cnf(distinct_" << i << ", axiom, " << diseqs[i] << ").\n";
      }
    } else {
      sortsFirst << kw << "(distinct_objects, axiom, (" << join(diseqs, " & ") << ")).\n";
    }
  }
  for (size_t i = 0; i < _p.formulas.size(); i++) {
    bool conj = _p.conjecture && i + 1 == _p.formulas.size();
    std::string text = _p.family == Family::Cnf ? clause(_p.formulas[i]) : formula(_p.formulas[i]);
    sortsFirst << kw << "(" << (conj ? "c" : "a" + std::to_string(i)) << ", " << (conj ? "conjecture" : "axiom")
               << ", " << text << ").\n";
  }
  return sortsFirst.str();
}

std::string TptpPrinter::clause(const Node& n) const { return n.op == Op::Or ? junction(n) : formula(n); }

// Each operand printed once, however often it stands: a junction of 10^6
// of them is a loop here, not a recursion.
std::string TptpPrinter::junction(const Node& n) const
{
  std::vector<std::string> parts;
  for (const Node& k : n.kids) {
    parts.push_back(formula(k));
  }
  const std::string sep = n.op == Op::And ? " & " : " | ";
  size_t count = operands(n);
  std::string out;
  // Reads the first part, so a junction must have at least one kid. The size is an estimate from
  // that part, as the other operands may be longer or shorter.
  out.reserve(count * (parts[0].size() + sep.size() + (n.nested ? 2 : 0)) + 2);
  out += "(";
  for (size_t i = 0; i < count; i++) {
    // nested, the last two operands share the innermost bracket (E takes
    // some seconds for 10^5 levels over a bracketed last one)
    if (i > 0) {
      out += sep;
    }
    if (n.nested && i > 0 && i + 1 < count) {
      out += "(";
    }
    // With kids A and B and `repeat` 3 there are four operands: indices 0 to 2 give A, index 3
    // gives B.
    out += parts[operandKid(n, i)];
  }
  // Closes what the loop opened: one bracket at the start and, when nested, one before each
  // operand but the first and the last. Four operands print as (A | (A | (A | B))), with three to
  // close.
  out.append(n.nested && count > 1 ? count - 1 : 1, ')');
  return out;
}

std::string TptpPrinter::term(const Node& n) const
{
  switch (n.op) {
  case Op::Var: return n.name;
  case Op::Num: return n.name;
  case Op::True: return "$true";
  case Op::False: return "$false";
  case Op::Sym: {
    if (n.kids.empty()) {
      return symName(n.name);
    }
    std::vector<std::string> args;
    for (const Node& k : n.kids) {
      args.push_back(term(k));
    }
    return symName(n.name) + "(" + join(args, ",") + ")";
  }
  case Op::Arith: {
    std::vector<std::string> args;
    for (const Node& k : n.kids) {
      args.push_back(term(k));
    }
    return arithNames.at(n.name).first + "(" + join(args, ",") + ")";
  }
  case Op::Ite:
    return "$ite(" + formula(n.kids[0]) + ", " + term(n.kids[1]) + ", " + term(n.kids[2]) + ")";
  // The level is printed once with the marker where its Hole stands, and nestedText repeats the
  // text around it: f(Hole) over a with `repeat` 3 gives f(f(f(a))).
  case Op::Deep: return nestedText(term(n.kids[0]), hole, term(n.kids[1]), n.repeat);
  case Op::Hole: return hole;
  case Op::Let:
    return "$let(" + n.name + ": " + n.bound + ", " + n.name + " := " + term(n.kids[0]) + ", " + term(n.kids[1]) +
           ")";
  default: return formula(n);
  }
}

std::string TptpPrinter::formula(const Node& n) const
{
  switch (n.op) {
  case Op::Not:
    // Must come before the cnf case, which adds no brackets and would put the ~ straight before
    // the equality's left side.
    if (n.kids[0].op == Op::Eq) {
      return term(n.kids[0].kids[0]) + " != " + term(n.kids[0].kids[1]);
    }
    // a cnf literal is an atom or its negation, with no brackets to hold
    // it (E refuses ~(p))
    if (_p.family == Family::Cnf) {
      return "~" + formula(n.kids[0]);
    }
    return "~(" + formula(n.kids[0]) + ")";
  case Op::And:
  case Op::Or: return junction(n);
  case Op::Imp: return "(" + formula(n.kids[0]) + " => " + formula(n.kids[1]) + ")";
  case Op::Nor: return "(" + formula(n.kids[0]) + " ~| " + formula(n.kids[1]) + ")";
  case Op::Iff: return "(" + formula(n.kids[0]) + " <=> " + formula(n.kids[1]) + ")";
  // bare: TPTP reads an equality's sides as unitary terms, and the
  // shape `X = $true | q` is one the reader must get right
  case Op::Eq: return term(n.kids[0]) + " = " + term(n.kids[1]);
  case Op::Distinct: {
    std::vector<std::string> parts;
    for (size_t i = 0; i < n.kids.size(); i++) {
      // Starting after i gives each unordered pair once: a, b, c become (a != b & a != c & b !=
      // c).
      for (size_t j = i + 1; j < n.kids.size(); j++) {
        parts.push_back(term(n.kids[i]) + " != " + term(n.kids[j]));
      }
    }
    return "(" + join(parts, " & ") + ")";
  }
  case Op::Forall:
  case Op::Exists: {
    std::string q = n.op == Op::Forall ? "!" : "?";
    std::vector<std::string> vars;
    const Node* body = &n;
    // `more` is settled before `body` steps down, so the loop ends with `body` on the formula
    // under the last quantifier gathered. For a joined ?X0 over an unjoined ?X1 over G, it gathers
    // X0 and X1 and stops at G.
    for (bool more = true; more; body = &body->kids[0]) {
      vars.push_back(_p.family == Family::Fof ? body->name : body->name + ":" + body->bound);
      // The flag alone isn't enough: a kid that is no quantifier of the same kind ends the bracket
      // and is printed as the body.
      more = body->joined && body->kids[0].op == n.op;
    }
    return "(" + q + "[" + join(vars, ",") + "]: " + formula(*body) + ")";
  }
  case Op::Ite:
    return "$ite(" + formula(n.kids[0]) + ", " + formula(n.kids[1]) + ", " + formula(n.kids[2]) + ")";
  case Op::Let:
    return "$let(" + n.name + ": " + n.bound + ", " + n.name + " := " + term(n.kids[0]) + ", " +
           formula(n.kids[1]) + ")";
  default: return term(n);
  }
}

} // namespace AnswerFuzz
