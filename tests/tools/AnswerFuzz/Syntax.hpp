/*
 * The answer fuzzer's syntax tree: one tree of nodes serves every form a
 * problem is written in (TPTP, E's, SMT-LIB), with the problem's sorts,
 * symbols and datatypes beside it, and what is asked of a tree as a whole
 * (whether E reads it, whether it holds arithmetic).
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_SYNTAX_HPP
#define TESTS_TOOLS_ANSWERFUZZ_SYNTAX_HPP

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Support/FuzzVerdicts.hpp"

namespace AnswerFuzz {

using namespace TestSupport;

enum class Family { Fof, Cnf, Tff, Arith, Smt };

const char* familyName(Family f);

// Nor is TPTP's `~|`. Deep is a node nested `repeat` times: kids[0] is one
// level, holding one Hole where the next level goes, kids[1] the innermost
// (f(f(...f(a)...)) is Deep over f(Hole) and a), so that a shape nested
// 10^6 deep is a loop to print and no recursion here.
enum class Op { Var, Sym, Num, True, False, Not, And, Or, Imp, Iff, Eq, Distinct, Ite, Let, Forall, Exists, Arith, Nor, Deep, Hole };

// One node of a formula or term. Sorts are "$i", "$o", "$int", "$rat",
// "$real", a user sort, a datatype, "ArrII" (SMT-LIB's (Array Int Int)) or
// "Arr<I,V>", an array over two small sorts ($o, a datatype of one
// constructor, a user sort bounded by an axiom).
struct Node {
  Op op = Op::True;
  std::string name; // variable, symbol, literal, arithmetic operation, bound name
  std::string sort; // of the node's value ($o for formulas)
  std::string bound; // the sort a quantifier or $let binds
  // a quantifier printed in one bracket with its kid, a quantifier of the
  // same kind (?[X0,X1]: G): an answer literal asks for the variables of
  // the conjecture's first bracket alone
  bool joined = false;
  // a junction (And, Or) of 10^5 to 10^6 operands held as a few: its first
  // kid stands `repeat` times, then the others once (0 and 1: once); a
  // Deep node's levels
  unsigned repeat = 0;
  bool nested = false; // the junction written right-nested, (A | (A | (A | B))), not flat
  std::vector<Node> kids;
};

// The operands a junction stands for, and the kid its i-th operand is.
inline size_t operands(const Node& n) { return n.kids.size() + (n.repeat > 1 ? n.repeat - 1 : 0); }
inline size_t operandKid(const Node& n, size_t i)
{
  size_t extra = operands(n) - n.kids.size();
  return i <= extra ? 0 : i - extra;
}

inline bool isNumeric(const std::string& s) { return s == "$int" || s == "$rat" || s == "$real"; }

inline bool isSmallArray(const std::string& s) { return s.rfind("Arr<", 0) == 0; }

inline std::string smallArray(const std::string& index, const std::string& value) { return "Arr<" + index + "," + value + ">"; }

enum class SymKind { Plain, Ctor, Sel, Tester, DistinctObject, Select, Store };

struct Symbol {
  std::string name;
  std::vector<std::string> args;
  std::string result;
  SymKind kind = SymKind::Plain;
};

struct Datatype {
  std::string name;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> ctors;
};

struct Problem {
  Family family = Family::Fof;
  std::vector<std::string> sorts; // quantifiable sorts; user sorts are those starting with 's'
  std::vector<Symbol> symbols;
  std::vector<Datatype> datatypes;
  std::vector<Node> formulas;
  bool conjecture = false; // the last formula is the conjecture
  // numeric sorts only in constants, equalities and numerals past the 32
  // bits: no operation, comparison, variable, symbol over them, $ite or
  // $let term of them makes the problem arithmetic, so only those
  // numerals' values decide it
  bool numeralsOnly = false;
  bool datatypesOnly = false; // over datatypes alone, leaning on what they mean
  bool closeNumerals = false; // numerals that a rounded printing merges (CloseNumerals.cpp)
  // SMT-LIB form: 0 writes every symbol bare (but those that need bars);
  // else the seed of which occurrences take bars, theory symbols included
  uint64_t quoting = 0;
};

bool mentions(const Node& n, const std::string& name);

// Adds the symbols and sorts a node uses to `used`.
void collect(const Node& n, std::set<std::string>& used);

std::string join(const std::vector<std::string>& parts, const std::string& sep);

void substitute(Node& n, const std::string& var, const Node& value);

// E reads fof, cnf and tff without FOOL; z3 and cvc5 read every problem
bool eReads(const Node& n);

bool eReads(const Problem& p);

bool hasArithmetic(const Problem& p);

// The most operands a junction of the problem has, of its nested ones alone
// where `nestedOnly`; 0 where it has none.
size_t widestJunction(const Problem& p, bool nestedOnly);

// The most levels a Deep node of the problem has; 0 where it has none.
size_t deepest(const Problem& p);

// How a printer writes a Deep node from its level's text, split where the
// Hole printed as `hole`, and its innermost's: a loop, reserved at once.
std::string nestedText(const std::string& level, const std::string& hole, const std::string& inner, size_t levels);

inline bool hasSmallArray(const Problem& p) { return std::any_of(p.sorts.begin(), p.sorts.end(), isSmallArray); }

} // namespace AnswerFuzz

#endif
