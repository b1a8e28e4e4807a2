#include "QuestionGenerator.hpp"

#include <algorithm>

#include "Generator.hpp"
#include "SplitProblems.hpp"

namespace AnswerFuzz {

Problem QuestionGenerator::make()
{
  Problem p;
  p.family = Family::Fof;
  p.sorts = {"$i"};
  // a third ask for two or three variables that play different parts
  unsigned roles = chance(35) ? (chance(35) ? 3 : 2) : 0;
  unsigned constants = std::max(2 + below(3), roles);
  for (unsigned i = 0; i < constants; i++) {
    p.symbols.push_back({"c" + std::to_string(i), {}, "$i"});
  }
  p.symbols.push_back({"f", {"$i"}, "$i"});
  p.symbols.push_back({"g", {"$i", "$i"}, "$i"});
  p.symbols.push_back({"p", {"$i"}, "$o"});
  p.symbols.push_back({"q", {"$i", "$i"}, "$o"});
  p.symbols.push_back({"r", {"$i", "$i", "$i"}, "$o"});
  _constants = constants;
  if (roles > 0) {
    return withRoles(p, roles);
  }
  // now and then the plainest shape: two constants differ, and the goal
  // asks for a term unlike one of them, or for two unlike terms
  bool plain = chance(20);
  if (plain) {
    p.formulas.push_back(distinct());
  }
  for (unsigned i = 0, n = (plain ? 0 : 1) + below(4); i < n; i++) {
    p.formulas.push_back(axiom());
  }
  std::vector<std::string> vars;
  for (unsigned i = 0, n = 1 + below(chance(15) ? 3 : 2); i < n; i++) {
    vars.push_back("X" + std::to_string(i));
  }
  Node body;
  body.op = Op::And;
  body.sort = "$o";
  // one part most often: the clause of a lone disequality X0 != t is
  // X0 = t beside the answer literal alone
  for (unsigned i = 0, n = plain || chance(50) ? 1 : 2 + below(2); i < n; i++) {
    body.kids.push_back(plain ? disequality(vars) : goalPart(vars));
  }
  if (body.kids.size() == 1) {
    body = body.kids[0];
  }
  p.formulas.push_back(exists(vars, body));
  if (chance(50)) {
    joinBrackets(p.formulas.back(), vars.size());
  }
  p.conjecture = true;
  return p;
}

// Answer variables X0, X1 (, X2) that play different parts in the goal
// (q(X0,X1), f(X0) = X1 & p(X1), p(X0) & ~p(X1), r(X0,X1,X2), g(X0,X1) =
// X2, q(X0,X1) & q(X1,X2), f(X0) = X1 & q(X1,X2)), beside the goal's
// instances by distinct constants as facts, so that a tuple in another
// order or a term for the wrong variable is most often no answer. One
// answer, two, or only their disjunction; a few other axioms besides.
// The quantifier most often lists the variables in another order than
// they occur, and in one bracket.
Problem QuestionGenerator::withRoles(Problem p, unsigned n)
{
  std::vector<std::string> vars;
  for (unsigned i = 0; i < n; i++) {
    vars.push_back("X" + std::to_string(i));
  }
  auto x = [&](unsigned i) { return var(vars[i]); };
  std::vector<Node> parts;
  bool positive = true; // whether two instances of the goal may both hold
  switch (below(n == 2 ? 3 : 4) + (n == 2 ? 0 : 3)) {
  case 0: parts = {app("q", {x(0), x(1)}, "$o")}; break;
  case 1:
    parts = {eq(app("f", {x(0)}), x(1), true)};
    if (chance(50)) {
      parts.push_back(app("p", {x(1)}, "$o"));
    }
    break;
  case 2:
    parts = {app("p", {x(0)}, "$o"), negated(app("p", {x(1)}, "$o"))};
    positive = false;
    break;
  case 3: parts = {app("r", {x(0), x(1), x(2)}, "$o")}; break;
  case 4: parts = {eq(app("g", {x(0), x(1)}), x(2), true)}; break;
  case 5: parts = {app("q", {x(0), x(1)}, "$o"), app("q", {x(1), x(2)}, "$o")}; break;
  default: parts = {eq(app("f", {x(0)}), x(1), true), app("q", {x(1), x(2)}, "$o")}; break;
  }
  // the goal's parts as they hold of a tuple of distinct constants
  auto instance = [&]() {
    std::vector<unsigned> w(_constants);
    for (unsigned i = 0; i < _constants; i++) {
      w[i] = i;
    }
    std::shuffle(w.begin(), w.end(), _rng);
    std::vector<Node> facts = parts;
    for (Node& f : facts) {
      for (unsigned i = 0; i < n; i++) {
        substitute(f, vars[i], app("c" + std::to_string(w[i]), {}));
      }
    }
    return facts;
  };
  std::vector<Node> first = instance();
  unsigned answers = positive ? below(100) : 0;
  if (answers < 85) {
    p.formulas.insert(p.formulas.end(), first.begin(), first.end());
  }
  if (answers >= 60) {
    std::vector<Node> second = instance();
    if (answers < 85) {
      p.formulas.insert(p.formulas.end(), second.begin(), second.end());
    } else {
      auto whole = [](std::vector<Node> facts) {
        return facts.size() == 1 ? facts[0] : junction(Op::And, std::move(facts));
      };
      p.formulas.push_back(junction(Op::Or, {whole(first), whole(second)}));
    }
  }
  for (unsigned i = 0, k = below(3); i < k; i++) {
    p.formulas.push_back(axiom());
  }
  if (chance(15)) {
    parts.push_back(goalPart(vars));
  }
  std::vector<std::string> listed = vars;
  if (chance(75)) {
    while (listed == vars) {
      std::shuffle(listed.begin(), listed.end(), _rng);
    }
  }
  p.formulas.push_back(exists(listed, parts.size() == 1 ? parts[0] : junction(Op::And, parts)));
  // now and then ?[X1,X0]: ?[X2]: G, answered by two terms or three
  joinBrackets(p.formulas.back(), n == 3 && chance(15) ? 2 : chance(85) ? n : 1);
  p.conjecture = true;
  return p;
}

Node QuestionGenerator::var(const std::string& name)
{
  Node n;
  n.op = Op::Var;
  n.name = name;
  n.sort = "$i";
  return n;
}

Node QuestionGenerator::app(const std::string& f, std::vector<Node> args, const std::string& sort)
{
  Node n;
  n.op = Op::Sym;
  n.name = f;
  n.sort = sort;
  n.kids = std::move(args);
  return n;
}

Node QuestionGenerator::eq(Node a, Node b, bool positive)
{
  Node n;
  n.op = Op::Eq;
  n.sort = "$o";
  n.kids = {std::move(a), std::move(b)};
  if (positive) {
    return n;
  }
  Node neg;
  neg.op = Op::Not;
  neg.sort = "$o";
  neg.kids = {n};
  return neg;
}

Node QuestionGenerator::negated(Node a)
{
  Node n;
  n.op = Op::Not;
  n.sort = "$o";
  n.kids = {std::move(a)};
  return n;
}

Node QuestionGenerator::junction(Op op, std::vector<Node> kids)
{
  Node n;
  n.op = op;
  n.sort = "$o";
  n.kids = std::move(kids);
  return n;
}

Node QuestionGenerator::quantified(Op op, const std::vector<std::string>& vars, Node body)
{
  for (size_t i = vars.size(); i-- > 0;) {
    Node q;
    q.op = op;
    q.sort = "$o";
    q.name = vars[i];
    q.bound = "$i";
    q.kids.push_back(std::move(body));
    body = std::move(q);
  }
  return body;
}

Node QuestionGenerator::exists(const std::vector<std::string>& vars, Node body)
{
  return quantified(Op::Exists, vars, std::move(body));
}

// the first k quantifiers of q's chain printed in one bracket
void QuestionGenerator::joinBrackets(Node& q, size_t k)
{
  Node* n = &q;
  for (size_t i = 1; i < k; i++, n = &n->kids[0]) {
    n->joined = true;
  }
}

// a constant, a variable of vars, or f or g of those
Node QuestionGenerator::term(const std::vector<std::string>& vars, unsigned depth)
{
  unsigned roll = below(100);
  if (!vars.empty() && roll < 45) {
    return var(vars[below(static_cast<unsigned>(vars.size()))]);
  }
  if (depth > 0 && roll < 60) {
    return app("f", {term(vars, depth - 1)});
  }
  if (depth > 0 && roll < 68) {
    return app("g", {term(vars, depth - 1), term(vars, depth - 1)});
  }
  return constant();
}

Node QuestionGenerator::literal(const std::vector<std::string>& vars)
{
  unsigned roll = below(100);
  Node atom = roll < 60 ? app("p", {term(vars)}, "$o") : app("q", {term(vars), term(vars)}, "$o");
  return chance(25) ? negated(atom) : atom;
}

Node QuestionGenerator::axiom()
{
  std::vector<std::string> none, y = {"Y0"}, zy = {"Z0", "Y0"};
  unsigned roll = below(100);
  if (roll < 20) {
    return distinct();
  }
  if (roll < 35) {
    return eq(app("f", {constant()}), constant(), true);
  }
  if (roll < 45) {
    return literal(none);
  }
  if (roll < 55) {
    return junction(Op::Or, {literal(none), literal(none)});
  }
  // existential axioms: ?[Y0]: p(Y0), ?[Y0]: Y0 != c1, ![Z0]: ?[Y0]: q(Z0,Y0), ...
  if (roll < 70) {
    Node body = chance(50) ? literal(y) : eq(var("Y0"), term(none), chance(30));
    _mirrors.push_back(body);
    return exists(y, body);
  }
  if (roll < 80) {
    Node body = chance(60) ? literal(zy) : eq(app("f", {var("Y0")}), var("Z0"), true);
    _mirrors.push_back(body);
    return quantified(Op::Forall, {"Z0"}, exists(y, body));
  }
  if (roll < 90) {
    return quantified(Op::Forall, {"Z0"}, junction(Op::Or, {literal({"Z0"}), eq(var("Z0"), constant(), true)}));
  }
  return quantified(Op::Forall, {"Z0"}, eq(app("f", {app("f", {var("Z0")})}), var("Z0"), true));
}

Node QuestionGenerator::distinct()
{
  unsigned a = below(_constants), b = (a + 1 + below(_constants - 1)) % _constants;
  return eq(app("c" + std::to_string(a), {}), app("c" + std::to_string(b), {}), false);
}

// X0 != X1, or X0 != t for a term t other than X0
Node QuestionGenerator::disequality(const std::vector<std::string>& vars)
{
  unsigned i = below(static_cast<unsigned>(vars.size()));
  Node x = var(vars[i]);
  if (vars.size() > 1 && chance(50)) {
    unsigned j = (i + 1 + below(static_cast<unsigned>(vars.size()) - 1)) % static_cast<unsigned>(vars.size());
    return eq(x, var(vars[j]), false);
  }
  Node t = term(vars);
  return eq(x, t.op == Op::Var && t.name == x.name ? constant() : t, false);
}

// a disequality or equation over the answer variables, or a literal
Node QuestionGenerator::goalPart(const std::vector<std::string>& vars)
{
  unsigned roll = below(100);
  Node x = var(vars[below(static_cast<unsigned>(vars.size()))]);
  if (!_mirrors.empty() && chance(45)) {
    Node m = _mirrors[below(static_cast<unsigned>(_mirrors.size()))];
    substitute(m, "Y0", x);
    substitute(m, "Z0", chance(50) ? constant() : var(vars[below(static_cast<unsigned>(vars.size()))]));
    return m;
  }
  if (roll < 50) {
    return disequality(vars);
  }
  if (roll < 75) {
    return eq(chance(50) ? app("f", {x}) : x, term(vars), true);
  }
  return literal(vars);
}

Problem problemOf(uint64_t seed, bool bigJunctions)
{
  if (isQuestionSeed(seed)) {
    return QuestionGenerator(seed).make();
  }
  if (isSplitSeed(seed)) {
    return splitProblem(seed);
  }
  Generator gen(seed, bigJunctions && isBigJunctionSeed(seed));
  return gen.make();
}

} // namespace AnswerFuzz
