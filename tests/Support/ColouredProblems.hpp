/*
 * ColouredProblems: interpolation problems for the tests and the answer
 * fuzzer, and the judgement of an interpolant printed for one.
 *
 * A coloured problem has a left part A, a right part B and an uncoloured
 * background T, written as TPTP with the colouring directives zelmarn
 * reads. An interpolant I of it holds only uncoloured symbols of the
 * input, follows from A and T, and refutes B with T. The symbols are
 * checked here; the two properties are put to E as the two problems
 * written here, whose answers say whether I has them.
 */
#ifndef TESTS_SUPPORT_COLOUREDPROBLEMS_HPP
#define TESTS_SUPPORT_COLOUREDPROBLEMS_HPP

#include <cstdint>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Support/SzsStatus.hpp"

namespace TestSupport {

struct ColouredProblem {
  std::string name;
  std::vector<std::string> left;  // symbols coloured left, as "name/arity"
  std::vector<std::string> right; // and right
  std::string a;                  // TPTP formulas of each part; B may hold the conjecture
  std::string b;
  std::string t;
  std::string smt = ""; // the problem as SMT-LIB 2, when it is given so
};

// The problem as zelmarn reads it: a symbol whose name starts with p, q,
// r or s (or l or r followed by p) is a predicate, any other a function.
inline std::string colouredProblemText(const ColouredProblem& p)
{
  std::string text;
  auto declare = [&](const std::string& sym, const char* colour) {
    std::string name = sym.substr(0, sym.find('/'));
    std::string arity = sym.substr(sym.find('/') + 1);
    bool predicate = std::string("pqrs").find(name[0]) != std::string::npos || name.rfind("lp", 0) == 0;
    text += std::string("zelmarn(symbol, ") + (predicate ? "predicate" : "function") + ", " + name + ", " + arity +
            ", " + colour + ").\n";
  };
  for (const std::string& s : p.left) {
    declare(s, "left");
  }
  for (const std::string& s : p.right) {
    declare(s, "right");
  }
  text += p.t + "\nzelmarn(left_formula).\n" + p.a + "\nzelmarn(end_formula).\n";
  text += "zelmarn(right_formula).\n" + p.b + "\nzelmarn(end_formula).\n";
  return text;
}

// The interpolant a run printed, "" when it printed none.
inline std::string printedInterpolant(const std::string& out)
{
  const std::string tag = "Symbol-weight minimized interpolant: ";
  size_t at = out.find(tag);
  if (at == std::string::npos) {
    return "";
  }
  size_t start = at + tag.size();
  return out.substr(start, out.find('\n', start) - start);
}

// Whether a run said that it found no interpolant.
inline bool saysNoInterpolant(const std::string& out)
{
  return out.find("\nNo interpolant could be computed: ") != std::string::npos;
}

// The names of the symbols in a TPTP text: its lower words.
inline std::set<std::string> tptpSymbols(const std::string& text)
{
  std::set<std::string> names;
  std::regex word("(^|[^$A-Za-z0-9_'])([a-z][A-Za-z0-9_]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[2]);
  }
  return names;
}

// What keeps i from holding the symbols of an interpolant, "" when nothing.
inline std::string interpolantSymbolFault(const ColouredProblem& p, const std::string& i)
{
  std::set<std::string> input = tptpSymbols(p.a + p.b + p.t);
  std::set<std::string> coloured;
  for (const std::vector<std::string>* side : {&p.left, &p.right}) {
    for (const std::string& s : *side) {
      coloured.insert(s.substr(0, s.find('/')));
    }
  }
  for (const std::string& s : tptpSymbols(i)) {
    if (coloured.count(s) || !input.count(s)) {
      return "symbol " + s + " is coloured or not from the input";
    }
  }
  return "";
}

// For E: A and T with i as conjecture, a theorem when they imply it.
inline std::string leftImpliesProblem(const ColouredProblem& p, const std::string& i)
{
  return p.a + "\n" + p.t + "\nfof(interpolant, conjecture, " + i + ").\n";
}

// For E: B and T with i as axiom, unsatisfiable (or, B holding the
// conjecture, a theorem) when i refutes B with T.
inline std::string rightRefutedProblem(const ColouredProblem& p, const std::string& i)
{
  return p.b + "\n" + p.t + "\nfof(interpolant, axiom, " + i + ").\n";
}

// What E's answer on one of the two problems says of the interpolant:
// "" when it has the property, "undecided" when E gave no answer, else
// which property it lacks.
inline std::string interpolantPropertyFault(const std::string& eOutput, bool leftProblem)
{
  Szs s = szsAnswerOf(eOutput);
  if (isRefutation(s)) {
    return "";
  }
  if (isSatisfiable(s)) {
    return leftProblem ? "A and T do not imply it" : "it does not refute B with T";
  }
  return "undecided";
}

// A random small coloured problem: clauses of one or two literals over
// left, shared and right predicates, propositional or over shared
// constants, sometimes with a left and a right constant, a shared function,
// equations, an existential formula of a side, a background clause or the
// right part's last formula as conjecture. Most are unsatisfiable.
inline ColouredProblem randomColouredProblem(uint64_t seed)
{
  std::mt19937_64 rng(seed);
  auto below = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
  auto chance = [&](unsigned percent) { return below(100) < percent; };
  ColouredProblem p;
  p.name = "coloured" + std::to_string(seed);
  bool propositional = chance(30);
  bool equality = !propositional && chance(30);
  bool ownConstants = !propositional && chance(40);
  std::string arity = propositional ? "/0" : "/1";
  p.left = {"lp0" + arity, "lp1" + arity};
  p.right = {"rp0" + arity, "rp1" + arity};
  if (ownConstants) {
    p.left.push_back("cl/0");
    p.right.push_back("cr/0");
  }
  if (equality) {
    p.left.push_back("fl/1");
    p.right.push_back("fr/1");
  }
  // side 0 left, 1 right, 2 background
  // a side's clause most often links one of its own predicates to a shared one
  auto atom = [&](unsigned side, bool own) {
    unsigned w = side < 2 && own ? 3 + below(2) : below(3);
    std::string pred = (w < 3 ? "sp" : side == 0 ? "lp" : "rp") + std::to_string(w < 3 ? w : w - 3);
    if (propositional) {
      return pred;
    }
    std::vector<std::string> args = {"X", "k", "m"};
    if (ownConstants && side < 2) {
      args.push_back(side == 0 ? "cl" : "cr");
    }
    std::string arg = args[below(static_cast<unsigned>(args.size()))];
    if (equality && side < 2 && chance(25)) {
      arg = std::string(side == 0 ? "fl" : "fr") + "(" + arg + ")";
    }
    return pred + "(" + arg + ")";
  };
  auto literal = [&](unsigned side, bool own) {
    if (equality && side < 2 && chance(20)) {
      std::string f = side == 0 ? "fl" : "fr";
      std::string lhs = f + "(" + (chance(50) ? "X" : "k") + ")";
      return lhs + (chance(70) ? " = " : " != ") + (chance(50) ? "k" : "m");
    }
    return (chance(50) ? "~" : "") + atom(side, own);
  };
  // A linked problem's left part mostly holds facts of its own predicates
  // and implications from them to shared ones, its right part implications
  // from shared predicates to its own and denials of those: each part alone
  // is seldom contradictory, so the interpolant is seldom $true or $false.
  bool linked = chance(60);
  auto clause = [&](unsigned side) {
    if (!linked || side == 2 || chance(20)) {
      std::string body = literal(side, chance(90));
      return chance(75) ? body + " | " + literal(side, chance(15)) : body;
    }
    bool left = side == 0;
    if (chance(40)) {
      return (left ? "" : "~") + atom(side, true);
    }
    std::string shared = (chance(80) == left ? "" : "~") + atom(side, false);
    return "~" + atom(side, left) + " | " + (left ? shared : atom(side, true));
  };
  auto part = [&](unsigned side, const std::string& stem, unsigned count) {
    std::string text;
    for (unsigned c = 0; c < count; c++) {
      std::string body = clause(side);
      std::string role = "axiom";
      if (side == 1 && c + 1 == count && chance(20)) {
        role = "conjecture";
        body = "~(" + body + ")";
      }
      std::string formula = propositional ? body : "![X]: (" + body + ")";
      if (!propositional && side < 2 && c == 0 && chance(20)) {
        formula = "?[X]: (" + atom(side, true) + " & " + atom(side, false) + ")";
      }
      text += "fof(" + stem + std::to_string(c) + ", " + role + ", " + formula + ").\n";
    }
    return text;
  };
  p.a = part(0, "a", 5 + below(6));
  p.b = part(1, "b", 5 + below(6));
  if (chance(30)) {
    p.t = part(2, "t", 1 + below(2));
  }
  return p;
}

} // namespace TestSupport

#endif
