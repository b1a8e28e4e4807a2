/*
 * NumeralValue: the exact value of a numeral however many digits it has, a
 * sign and a fraction of two decimal digit strings. The number types hold
 * 32 bits; a numeral past them is read as a constant named by its text, and
 * this is what still compares such a numeral with the others of its sort.
 * Only comparison is offered: nothing computes with these values.
 */
#ifndef KERNEL_NUMERALVALUE_HPP
#define KERNEL_NUMERALVALUE_HPP

#include <optional>

#include "Kernel/Theory.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

class NumeralValue {
public:
  // The text as the readers give it: "[+-]digits", "[+-]digits/digits" or
  // "[+-]digits[.digits][(e|E)[+-]digits]". None for any other text, for a
  // zero denominator, and for an exponent too large to expand.
  static std::optional<NumeralValue> parse(const vstring& text);
  static NumeralValue of(const RationalConstantType& value);

  // -1, 0 or 1 as a is below, equal to or above b.
  static int compare(const NumeralValue& a, const NumeralValue& b);

private:
  NumeralValue(bool negative, vstring numerator, vstring denominator);

  // Invariants: both strings are digits without leading zeros, the
  // denominator is not "0", and zero is "0" and not negative.
  bool _negative;
  vstring _numerator;
  vstring _denominator;
};

} // namespace Kernel

#endif
