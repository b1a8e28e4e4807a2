/*
 * Exact comparison of numerals by multiplication of their digit strings: a/b
 * against c/d is a*d against c*b. A numeral may have any number of digits,
 * so the products work in limbs of nine digits, by Karatsuba's method for
 * long factors, and the trailing zeros of a factor (a decimal's denominator
 * is a power of ten) are set aside and put back as zeros: a product by 1 or
 * by a power of ten costs the length of the other factor.
 */
#include "Kernel/NumeralValue.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Kernel {

namespace {

// A longer exponent is refused rather than expanded into that many digits.
constexpr long maxExponent = 4000;

bool allDigits(const vstring& s)
{
  if (s.empty()) {
    return false;
  }
  for (char c : s) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

vstring withoutLeadingZeros(const vstring& s)
{
  size_t first = s.find_first_not_of('0');
  return first == vstring::npos ? vstring("0") : s.substr(first);
}

constexpr uint32_t limbBase = 1000000000;
constexpr size_t limbDigits = 9;

// Little-endian limbs of the digits s[0, length).
std::vector<uint32_t> toLimbs(const vstring& s, size_t length)
{
  std::vector<uint32_t> limbs;
  limbs.reserve(length / limbDigits + 1);
  for (size_t end = length; end > 0;) {
    size_t begin = end > limbDigits ? end - limbDigits : 0;
    uint32_t limb = 0;
    for (size_t k = begin; k < end; k++) {
      limb = limb * 10 + static_cast<uint32_t>(s[k] - '0');
    }
    limbs.push_back(limb);
    end = begin;
  }
  return limbs;
}

typedef std::vector<uint32_t> Limbs;

// acc += v * base^shift; acc grows as the sum needs
void addShifted(Limbs& acc, const Limbs& v, size_t shift)
{
  if (acc.size() < shift + v.size() + 1) {
    acc.resize(shift + v.size() + 1, 0);
  }
  uint32_t carry = 0;
  size_t k = shift;
  for (size_t i = 0; i < v.size(); i++, k++) {
    uint32_t cell = acc[k] + v[i] + carry;
    carry = cell >= limbBase ? 1 : 0;
    acc[k] = cell - carry * limbBase;
  }
  for (; carry; k++) {
    if (k == acc.size()) {
      acc.push_back(0);
    }
    uint32_t cell = acc[k] + carry;
    carry = cell >= limbBase ? 1 : 0;
    acc[k] = cell - carry * limbBase;
  }
}

// acc -= v, where acc is at least v
void subtract(Limbs& acc, const Limbs& v)
{
  uint32_t borrow = 0;
  for (size_t i = 0; i < acc.size() && (i < v.size() || borrow); i++) {
    uint32_t take = (i < v.size() ? v[i] : 0) + borrow;
    borrow = acc[i] < take ? 1 : 0;
    acc[i] = acc[i] + borrow * limbBase - take;
  }
}

Limbs slice(const Limbs& x, size_t begin, size_t end)
{
  return Limbs(x.begin() + static_cast<std::ptrdiff_t>(std::min(begin, x.size())),
               x.begin() + static_cast<std::ptrdiff_t>(std::min(end, x.size())));
}

// Below this many limbs the schoolbook product is the faster.
constexpr size_t karatsubaLimbs = 32;

// The product of two numbers in limbs: schoolbook for short factors, else
// Karatsuba's three half-size products, so that two factors of N digits
// cost about N^1.6 and not N^2. The recursion halves the factors, so its
// depth is the logarithm of their length.
Limbs multiply(const Limbs& x, const Limbs& y)
{
  if (x.size() < y.size()) {
    return multiply(y, x);
  }
  Limbs acc;
  if (y.empty()) {
    return acc;
  }
  if (y.size() < karatsubaLimbs) {
    acc.assign(x.size() + y.size(), 0);
    for (size_t i = 0; i < x.size(); i++) {
      uint64_t carry = 0;
      for (size_t j = 0; j < y.size(); j++) {
        uint64_t cell = acc[i + j] + static_cast<uint64_t>(x[i]) * y[j] + carry;
        acc[i + j] = static_cast<uint32_t>(cell % limbBase);
        carry = cell / limbBase;
      }
      acc[i + y.size()] = static_cast<uint32_t>(carry);
    }
    return acc;
  }
  if (x.size() >= 2 * y.size()) {
    // pieces of x as long as y, each a balanced product
    for (size_t at = 0; at < x.size(); at += y.size()) {
      addShifted(acc, multiply(slice(x, at, at + y.size()), y), at);
    }
    return acc;
  }
  size_t half = x.size() / 2;
  Limbs x0 = slice(x, 0, half), x1 = slice(x, half, x.size());
  Limbs y0 = slice(y, 0, half), y1 = slice(y, half, y.size());
  Limbs low = multiply(x0, y0);
  Limbs high = multiply(x1, y1);
  addShifted(x0, x1, 0);
  addShifted(y0, y1, 0);
  Limbs middle = multiply(x0, y0);
  subtract(middle, low);
  subtract(middle, high);
  addShifted(acc, low, 0);
  addShifted(acc, middle, half);
  addShifted(acc, high, 2 * half);
  return acc;
}

vstring times(const vstring& a, const vstring& b)
{
  if (a == "0" || b == "0") {
    return "0";
  }
  // both are without leading zeros, so neither is all zeros
  size_t aLength = a.find_last_not_of('0') + 1;
  size_t bLength = b.find_last_not_of('0') + 1;
  Limbs acc = multiply(toLimbs(a, aLength), toLimbs(b, bLength));
  while (acc.size() > 1 && acc.back() == 0) {
    acc.pop_back();
  }
  vstring out = std::to_string(acc.back()).c_str();
  out.reserve(acc.size() * limbDigits + (a.size() - aLength) + (b.size() - bLength));
  for (size_t k = acc.size() - 1; k > 0; k--) {
    vstring limb = std::to_string(acc[k - 1]).c_str();
    out.append(limbDigits - limb.size(), '0');
    out += limb;
  }
  out.append((a.size() - aLength) + (b.size() - bLength), '0');
  return out;
}

int compareMagnitudes(const vstring& a, const vstring& b)
{
  if (a.size() != b.size()) {
    return a.size() < b.size() ? -1 : 1;
  }
  int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

NumeralValue::NumeralValue(bool negative, vstring numerator, vstring denominator)
    : _negative(negative), _numerator(withoutLeadingZeros(numerator)),
      _denominator(withoutLeadingZeros(denominator))
{
  if (_numerator == "0") {
    _negative = false;
  }
}

std::optional<NumeralValue> NumeralValue::parse(const vstring& text)
{
  size_t at = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    at = 1;
  }
  vstring body = text.substr(at);
  size_t slash = body.find('/');
  if (slash != vstring::npos) {
    vstring num = body.substr(0, slash);
    vstring den = body.substr(slash + 1);
    if (!allDigits(num) || !allDigits(den) || withoutLeadingZeros(den) == "0") {
      return std::nullopt;
    }
    return NumeralValue(negative, num, den);
  }
  size_t e = body.find_first_of("eE");
  vstring mantissa = body.substr(0, e);
  long exponent = 0;
  if (e != vstring::npos) {
    vstring exp = body.substr(e + 1);
    bool expNegative = false;
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
      expNegative = exp[0] == '-';
      exp = exp.substr(1);
    }
    if (!allDigits(exp) || withoutLeadingZeros(exp).size() > 6) {
      return std::nullopt;
    }
    exponent = std::strtol(exp.c_str(), nullptr, 10);
    if (expNegative) {
      exponent = -exponent;
    }
  }
  size_t dot = mantissa.find('.');
  vstring whole = mantissa.substr(0, dot);
  vstring fraction = dot == vstring::npos ? vstring() : mantissa.substr(dot + 1);
  if (!allDigits(whole) || (!fraction.empty() && !allDigits(fraction))) {
    return std::nullopt;
  }
  long shift = exponent - static_cast<long>(fraction.size());
  if (shift > maxExponent || shift < -maxExponent) {
    return std::nullopt;
  }
  vstring digits = whole + fraction;
  if (shift >= 0) {
    return NumeralValue(negative, digits + vstring(static_cast<size_t>(shift), '0'), "1");
  }
  return NumeralValue(negative, digits, "1" + vstring(static_cast<size_t>(-shift), '0'));
}

NumeralValue NumeralValue::of(const RationalConstantType& value)
{
  long long num = value.numerator().toInner();
  long long den = value.denominator().toInner();
  bool negative = (num < 0) != (den < 0);
  return NumeralValue(negative, std::to_string(std::llabs(num)).c_str(), std::to_string(std::llabs(den)).c_str());
}

int NumeralValue::compare(const NumeralValue& a, const NumeralValue& b)
{
  if (a._negative != b._negative) {
    return a._negative ? -1 : 1;
  }
  int magnitude = compareMagnitudes(times(a._numerator, b._denominator), times(b._numerator, a._denominator));
  return a._negative ? -magnitude : magnitude;
}

} // namespace Kernel
