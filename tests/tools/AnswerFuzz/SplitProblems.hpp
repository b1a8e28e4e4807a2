/*
 * Problems for AVATAR's saturated sets: fof axioms whose clauses fall
 * apart into variable-disjoint parts (![X,Y]: (p0(X) | p1(Y))), beside
 * chains of implications between the parts' predicates, most of them
 * satisfiable. A saturated set of such a problem holds clauses that
 * depend on several split components, written out as the components'
 * negations beside the clause; each must follow from the input.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_SPLITPROBLEMS_HPP
#define TESTS_TOOLS_ANSWERFUZZ_SPLITPROBLEMS_HPP

#include <cstdint>
#include <string>
#include <vector>

#include "Syntax.hpp"

namespace AnswerFuzz {

// About one seed in nine, apart from the questions' seeds.
bool isSplitSeed(uint64_t seed);

Problem splitProblem(uint64_t seed);

// The runs that print the sets: AVATAR's loops with the predicate
// definitions kept, so that the split predicates stay to be printed.
std::vector<std::vector<std::string>> splitRuns();

} // namespace AnswerFuzz

#endif
