/*
 * Answers questions about a problem by walking its formulas' trees: what they mention, how wide or
 * deep they get, whether E can read them. The overloads on a whole problem run the walk over each
 * formula and combine the results. Recursion is enough for most walks, since a Deep node costs two
 * kids however many levels it stands for. The text helpers at work here for the printers build
 * long output by loops.
 */
#include "Syntax.hpp"

#include <algorithm>

namespace AnswerFuzz {

const char* familyName(Family f)
{
  switch (f) {
  case Family::Fof: return "fof";
  case Family::Cnf: return "cnf";
  case Family::Tff: return "tff";
  case Family::Arith: return "arith";
  case Family::Smt: return "smt";
  }
  return "?";
}

// Matches variables and constants alone: in f(a), `a` is mentioned and `f` is not, though its
// arguments are searched.
bool mentions(const Node& n, const std::string& name)
{
  if ((n.op == Op::Var || (n.op == Op::Sym && n.kids.empty())) && n.name == name) {
    return true;
  }
  for (const Node& k : n.kids) {
    if (mentions(k, name)) {
      return true;
    }
  }
  return false;
}

void collect(const Node& n, std::set<std::string>& used)
{
  if (n.op == Op::Sym) {
    used.insert(n.name);
  }
  // Inserted even when empty, so `used` may hold "" beside names and sorts. A variable adds its
  // sort, not its name.
  used.insert(n.sort);
  used.insert(n.bound);
  for (const Node& k : n.kids) {
    collect(k, used);
  }
}

std::string join(const std::vector<std::string>& parts, const std::string& sep)
{
  std::string s;
  for (size_t i = 0; i < parts.size(); i++) {
    s += (i ? sep : "") + parts[i];
  }
  return s;
}

void substitute(Node& n, const std::string& var, const Node& value)
{
  if (n.op == Op::Var && n.name == var) {
    n = value;
    // Stops before the new kids are walked: with X replaced by f(X), going on would replace the
    // inner X again without end.
    return;
  }
  for (Node& k : n.kids) {
    substitute(k, var, value);
  }
}

bool eReads(const Node& n)
{
  if (n.op == Op::Ite || n.op == Op::Let || n.op == Op::True || n.op == Op::False) {
    return false;
  }
  if ((n.op == Op::Forall || n.op == Op::Exists) && n.bound == "$o") {
    return false;
  }
  // A formula on the left shows that the equality compares truth values.
  if (n.op == Op::Eq && n.kids[0].sort == "$o") {
    return false;
  }
  if (n.op == Op::Sym) {
    for (const Node& k : n.kids) {
      if (k.sort == "$o") {
        return false;
      }
    }
  }
  for (const Node& k : n.kids) {
    if (!eReads(k)) {
      return false;
    }
  }
  return true;
}

bool eReads(const Problem& p)
{
  if (p.family == Family::Arith || p.family == Family::Smt) {
    return false;
  }
  for (const Node& f : p.formulas) {
    if (!eReads(f)) {
      return false;
    }
  }
  return true;
}

namespace {

size_t widestJunction(const Node& n, bool nestedOnly)
{
  // Counts operands as printed, not as stored: two kids with `repeat` 100000 give 100001.
  size_t widest = (n.op == Op::And || n.op == Op::Or) && (n.nested || !nestedOnly) ? operands(n) : 0;
  for (const Node& k : n.kids) {
    widest = std::max(widest, widestJunction(k, nestedOnly));
  }
  return widest;
}

} // namespace

size_t widestJunction(const Problem& p, bool nestedOnly)
{
  size_t widest = 0;
  for (const Node& f : p.formulas) {
    widest = std::max(widest, widestJunction(f, nestedOnly));
  }
  return widest;
}

size_t deepest(const Problem& p)
{
  size_t most = 0;
  std::vector<const Node*> todo;
  for (const Node& f : p.formulas) {
    todo.push_back(&f);
  }
  while (!todo.empty()) {
    const Node* n = todo.back();
    todo.pop_back();
    if (n->op == Op::Deep) {
      most = std::max<size_t>(most, n->repeat);
    }
    for (const Node& k : n->kids) {
      todo.push_back(&k);
    }
  }
  return most;
}

std::string nestedText(const std::string& level, const std::string& hole, const std::string& inner, size_t levels)
{
  size_t at = level.find(hole);
  if (at == std::string::npos) {
    return level; // the shrinker took the hole away: one level
  }
  std::string out;
  // The exact final length: three levels of f(H) over a, with a one-character hole, take 3 * (4 -
  // 1) + 1 = 10 characters, f(f(f(a))).
  out.reserve(levels * (level.size() - hole.size()) + inner.size());
  for (size_t i = 0; i < levels; i++) {
    out.append(level, 0, at);
  }
  out += inner;
  for (size_t i = 0; i < levels; i++) {
    out.append(level, at + hole.size());
  }
  return out;
}

bool hasArithmetic(const Problem& p)
{
  for (const std::string& s : p.sorts) {
    if (isNumeric(s) || s == "ArrII") {
      return true;
    }
  }
  return false;
}

} // namespace AnswerFuzz
