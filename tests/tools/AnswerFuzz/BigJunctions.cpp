/*
 * The general generator's big shapes. Junctions of 10^5 to 10^6 operands: a
 * flat or nested disjunction, a negated conjunction, a disjunction of
 * equations, or in cnf a clause, over the problem's own symbols. Shapes
 * nested 10^5 to 10^6 deep: connectives that alternate (a `~|` chain, `&`
 * over `|`, a left-nested `=>` chain, an `<=>` chain), a term f(f(...f(c)))
 * in an atom or in f^n(c) = c (from 2 * 10^4), sums and negations of
 * numbers. A reader,
 * clausifier, preprocessing step or printer that recurses once per operand
 * or level runs out of stack on them, where 10^5 pass.
 *
 * The operands are one ground atom (or its negation) again and again, then
 * up to three others once, so that the peers settle the problem in about a
 * second: E merges a literal repeated at the head of a fof clause at once,
 * but is quadratic in a clause whose literals alternate; z3 is quadratic in
 * the nesting (and is not asked of a nested one, Runs.cpp), and cvc5 takes
 * some 3 kB a level of it, so that nested junctions stop at 4 * 10^5.
 */
#include <algorithm>
#include <cmath>

#include "Generator.hpp"

namespace AnswerFuzz {

bool isBigJunctionSeed(uint64_t seed) { return ((seed * 0xbf58476d1ce4e5b9ULL) >> 40) % 100 < 8; }

namespace {

// about the characters a node prints to
size_t length(const Node& n)
{
  size_t l = n.name.size() + 2;
  for (const Node& k : n.kids) {
    l += length(k);
  }
  return l;
}

} // namespace

void Generator::bigJunction()
{
  Problem& p = *_p;
  bool cnf = p.family == Family::Cnf;
  unsigned shape = below(4); // flat disjunction, nested one, negated conjunction, disjunction of equations
  if (cnf && shape == 2) {
    shape = 0; // a cnf clause is a disjunction of literals
  }
  Node j = node(shape == 2 ? Op::And : Op::Or, {});
  j.nested = !cnf && (shape == 1 || ((shape == 2 || shape == 3) && chance(30)));
  // from 10^5 to the most, evenly in the logarithm
  double most = j.nested ? 4e5 : 1e6;
  j.repeat = static_cast<unsigned>(1e5 * std::pow(most / 1e5, below(1001) / 1000.0));
  auto operand = [&] {
    Node a = shape == 3 ? equality(0) : atom(0);
    // a conjunction's operands stay positive: its negation is the disjunction of theirs
    if (shape != 2 && chance(40)) {
      a = node(Op::Not, {a});
    }
    return a;
  };
  // the repeated operand the shortest of a few, so that the forms stay some
  // megabytes: a comparison of numerals past the 64 bits is 50 characters
  Node repeated = operand();
  for (int i = 0; i < 4; i++) {
    Node other = operand();
    if (length(other) < length(repeated)) {
      repeated = other;
    }
  }
  j.kids.push_back(repeated);
  for (unsigned i = 0, n = below(4); i < n; i++) {
    j.kids.push_back(operand());
  }
  Node big = shape == 2 ? node(Op::Not, {j}) : j;
  if (p.conjecture) {
    p.formulas.insert(p.formulas.end() - 1, big);
    return;
  }
  p.formulas.push_back(big);
  if (cnf) {
    return;
  }
  // the junction itself as the conjecture, whose negation the clausifier
  // turns the other way, or a conjecture of its few distinct operands,
  // which the junction proves
  unsigned goal = below(10);
  if (goal < 4) {
    p.conjecture = true;
  } else if (goal < 7) {
    Node small = big;
    (shape == 2 ? small.kids[0] : small).repeat = 0;
    p.formulas.push_back(small);
    p.conjecture = true;
  }
}

// A shape nested 10^5 to 10^6 deep (evenly in the logarithm), its levels
// one operand again and again, over the problem's own atoms or a fresh
// unary function, so that the peers asked of it (cvc5 alone, Runs.cpp)
// settle it in about a second.
void Generator::deepShape()
{
  Problem& p = *_p;
  // the term's sort $i where the problem has it, else one of its own but
  // $o and the arrays, else $i added
  std::string numeric, sort;
  for (const std::string& s : p.sorts) {
    numeric = numeric.empty() && isNumeric(s) ? s : numeric;
    if (s == "$i" || (sort.empty() && s != "$o" && s.rfind("Arr", 0) != 0)) {
      sort = s;
    }
  }
  if (sort.empty()) {
    sort = "$i";
    p.sorts.push_back(sort);
  }
  // formulas, a term in an atom, f^n(c) = c, numbers
  unsigned shape = p.family == Family::Cnf ? 1 + below(2) : below(100) < 55 ? 0 : 1 + below(numeric.empty() ? 2 : 3);
  // now and then the shape alone, which the other formulas no longer make
  // unsatisfiable before the walks after the clausifier (the model
  // builder's among them) meet it
  if (chance(30)) {
    p.formulas.clear();
    p.conjecture = false;
  }
  Node hole = node(Op::Hole, {}, "", "");
  Node deep = node(Op::Deep, {});
  deep.repeat = static_cast<unsigned>(1e5 * std::pow(10.0, below(1001) / 1000.0));
  auto operand = [&] { return chance(40) ? node(Op::Not, {atom(0)}) : atom(0); };
  if (shape == 0) {
    Node a = operand();
    switch (below(5)) {
    case 0:
    case 1: deep.kids = {node(Op::Nor, {a, hole})}; break;
    case 2: deep.kids = {node(Op::And, {a, node(Op::Or, {operand(), hole})})}; break;
    case 3: deep.kids = {node(Op::Imp, {hole, a})}; break;
    default: deep.kids = {node(Op::Iff, {a, hole})}; break;
    }
    deep.kids.push_back(operand());
    putBig(deep);
    return;
  }
  if (shape == 3) {
    // c = 1 + (1 + ... (1 + d)), or c = -(-(... -d)), over the problem's numbers
    std::string one = numeric == "$int" ? "1" : numeric == "$rat" ? "1/1" : "1.0";
    add("cdeep", {}, numeric);
    add("ddeep", {}, numeric);
    Node level = chance(70) ? node(Op::Arith, {node(Op::Num, {}, one, numeric), hole}, "sum", numeric)
                            : node(Op::Arith, {hole}, "uminus", numeric);
    deep.sort = numeric;
    deep.kids = {level, call("ddeep", {})};
    putBig(node(Op::Eq, {call("cdeep", {}), deep}));
    return;
  }
  add("fdeep", {sort}, sort);
  add("cdeep", {}, sort);
  deep.sort = sort;
  deep.kids = {node(Op::Sym, {hole}, "fdeep", sort), call("cdeep", {})};
  if (shape == 2) {
    // the builder's model checks every element against it; from 2 * 10^4
    // levels, since the builder takes its time limit to flatten 3 * 10^5
    deep.repeat = static_cast<unsigned>(2e4 * std::pow(50.0, below(1001) / 1000.0));
    putBig(node(Op::Eq, {deep, call("cdeep", {})}));
    return;
  }
  add("pdeep", {sort}, "$o");
  Node in = node(Op::Sym, {deep}, "pdeep");
  putBig(chance(30) ? node(Op::Not, {in}) : in);
}

// A big shape put among the formulas, before the conjecture, or made the
// conjecture itself, whose negation the clausifier turns the other way.
void Generator::putBig(Node big)
{
  Problem& p = *_p;
  if (p.conjecture) {
    p.formulas.insert(p.formulas.end() - 1, big);
    return;
  }
  p.formulas.push_back(big);
  p.conjecture = p.family != Family::Cnf && chance(40);
}

} // namespace AnswerFuzz
