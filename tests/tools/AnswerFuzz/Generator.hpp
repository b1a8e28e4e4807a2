/*
 * The general problem generator: a random problem of a family (fof, cnf,
 * tff, arithmetic, SMT-LIB) drawn from a seed, its signature first, then
 * formulas over it. SMT-LIB problems may have datatypes and arrays, among
 * them arrays over small sorts whose size alone may refute the problem, and
 * some are over datatypes alone (DatatypeProblems.cpp); real and rational
 * numerals are often close to one another (CloseNumerals.cpp). Names may need
 * quotes or bars, and constants may be named like the model builder's
 * elements. Some problems hold a junction of 10^5 to 10^6 operands or a
 * formula or term nested as deep (BigJunctions.cpp). One seed draws one problem, whatever else the
 * campaign draws.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_GENERATOR_HPP
#define TESTS_TOOLS_ANSWERFUZZ_GENERATOR_HPP

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Syntax.hpp"

namespace AnswerFuzz {

// The seeds whose general problem gets a junction of 10^5 to 10^6 operands
// or a shape nested as deep (BigJunctions.cpp): about one in twelve, some 2.5% of a campaign's problems.
bool isBigJunctionSeed(uint64_t seed);

class Generator {
public:
  // bigJunction: the problem gets one (drawn after the rest, so that the
  // problem is otherwise the same)
  Generator(uint64_t seed, bool bigJunction = false) : _rng(seed), _bigJunction(bigJunction) {}
  Problem make();

private:
  std::mt19937_64 _rng;
  bool _bigJunction;
  Problem* _p = nullptr;
  unsigned _fresh = 0;
  unsigned _bound = 0; // the elements the axiom over sB allows, 0 without sB
  unsigned _cluster = 0; // which values of closeNumeral the problem draws from
  std::vector<std::pair<std::string, std::string>> _scope; // name, sort; let names included

  unsigned below(unsigned n) { return n ? static_cast<unsigned>(_rng() % n) : 0; }
  bool chance(unsigned percent) { return below(100) < percent; }
  template <class T> const T& pick(const std::vector<T>& v) { return v[below(static_cast<unsigned>(v.size()))]; }

  bool fool() const { return _p->family == Family::Tff || _p->family == Family::Smt; }
  // a formula may stand wherever a $o term does (SMT-LIB's Bool)
  bool fullBool() const { return _p->family == Family::Smt; }
  // the signature: sorts, symbols, names a reader may take wrong
  void add(const std::string& name, std::vector<std::string> args, const std::string& result,
           SymKind kind = SymKind::Plain);
  void signature();
  void oddNames();
  // the axioms of small sorts and arrays over them
  void smallSortAxioms();

  // problems over datatypes alone (DatatypeProblems.cpp)
  void datatypeSymbols();
  void datatypeProblem();
  Node node(Op op, std::vector<Node> kids, const std::string& name = "", const std::string& sort = "$o");
  const Symbol& symbol(const std::string& name);
  Node call(const std::string& name, std::vector<Node> kids);
  Node value(const std::string& sort, bool built);
  Node constant(const std::string& sort);
  std::string boolSymbol();
  Node meaningConstraint();

  // terms and formulas over the signature
  std::vector<const Symbol*> producing(const std::string& sort, bool constantsOnly);
  std::string nearLimit();
  Node literal(const std::string& sort);
  // numerals a rounded printing merges (CloseNumerals.cpp)
  Node closeNumeral(const std::string& sort);
  Node apply(const Symbol& s, unsigned depth);
  Node boolConstant(bool value);
  Node term(const std::string& sort, unsigned depth);
  Node var(const std::string& name, const std::string& sort);
  std::string quantifiable();
  void shadow(Node& binder);
  Node let(const std::string& sort, unsigned depth, bool isFormula);
  Node equality(unsigned depth);
  Node atom(unsigned depth);
  Node formula(unsigned depth);
  Node clause();
  // a junction of 10^5 to 10^6 operands put among the formulas, or a shape
  // nested 10^5 to 10^6 deep (BigJunctions.cpp)
  void bigJunction();
  void deepShape();
  void putBig(Node big);
};

} // namespace AnswerFuzz

#endif
