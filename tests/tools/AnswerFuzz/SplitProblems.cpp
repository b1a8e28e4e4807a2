/*
 * Draws from a seed a small first-order problem made to exercise clause splitting. splitProblem
 * first writes clauses whose literals share no variables, then implications that join a part of
 * one clause to a part of the next, and at times a ground fact and a conjecture. isSplitSeed tells
 * which seeds are meant for such problems, and splitRuns gives the option lists to run them with.
 */
#include "SplitProblems.hpp"

#include <algorithm>
#include <random>

namespace AnswerFuzz {

namespace {

Node variable(const std::string& name)
{
  Node n;
  n.op = Op::Var;
  n.name = name;
  n.sort = "$i";
  return n;
}

Node closed(Node body, const std::vector<std::string>& vars)
{
  // Wraps from the last variable outwards, so vars[0] ends up outermost. joined is set on each
  // quantifier that directly encloses another of this chain; with no variables the body comes back
  // unchanged.
  for (size_t i = vars.size(); i-- > 0;) {
    Node q;
    q.op = Op::Forall;
    q.sort = "$o";
    q.name = vars[i];
    q.bound = "$i";
    q.joined = i + 1 < vars.size();
    q.kids.push_back(std::move(body));
    body = std::move(q);
  }
  return body;
}

Node junction(std::vector<Node> kids)
{
  if (kids.size() == 1) {
    return kids[0];
  }
  Node n;
  n.op = Op::Or;
  n.sort = "$o";
  n.kids = std::move(kids);
  return n;
}

} // namespace

bool isSplitSeed(uint64_t seed)
{
  // The product wraps at 64 bits and its top 24 bits are taken modulo 100, which scatters
  // neighbouring seeds: 1 gives 89 and 2 gives 63, both refused. Eleven of the hundred values are
  // accepted.
  unsigned mixed = static_cast<unsigned>(((seed * 0x9e3779b97f4a7c15ULL) >> 40) % 100);
  return mixed >= 40 && mixed < 51;
}

Problem splitProblem(uint64_t seed)
{
  std::mt19937_64 rng(seed ^ 0x7c3f2a1d5e9b8c47ULL);
  // Each call advances the one generator, so adding or moving a draw changes what a seed yields.
  auto below = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
  Problem p;
  p.family = Family::Fof;
  p.sorts = {"$i"};
  unsigned predicates = 0;
  // Declares the predicate and returns its number, so any number below predicates names a declared
  // symbol.
  auto fresh = [&] {
    p.symbols.push_back({"p" + std::to_string(predicates), {"$i"}, "$o"});
    return predicates++;
  };
  auto literal = [&](unsigned pred, Node arg, bool negative) {
    Node a;
    a.op = Op::Sym;
    a.name = "p" + std::to_string(pred);
    a.sort = "$o";
    a.kids.push_back(std::move(arg));
    if (!negative) {
      return a;
    }
    Node n;
    n.op = Op::Not;
    n.sort = "$o";
    n.kids.push_back(std::move(a));
    return n;
  };
  // clauses of variable-disjoint parts, each part its own predicate: what
  // AVATAR splits, one component of each made true
  struct Part {
    unsigned pred;
    bool negative;
  };
  std::vector<std::vector<Part>> clauses;
  for (unsigned i = 0, n = 2 + below(2); i < n; i++) {
    std::vector<Part> parts;
    std::vector<Node> lits;
    std::vector<std::string> vars;
    // Three parts in one case of four, otherwise two; m is drawn once, before the loop.
    for (unsigned k = 0, m = below(4) ? 2 : 3; k < m; k++) {
      parts.push_back({fresh(), below(10) == 0});
      vars.push_back("X" + std::to_string(k));
      lits.push_back(literal(parts.back().pred, variable(vars.back()), parts.back().negative));
    }
    clauses.push_back(parts);
    p.formulas.push_back(closed(junction(lits), vars));
  }
  // implications from a part of one clause and a part of another, so that
  // whichever components are chosen, some clause derived depends on two
  unsigned derived = 0;
  for (size_t a = 0; a + 1 < clauses.size(); a++) {
    for (const Part& x : clauses[a]) {
      for (const Part& y : clauses[a + 1]) {
        if (below(100) < 35) {
          continue;
        }
        // Both signs are turned round, so the parts become premises: from p0(X0) | p1(X1) and
        // p2(X0) | p3(X1), the pair p0, p2 gives ~p0(X) | ~p2(X) | p4(X).
        std::vector<Node> lits = {literal(x.pred, variable("X"), !x.negative),
                                  literal(y.pred, variable("X"), !y.negative)};
        // The first implication gets a new predicate, as derived is still 0; later ones may reuse
        // an earlier predicate.
        unsigned t = below(3) == 0 && derived ? below(predicates) : fresh();
        lits.push_back(literal(t, variable("X"), below(8) == 0));
        p.formulas.push_back(closed(junction(lits), {"X"}));
        derived++;
        if (below(3) == 0) {
          // a consequence of the derived one, which keeps its conditions
          p.formulas.push_back(closed(junction({literal(t, variable("X"), true), literal(fresh(), variable("X"), false)}),
                                      {"X"}));
        }
      }
    }
  }
  if (below(3) == 0) {
    p.symbols.push_back({"c0", {}, "$i"});
    Node c;
    c.op = Op::Sym;
    c.name = "c0";
    c.sort = "$i";
    p.formulas.push_back(literal(below(predicates), c, below(3) == 0));
  }
  // Must stay the last formula added, since the conjecture flag refers to the last one.
  if (below(5) == 0) {
    p.formulas.push_back(closed(literal(below(predicates), variable("X"), below(4) == 0), {"X"}));
    p.conjecture = true;
  }
  return p;
}

std::vector<std::vector<std::string>> splitRuns()
{
  // The first three turn updr off and differ in sa; the fourth leaves both unset.
  return {{"-updr", "off", "-t", "2"},
          {"-updr", "off", "-sa", "discount", "-t", "2"},
          {"-updr", "off", "-sa", "otter", "-t", "2"},
          {"-t", "2"}};
}

} // namespace AnswerFuzz
