/*
 * The SMT-LIB form of a problem: the negated conjecture asserted, some
 * symbols written in bars (theory symbols too) and others bare, whatever
 * their declaration or binder wrote, and, for cvc5 to judge a finite model,
 * the model's elements, tables and facts put in.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_SMTPRINTER_HPP
#define TESTS_TOOLS_ANSWERFUZZ_SMTPRINTER_HPP

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Names.hpp"
#include "Syntax.hpp"

namespace AnswerFuzz {

// What a finite model puts into the SMT-LIB form of its problem: its
// elements, declared after the sorts; definitions that stand for the
// declarations of symbols; facts asserted before the problem.
struct SmtModel {
  std::string elements;
  std::map<std::string, std::string> definitions; // by SMT name
  std::vector<std::string> facts;
};

class SmtPrinter {
public:
  explicit SmtPrinter(const Problem& p, const SmtModel* model = nullptr) : _p(p), _model(model) {}
  std::set<std::string> used() const;
  std::string print();

private:
  const Problem& _p;
  const SmtModel* _model;
  mutable uint64_t _occurrence = 0; // counts the names written, for the quoting draws
  bool _realLogic = false;           // the logic has reals only: an integer spelled numeral is a real

  static std::string name(const std::string& n) { return plain(n); }
  std::string sym(const std::string& n) const;
  std::string sort(const std::string& s) const;
  std::string logic(const std::set<std::string>& used) const;
  static void freeVars(const Node& n, std::set<std::string>& vars);
  std::string closed(const Node& n) const;
  static std::string withoutExponent(const std::string& mantissa, long exponent);
  std::string numeral(const Node& n) const;
  std::string print(const Node& n) const;
  std::string junction(const Node& n) const;
  const Symbol* symbol(const std::string& n) const;
};

} // namespace AnswerFuzz

#endif
