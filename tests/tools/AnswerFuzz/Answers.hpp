/*
 * How a printed answer tuple is judged: its terms read over the problem's
 * symbols and put into the conjecture for E to prove, a variable of the
 * answer (any term) made a constant of its own first.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_ANSWERS_HPP
#define TESTS_TOOLS_ANSWERFUZZ_ANSWERS_HPP

#include <set>
#include <string>
#include <vector>

#include "Syntax.hpp"
#include "Support/AnswerTuples.hpp"

namespace AnswerFuzz {

// The terms of the answer tuple a run printed ("% SZS answers Tuple
// [[t1,...,tn]|_] for ..."), none when it printed no answer.
inline std::vector<std::string> printedAnswer(const std::string& out) { return TestSupport::tupleTerms(out); }

// The term an answer prints, over the problem's symbols: f2(c0) is f2
// applied to c0, not a constant of that name. False on any other text
// (variables, distinct objects, numerals, symbols of the prover's own).
bool witnessTerm(const Problem& p, const std::string& t, size_t& k, Node& out);

// Whether an answer of n terms names all the variables of the brackets of
// the conjecture's leading existential quantifiers it reaches: ?[X0,X1]:
// ?[X2]: G is answered by two terms or three, never by one.
bool wholeBrackets(const Problem& p, size_t n);

// The problem with its conjecture's leading existential variables replaced
// by the answer's terms, in the quantifiers' order, for E to prove; empty formulas, with why in skip,
// when the answer cannot be put in (another arity, symbols the problem
// lacks, variables, distinct objects).
Problem withWitnesses(const Problem& p, const std::vector<std::string>& answer, std::string& skip);

// The names of the problem's symbols as a TPTP answer prints them.
std::set<std::string> symbolNames(const Problem& p);

// The answer with each of its variables (which stand for any term) as a
// constant of its own, added to the problem: withWitnesses then puts it in.
// A variable below a function symbol takes the only sort of a problem over
// $i; in another problem the answer is left as it is.
std::vector<std::string> withAnyTerms(Problem& p, const std::vector<std::string>& answer);

} // namespace AnswerFuzz

#endif
