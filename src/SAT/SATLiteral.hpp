/*
 * SATLiteral: a propositional literal in one word, 2 * variable + polarity
 * (1 positive, 0 negative). Variables are numbered from 1, so a solver with
 * variables 1..n sees literal words 2..2n+1 and may index per-literal arrays
 * by them directly.
 */
#ifndef SAT_SATLITERAL_HPP
#define SAT_SATLITERAL_HPP

#include <ostream>

#include "Runtime/VString.hpp"

namespace SAT {

class SATLiteral {
public:
  SATLiteral() : _content(0) {}
  SATLiteral(unsigned var, unsigned polarity) : _content(var * 2 + (polarity ? 1 : 0)) {}
  static SATLiteral fromContent(unsigned content)
  {
    SATLiteral l;
    l._content = content;
    return l;
  }

  unsigned var() const { return _content >> 1; }
  unsigned polarity() const { return _content & 1; }
  bool isPositive() const { return _content & 1; }
  bool isNegative() const { return !(_content & 1); }
  SATLiteral opposite() const { return fromContent(_content ^ 1); }
  unsigned content() const { return _content; }

  bool operator==(const SATLiteral& o) const { return _content == o._content; }
  bool operator!=(const SATLiteral& o) const { return _content != o._content; }

  // "12" or "~12"
  vstring toString() const;

private:
  unsigned _content;
};

std::ostream& operator<<(std::ostream& out, const SATLiteral& l);

} // namespace SAT

#endif
