/*
 * The general generator's problems over datatypes alone, and the symbols of
 * a problem's datatypes: constraints that hold or fail by what the datatypes
 * mean (constructors apart and injective, testers, selectors), which a
 * prover that takes constructors for plain constants gets wrong.
 */
#include "Generator.hpp"

#include <algorithm>
#include <cstdlib>

namespace AnswerFuzz {

// the constructors, selectors and testers of the problem's datatypes
void Generator::datatypeSymbols()
{
  for (const Datatype& d : _p->datatypes) {
    for (const auto& [c, fields] : d.ctors) {
      std::vector<std::string> args;
      for (const auto& [f, s] : fields) {
        args.push_back(s);
        add(f, {d.name}, s, SymKind::Sel);
      }
      add(c, args, d.name, SymKind::Ctor);
      add("is_" + c, {d.name}, "$o", SymKind::Tester);
    }
  }
}

// A problem over datatypes alone (an enumeration, maybe a record of
// Bools and a list), no arrays, no arithmetic, whose constraints lean on
// what the datatypes mean: a constant apart from every constructor
// value, two constructor values equated, a tester of another
// constructor's value, a selector of a built value against its field,
// two built values equal in all but one field. Without that meaning
// (constructors as plain constants) many of them have models; with
// ordinary formulas beside, some have models anyway.
void Generator::datatypeProblem()
{
  Problem& p = *_p;
  p.datatypesOnly = true;
  p.datatypes.push_back({"E", {{"e0", {}}, {"e1", {}}}});
  if (chance(50)) {
    p.datatypes.back().ctors.push_back({"e2", {}});
  }
  p.sorts = {"E"};
  if (chance(50)) {
    p.datatypes.push_back({"P", {{"mk", {{"pf", "$o"}, {"ps", "$o"}}}}});
    p.sorts.push_back("P");
  }
  // rarely: a list's text says it is weaker, so a model of it proves nothing
  if (chance(15)) {
    p.datatypes.push_back({"L", {{"nil", {}}, {"cons", {{"hd", chance(50) ? "E" : "$o"}, {"tl", "L"}}}}});
    p.sorts.push_back("L");
  }
  datatypeSymbols();
  unsigned sym = 0;
  for (const std::string& s : p.sorts) {
    for (unsigned i = 0, n = s == "E" ? 2 + below(2) : 1 + below(2); i < n; i++) {
      add("k" + std::to_string(sym++), {}, s);
    }
  }
  add("q" + std::to_string(sym++), {}, "$o");
  add("p" + std::to_string(sym++), {"E"}, "$o");
  p.sorts.push_back("$o");
  for (unsigned i = 0, n = 1 + below(3); i < n; i++) {
    Node c = meaningConstraint();
    if (chance(20)) {
      c = node(Op::Not, {c});
    } else if (chance(25)) {
      c = node(Op::Or, {c, formula(1)});
    }
    p.formulas.push_back(c);
  }
  for (unsigned i = 0, n = below(3); i < n; i++) {
    p.formulas.push_back(chance(50) ? formula(1 + below(2)) : meaningConstraint());
  }
  std::shuffle(p.formulas.begin(), p.formulas.end(), _rng);
  p.conjecture = chance(30);
}

Node Generator::node(Op op, std::vector<Node> kids, const std::string& name, const std::string& sort)
{
  Node n;
  n.op = op;
  n.name = name;
  n.sort = sort;
  n.kids = std::move(kids);
  return n;
}

const Symbol& Generator::symbol(const std::string& name)
{
  for (const Symbol& s : _p->symbols) {
    if (s.name == name) {
      return s;
    }
  }
  std::abort();
}

Node Generator::call(const std::string& name, std::vector<Node> kids)
{
  return node(Op::Sym, std::move(kids), name, symbol(name).result);
}

// a constant of the sort, or a constructor value over small values
Node Generator::value(const std::string& sort, bool built)
{
  if (sort == "$o") {
    return chance(40) ? boolConstant(chance(50)) : chance(60) ? call(boolSymbol(), {}) : formula(0);
  }
  if (!built && chance(50)) {
    return constant(sort);
  }
  std::vector<const Symbol*> ctors;
  for (const Symbol& s : _p->symbols) {
    if (s.result == sort && s.kind == SymKind::Ctor) {
      ctors.push_back(&s);
    }
  }
  const Symbol& c = *pick(ctors);
  std::vector<Node> kids;
  for (const std::string& a : c.args) {
    kids.push_back(a == sort ? (chance(50) ? call("nil", {}) : constant(sort)) : value(a, false));
  }
  return call(c.name, kids);
}

Node Generator::constant(const std::string& sort)
{
  std::vector<const Symbol*> constants;
  for (const Symbol& s : _p->symbols) {
    if (s.result == sort && s.kind == SymKind::Plain && s.args.empty()) {
      constants.push_back(&s);
    }
  }
  return call(pick(constants)->name, {});
}

std::string Generator::boolSymbol()
{
  for (const Symbol& s : _p->symbols) {
    if (s.kind == SymKind::Plain && s.args.empty() && s.result == "$o") {
      return s.name;
    }
  }
  std::abort();
}

Node Generator::meaningConstraint()
{
  std::vector<const Datatype*> ds;
  for (const Datatype& d : _p->datatypes) {
    ds.push_back(&d);
  }
  const Datatype& d = *pick(ds);
  auto eq = [&](Node a, Node b) { return node(Op::Eq, {std::move(a), std::move(b)}); };
  auto ne = [&](Node a, Node b) { return node(Op::Not, {eq(std::move(a), std::move(b))}); };
  auto ctorValue = [&](size_t i) {
    const Symbol& c = symbol(d.ctors[i].first);
    std::vector<Node> kids;
    for (const std::string& a : c.args) {
      kids.push_back(a == d.name ? call("nil", {}) : value(a, false));
    }
    return call(c.name, kids);
  };
  size_t n = d.ctors.size();
  // mostly another constructor than i: what the datatype's meaning refutes
  auto other = [&](size_t i) {
    return n > 1 && chance(75) ? (i + 1 + below(static_cast<unsigned>(n - 1))) % n : below(static_cast<unsigned>(n));
  };
  // a constant apart from every constructor's value (or all but one)
  auto apart = [&]() {
    Node k = constant(d.name);
    Node all = node(Op::And, {});
    size_t skip = chance(70) ? n : below(static_cast<unsigned>(n));
    for (size_t i = 0; i < n; i++) {
      if (i == skip) {
        continue;
      }
      if (d.ctors[i].second.empty()) {
        all.kids.push_back(ne(k, ctorValue(i)));
      } else {
        all.kids.push_back(node(Op::Not, {call("is_" + d.ctors[i].first, {k})}));
      }
    }
    if (all.kids.empty()) {
      return call("is_" + d.ctors[0].first, {k});
    }
    return all.kids.size() == 1 ? all.kids[0] : all;
  };
  switch (below(6)) {
  case 0:
    return apart();
  case 1: {
    // two constructor values, maybe of one constructor, equated
    size_t i = below(static_cast<unsigned>(n)), j = other(i);
    return eq(ctorValue(i), ctorValue(j));
  }
  case 2: {
    // a tester of a value, maybe another constructor's
    size_t i = below(static_cast<unsigned>(n)), j = other(i);
    Node v = chance(30) ? value(d.name, false) : ctorValue(i);
    return call("is_" + d.ctors[j].first, {v});
  }
  case 3: {
    // a selector of a built value against its field, or another value
    for (size_t i = 0; i < n; i++) {
      if (!d.ctors[i].second.empty()) {
        Node v = ctorValue(i);
        size_t f = below(static_cast<unsigned>(v.kids.size()));
        Node field = chance(70) ? v.kids[f] : value(v.kids[f].sort, false);
        Node sel = call(d.ctors[i].second[f].first, {v});
        return chance(75) ? ne(sel, field) : eq(sel, field);
      }
    }
    return apart();
  }
  case 4: {
    // injectivity: built values that differ in one field equated
    for (size_t i = 0; i < n; i++) {
      if (!d.ctors[i].second.empty()) {
        Node a = ctorValue(i), b = a;
        size_t f = below(static_cast<unsigned>(a.kids.size()));
        b.kids[f] = value(a.kids[f].sort, false);
        return node(Op::And, {eq(a, b), ne(a.kids[f], b.kids[f])});
      }
    }
    return apart();
  }
  default:
    // a constant equal to a constructor value, against the others
    return eq(value(d.name, false), ctorValue(below(static_cast<unsigned>(n))));
  }
}

} // namespace AnswerFuzz
