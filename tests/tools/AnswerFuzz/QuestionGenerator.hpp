/*
 * Questions: small fof problems whose conjecture asks for terms, ?[X0,...]:
 * G, with G a conjunction of disequalities and equations over the answer
 * variables and of literals, beside ground facts, functions that map one
 * constant to another and existential axioms (whose answers would need a
 * Skolem function). A third ask for two or three variables that play
 * different parts, beside facts that only a tuple in the quantifier's
 * order makes an answer of. They are run under question answering, with
 * answer literals and from the proof, under every literal selection and
 * saturation algorithm: a model claimed of a theorem (an answer literal
 * keeping the search from an inference) is a wrong answer, and a printed
 * tuple must name the problem's own symbols, give a term for every
 * variable of the quantifier's brackets it reaches and make the
 * conjecture's instance by its terms, in the quantifier's order, hold.
 *
 * Which seeds draw a question, and the problem a seed draws.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_QUESTIONGENERATOR_HPP
#define TESTS_TOOLS_ANSWERFUZZ_QUESTIONGENERATOR_HPP

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Syntax.hpp"

namespace AnswerFuzz {

class QuestionGenerator {
public:
  explicit QuestionGenerator(uint64_t seed) : _rng(seed) {}
  Problem make();

private:
  std::mt19937_64 _rng;
  unsigned _constants = 0;
  // the bodies of the existential axioms, over Y0 (and Z0): a goal that
  // asks for their witness has an answer only in a Skolem function
  std::vector<Node> _mirrors;

  unsigned below(unsigned n) { return static_cast<unsigned>(_rng() % n); }
  bool chance(unsigned percent) { return below(100) < percent; }
  static Node var(const std::string& name);
  static Node app(const std::string& f, std::vector<Node> args, const std::string& sort = "$i");
  static Node eq(Node a, Node b, bool positive);
  static Node negated(Node a);
  static Node junction(Op op, std::vector<Node> kids);
  static Node quantified(Op op, const std::vector<std::string>& vars, Node body);
  static Node exists(const std::vector<std::string>& vars, Node body);
  static void joinBrackets(Node& q, size_t k);

  Node constant() { return app("c" + std::to_string(below(_constants)), {}); }
  Node term(const std::vector<std::string>& vars, unsigned depth = 1);
  Node literal(const std::vector<std::string>& vars);
  Node axiom();
  Node distinct();
  Node disequality(const std::vector<std::string>& vars);
  Node goalPart(const std::vector<std::string>& vars);
  Problem withRoles(Problem p, unsigned n);
};

// A campaign's seeds are consecutive: mixed, so that questions spread among them.
inline bool isQuestionSeed(uint64_t seed) { return ((seed * 0x9e3779b97f4a7c15ULL) >> 40) % 100 < 40; }

// The problem a seed draws: a question for some seeds, a problem of
// split clauses (SplitProblems.hpp) for others, else the general
// generator's problem, which for some seeds holds a junction of 10^5 to
// 10^6 operands where bigJunctions (the read fuzzer's problems stay small,
// as it changes them token by token).
Problem problemOf(uint64_t seed, bool bigJunctions);

} // namespace AnswerFuzz

#endif
