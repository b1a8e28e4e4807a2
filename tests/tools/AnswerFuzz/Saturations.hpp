/*
 * How a printed saturated set is judged: each of its formulas that holds
 * only the input's symbols (no Skolem, naming or split symbol, none of the
 * prover's own) must follow from the input, so E gets the input with the
 * formula as conjecture, and a formula E finds not to follow is a finding.
 * The campaign and the regression replay ask the same problems.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_SATURATIONS_HPP
#define TESTS_TOOLS_ANSWERFUZZ_SATURATIONS_HPP

#include <set>
#include <string>
#include <vector>

#include "Syntax.hpp"

namespace AnswerFuzz {

// One unit of a printed saturated set.
struct SaturatedUnit {
  std::string language; // tff, fof or cnf
  std::string role;
  std::string formula;
};

// The units between "% # SZS output start Saturation." and its end line,
// the set's declarations (role type) first; printed is false when the run
// printed no saturated set.
std::vector<SaturatedUnit> printedSaturation(const std::string& out, bool& printed);

// The set's declarations of the sorts and symbols it uses, as text to
// stand before a formula of it handed to E: a sort or symbol the input
// declares is declared again the same way, which TPTP readers allow.
std::string saturationDeclarations(const std::vector<SaturatedUnit>& units);

// Why E cannot be asked whether the unit follows, "" when it can: a symbol
// that is not among the input's (introduced by the prover), a theory
// symbol or number E does not read, a quoted name or distinct object
// whose E form may differ.
std::string saturationSkip(const SaturatedUnit& u, const std::set<std::string>& inputSymbols);

// The unit as E's conjecture, a clause closed over its variables.
std::string saturationConjecture(const SaturatedUnit& u);

// The problem whose consequences a saturated set may hold: its axioms and
// the negated conjecture, all as axioms.
Problem saturatedFrom(const Problem& p);

// The checks asked of E of one printed set (its declarations are not
// formulas to check): the units in the order printed, those with split conditions (a negated component) first, as
// AVATAR's bookkeeping is what most often goes wrong, at most `most` of
// them; the others are counted in skipped by why.
std::vector<std::string> saturationChecks(const std::vector<SaturatedUnit>& units,
                                          const std::set<std::string>& inputSymbols, size_t most,
                                          std::vector<std::string>& skipped);

} // namespace AnswerFuzz

#endif
