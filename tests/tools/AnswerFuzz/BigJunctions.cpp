/*
 * The general generator's junctions of 10^5 to 10^6 operands: a flat or
 * nested disjunction, a negated conjunction, a disjunction of equations, or
 * in cnf a clause, over the problem's own symbols. A reader, clausifier or
 * printer that recurses once per operand runs out of stack on them, where
 * 10^5 pass.
 *
 * The operands are one ground atom (or its negation) again and again, then
 * up to three others once, so that the peers settle the problem in about a
 * second: E merges a literal repeated at the head of a fof clause at once,
 * but is quadratic in a clause whose literals alternate; z3 is quadratic in
 * the nesting (and is not asked of a nested one, Runs.cpp), and cvc5 takes
 * some 3 kB a level of it, so that nested junctions stop at 4 * 10^5.
 */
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

} // namespace AnswerFuzz
