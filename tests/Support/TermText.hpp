/*
 * Terms and literals written as text, for tables of test cases:
 * "f(X0,g(a))" is f applied to the ordinary variable 0 and g(a); S3 is the
 * special variable 3; every other name is a function symbol whose arity is
 * the number of arguments written. Literals: "p(X0)", "~p(a)", "X0 = f(a)",
 * "a != b" (equalities of the default sort). Symbols are added to the
 * environment's signature on first use; results are shared as the term
 * layer shares them. The text is trusted: tests write it.
 */
#ifndef TESTS_SUPPORT_TERMTEXT_HPP
#define TESTS_SUPPORT_TERMTEXT_HPP

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"

namespace TestSupport {

class TermText {
public:
  static Kernel::TermList term(const std::string& text)
  {
    TermText p(text);
    return p.parseTerm();
  }

  static Kernel::Literal* literal(const std::string& text)
  {
    TermText p(text);
    p.skipSpaces();
    bool positive = true;
    if (p.peek() == '~') {
      positive = false;
      p._pos++;
    }
    Kernel::TermList lhs = p.parseTerm();
    p.skipSpaces();
    if (p.peek() == '=' || p.peek() == '!') {
      bool equal = p.peek() == '=';
      p._pos += equal ? 1 : 2;
      Kernel::TermList rhs = p.parseTerm();
      return Kernel::Literal::createEquality(positive && equal, lhs, rhs, Kernel::Sorts::SRT_DEFAULT);
    }
    // an atom was read as a term: rebuild it over a predicate of that name
    Kernel::Term* t = lhs.term();
    std::vector<Kernel::TermList> args;
    for (unsigned i = 0; i < t->arity(); i++) {
      args.push_back(*t->nthArgument(i));
    }
    unsigned pred = Lib::env.signature->addPredicate(t->functionName(), t->arity());
    return Kernel::Literal::create(pred, t->arity(), positive, false, args.data());
  }

private:
  explicit TermText(const std::string& text) : _text(text), _pos(0) {}

  char peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }
  void skipSpaces()
  {
    while (std::isspace(static_cast<unsigned char>(peek()))) {
      _pos++;
    }
  }

  Kernel::TermList parseTerm()
  {
    skipSpaces();
    size_t start = _pos;
    while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_' || peek() == '$') {
      _pos++;
    }
    std::string name = _text.substr(start, _pos - start);
    if (name.size() > 1 && (name[0] == 'X' || name[0] == 'S') && std::isdigit(static_cast<unsigned char>(name[1]))) {
      return Kernel::TermList(static_cast<unsigned>(std::atoi(name.c_str() + 1)), name[0] == 'S');
    }
    std::vector<Kernel::TermList> args;
    skipSpaces();
    if (peek() == '(') {
      _pos++;
      for (;;) {
        args.push_back(parseTerm());
        skipSpaces();
        char c = peek();
        _pos++;
        if (c == ')') {
          break;
        }
      }
    }
    unsigned arity = static_cast<unsigned>(args.size());
    unsigned f = Lib::env.signature->addFunction(vstring(name.c_str()), arity);
    return Kernel::TermList(Kernel::Term::create(f, arity, args.data()));
  }

  std::string _text;
  size_t _pos;
};

// Short forms for test bodies.
inline Kernel::TermList T(const std::string& text) { return TermText::term(text); }
inline Kernel::Literal* L(const std::string& text) { return TermText::literal(text); }

} // namespace TestSupport

#endif
