/*
 * How a name or a sort is written in each form: TPTP's quotes, SMT-LIB's
 * bars and sort names, the arithmetic operations' two spellings, distinct
 * objects as constants where they are not read.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_NAMES_HPP
#define TESTS_TOOLS_ANSWERFUZZ_NAMES_HPP

#include <map>
#include <string>
#include <utility>

namespace AnswerFuzz {

std::string smtSort(const std::string& s);

// A name as TPTP writes it: in quotes unless it is a lower word (or a
// distinct object).
std::string tptpName(const std::string& n);

// Whether SMT-LIB needs bars around a name: it is no simple symbol.
bool needsBars(const std::string& n);

inline std::string smtSymbol(const std::string& n) { return needsBars(n) ? "|" + n + "|" : n; }

extern const std::map<std::string, std::pair<std::string, std::string>> arithNames;

// A symbol's name where distinct objects are not read: a distinct object
// becomes a constant (SMT-LIB, E).
inline std::string plain(const std::string& n) { return n[0] == '"' ? "dobj_" + n.substr(1, n.size() - 2) : n; }

} // namespace AnswerFuzz

#endif
