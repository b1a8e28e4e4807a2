/*
 * The TPTP form of a problem: fof, cnf or tff as its family asks, with the
 * FOOL features ($o terms, $ite, $let) and distinct objects as zelmarn reads
 * them, or E's form, which writes distinct objects as constants with their
 * disequalities.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_TPTPPRINTER_HPP
#define TESTS_TOOLS_ANSWERFUZZ_TPTPPRINTER_HPP

#include <set>
#include <string>

#include "Names.hpp"
#include "Syntax.hpp"

namespace AnswerFuzz {

class TptpPrinter {
public:
  // forE: distinct objects as constants (E would need an option for them)
  TptpPrinter(const Problem& p, bool forE) : _p(p), _forE(forE) {}
  std::string print();

private:
  const Problem& _p;
  bool _forE;

  std::string name(const Symbol& s) const { return symName(s.name); }
  std::string symName(const std::string& n) const { return tptpName(_forE ? plain(n) : n); }
  std::string clause(const Node& n) const;
  std::string junction(const Node& n) const;
  std::string term(const Node& n) const;
  std::string formula(const Node& n) const;
};

} // namespace AnswerFuzz

#endif
