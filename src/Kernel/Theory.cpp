/*
 * The numeral types, the interpretation table and the theory object's
 * registries (tuple algebras, array operations, LaTeX templates).
 */
#include "Kernel/Theory.hpp"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Kernel/TermAlgebra.hpp"

namespace Kernel {


// ---------------------------------------------------------------- integers

IntegerConstantType::IntegerConstantType(const vstring& text)
{
  // A failed conversion becomes an exception, so no constant is left holding a value that was not
  // read.
  if (!Lib::Int::stringToInt(text, _val)) {
    throw MachineArithmeticException();
  }
}

IntegerConstantType IntegerConstantType::operator+(const IntegerConstantType& y) const
{
  int res;
  // The builtin returns true when the exact sum does not fit an int, so signed overflow, which is
  // undefined, never takes place. INT_MAX + 1 throws.
  if (__builtin_add_overflow(_val, y._val, &res)) {
    throw MachineArithmeticException();
  }
  return res;
}

IntegerConstantType IntegerConstantType::operator-(const IntegerConstantType& y) const
{
  int res;
  if (__builtin_sub_overflow(_val, y._val, &res)) {
    throw MachineArithmeticException();
  }
  return res;
}

IntegerConstantType IntegerConstantType::operator-() const
{
  // INT_MIN has no positive counterpart: its negation would be 2147483648, one more than INT_MAX.
  if (_val == INT_MIN) {
    throw MachineArithmeticException();
  }
  return -_val;
}

IntegerConstantType IntegerConstantType::operator*(const IntegerConstantType& y) const
{
  int a = _val;
  int b = y._val;
  // Factors 0 and 1 are settled first. That lets INT_MIN * 1 through, which the next test would
  // refuse, and keeps absB from being zero in the division below.
  if (a == 0 || a == 1 || b == 0 || b == 1) {
    return a * b;
  }
  if (a == INT_MIN || b == INT_MIN) {
    throw MachineArithmeticException();
  }
  int absA = a < 0 ? -a : a;
  int absB = b < 0 ? -b : b;
  // Comparing with INT_MAX / absB decides the overflow before multiplying. For a factor of 50000
  // the limit is 42949, so 50000 * 50000 is refused while 40000 * 50000 = 2000000000 passes.
  if (absA > INT_MAX / absB) {
    throw MachineArithmeticException();
  }
  int res = a * b;
  if ((res < 0) != ((a < 0) != (b < 0))) {
    throw MachineArithmeticException();
  }
  return res;
}

IntegerConstantType IntegerConstantType::intDivide(const IntegerConstantType& y) const
{
  // Keeps out the two int divisions that C++ leaves undefined: a zero divisor, and INT_MIN / -1,
  // whose result does not fit.
  if (y._val == 0 || (_val == INT_MIN && y._val == -1)) {
    throw MachineArithmeticException();
  }
  return _val / y._val;
}

IntegerConstantType IntegerConstantType::quotientE(const IntegerConstantType& y) const
{
  if (y._val == 0) {
    throw DivByZeroException();
  }
  if (_val == INT_MIN && y._val == -1) {
    throw MachineArithmeticException();
  }
  // The Euclidean quotient is the one that leaves a non-negative remainder. C++ gives % the sign
  // of the dividend, so only a negative r0 needs correcting. For -7 and 2, r0 is -1, q is -6 / 2 =
  // -3 and the result is -4, as -7 = 2 * -4 + 1. For -7 and -2, q is 3 and the result is 4.
  int r0 = _val % y._val;
  if (r0 < 0) {
    // (x - r0) is a multiple of y, so this division is exact
    int q = (_val - r0) / y._val;
    return y._val > 0 ? q - 1 : q + 1;
  }
  return _val / y._val;
}

IntegerConstantType IntegerConstantType::remainderE(const IntegerConstantType& y) const
{
  if (y._val == 0) {
    throw MachineArithmeticException();
  }
  // INT_MIN % -1 is undefined in C++ although the remainder is 0, so this divisor is answered
  // without dividing.
  if (y._val == -1) {
    return 0;
  }
  // Adding |y| to a negative remainder lifts it into the range 0 to |y| - 1 and matches quotientE:
  // -7 gives -1 + 2 = 1 both for 2 and for -2.
  int r0 = _val % y._val;
  if (r0 < 0) {
    // |y| may be -INT_MIN only when y is INT_MIN; then r0 + |y| still fits
    long long r = static_cast<long long>(r0) + std::llabs(static_cast<long long>(y._val));
    return static_cast<int>(r);
  }
  return r0;
}

IntegerConstantType IntegerConstantType::quotientT(const IntegerConstantType& y) const
{
  if (y._val == 0) {
    throw DivByZeroException();
  }
  if (_val == INT_MIN && y._val == -1) {
    throw MachineArithmeticException();
  }
  // Rounds toward zero, as C++ division does: -7 / 2 gives -3, where quotientE and quotientF give
  // -4.
  return _val / y._val;
}

IntegerConstantType IntegerConstantType::quotientF(const IntegerConstantType& y) const
{
  if (y._val == 0) {
    throw DivByZeroException();
  }
  if (_val == INT_MIN && y._val == -1) {
    throw MachineArithmeticException();
  }
  int q = _val / y._val;
  // Truncation already rounds a positive quotient down, so only an inexact negative one is lowered
  // by one: -7 / 2 goes from -3 to -4, while -6 / 2 stays at -3. For 7 and -2 this gives -4, where
  // quotientE gives -3.
  if (_val % y._val != 0 && ((_val < 0) != (y._val < 0))) {
    q--;
  }
  return q;
}

IntegerConstantType IntegerConstantType::operator%(const IntegerConstantType& y) const
{
  if (y._val == 0) {
    throw DivByZeroException();
  }
  if (y._val == -1) {
    return 0;
  }
  // The sign follows the dividend, which pairs this remainder with quotientT: -7 % 2 is -1, and -7
  // = 2 * -3 - 1.
  return _val % y._val;
}

IntegerConstantType IntegerConstantType::abs() const
{
  if (_val == INT_MIN) {
    throw MachineArithmeticException();
  }
  return _val < 0 ? -_val : _val;
}

bool IntegerConstantType::divides(const IntegerConstantType& y) const
{
  // 0 divides exactly 0: the only multiple of 0 is 0, as the divides axiom says
  if (_val == 0) {
    return y._val == 0;
  }
  // -1 divides each integer; answering here also avoids the undefined INT_MIN % -1.
  if (_val == -1) {
    return true;
  }
  return y._val % _val == 0;
}

IntegerConstantType IntegerConstantType::floor(const RationalConstantType& r)
{
  int n = r.numerator().toInner();
  int d = r.denominator().toInner();
  // cannonize leaves fractions in lowest terms with a positive denominator, so any denominator but
  // 1 means that the division below is inexact.
  if (d == 1) {
    return n;
  }
  // Truncation is the floor of a positive value but lies one above it for a negative one: 7/2
  // gives 3, and -7/2 gives -3 - 1 = -4.
  int q = n / d;
  return n < 0 ? q - 1 : q;
}

IntegerConstantType IntegerConstantType::ceiling(const RationalConstantType& r)
{
  int n = r.numerator().toInner();
  int d = r.denominator().toInner();
  if (d == 1) {
    return n;
  }
  // The mirror image of floor: truncation already rounds a negative value up, so -7/2 gives -3,
  // while 7/2 needs 3 + 1 = 4.
  int q = n / d;
  return n >= 0 ? q + 1 : q;
}


Lib::Comparison IntegerConstantType::comparePrecedence(IntegerConstantType a, IntegerConstantType b)
{
  int x = a._val;
  int y = b._val;
  if (x == y) {
    return Lib::EQUAL;
  }
  // INT_MIN has the largest magnitude and cannot be negated, so it is ranked last before absolute
  // values are taken. The whole order runs 0, 1, -1, 2, -2 and so on, with INT_MIN at the end.
  if (x == INT_MIN || y == INT_MIN) {
    return x == INT_MIN ? Lib::GREATER : Lib::LESS;
  }
  int ax = x < 0 ? -x : x;
  int ay = y < 0 ? -y : y;
  if (ax != ay) {
    return ax < ay ? Lib::LESS : Lib::GREATER;
  }
  // x is -y: the positive one comes first
  return x > 0 ? Lib::LESS : Lib::GREATER;
}

vstring IntegerConstantType::toString() const { return Lib::Int::toString(_val); }

// --------------------------------------------------------------- rationals

namespace {
int gcdOfAbs(int a, int b)
{
  // on absolute values, in unsigned arithmetic so that INT_MIN is fine
  unsigned x = a < 0 ? 0u - static_cast<unsigned>(a) : static_cast<unsigned>(a);
  unsigned y = b < 0 ? 0u - static_cast<unsigned>(b) : static_cast<unsigned>(b);
  // Euclid's algorithm: 12 and 18 pass through (18, 12) and (12, 6) to (6, 0), giving 6. If one
  // argument is zero, the result is the absolute value of the other.
  while (y != 0) {
    unsigned t = x % y;
    x = y;
    y = t;
  }
  return static_cast<int>(x);
}
} // namespace

RationalConstantType::RationalConstantType(const vstring& num, const vstring& den)
{
  init(IntegerConstantType(num), IntegerConstantType(den));
}

void RationalConstantType::init(IntegerConstantType num, IntegerConstantType den)
{
  _num = num;
  _den = den;
  // cannonize returns early on a zero denominator, so the test after it still sees the zero and
  // throws.
  cannonize();
  if (_den.isZero()) {
    throw DivByZeroException();
  }
}

// Reduces to lowest terms and makes the denominator positive, so that equal rationals have equal
// fields and other methods can rely on the sign of _den. 6/-4 has gcd 2, becomes 3/-2 and then
// -3/2.
void RationalConstantType::cannonize()
{
  if (_den.isZero()) {
    return;
  }
  if (_num.isZero()) {
    // 0/d is 0/1 for every d; negating the denominator first would overflow
    // on d = INT_MIN
    _den = 1;
    return;
  }
  unsigned g = static_cast<unsigned>(gcdOfAbs(_num.toInner(), _den.toInner()));
  // the gcd is 2^31 only for INT_MIN/INT_MIN, which becomes 1/1 (or -1/-1)
  if (g == 0x80000000u) {
    _num = _num.toInner() < 0 ? -1 : 1;
    _den = _den.toInner() < 0 ? -1 : 1;
  } else if (g > 1) {
    _num = _num.toInner() / static_cast<int>(g);
    _den = _den.toInner() / static_cast<int>(g);
  }
  if (_den.isNegative()) {
    // These negations are checked, so a fraction whose reduced part is still INT_MIN, such as
    // INT_MIN/-1, throws here.
    _num = -_num;
    _den = -_den;
  }
}

RationalConstantType RationalConstantType::operator+(const RationalConstantType& o) const
{
  // Equal denominators need no cross products, so 1/100000 + 1/100000 does not overflow on 100000
  // * 100000; the constructor reduces 2/100000 to 1/50000. With different ones, 1/2 + 1/3 is (3 +
  // 2)/6.
  if (_den == o._den) {
    return RationalConstantType(_num + o._num, _den);
  }
  return RationalConstantType(_num * o._den + o._num * _den, _den * o._den);
}

RationalConstantType RationalConstantType::operator-(const RationalConstantType& o) const { return *this + (-o); }

RationalConstantType RationalConstantType::operator-() const { return RationalConstantType(-_num, _den); }

RationalConstantType RationalConstantType::operator*(const RationalConstantType& o) const
{
  return RationalConstantType(_num * o._num, _den * o._den);
}

RationalConstantType RationalConstantType::operator/(const RationalConstantType& o) const
{
  if (o._num.isZero()) {
    throw DivByZeroException();
  }
  // A negative divisor puts its sign in the denominator, and the constructor moves it up: 1/2
  // divided by -3/4 gives 4/-6, hence -2/3.
  return RationalConstantType(_num * o._den, _den * o._num);
}

RationalConstantType RationalConstantType::abs() const { return RationalConstantType(_num.abs(), _den); }

bool RationalConstantType::operator>(const RationalConstantType& o) const
{
  // Cross-multiplying keeps the direction of the comparison because both denominators are
  // positive: 1/2 > 1/3 becomes 3 > 2. The products are checked, so comparing large fractions can
  // throw.
  return (_num * o._den) > (o._num * _den);
}


// Orders by size of representation, not by value. The sums of numerator and denominator are
// compared first, by the integer precedence, and the numerators break a tie: 1/2 with sum 3
// precedes 1/3 with sum 4, and 1/4 precedes 2/3, both having sum 5.
Lib::Comparison RationalConstantType::comparePrecedence(RationalConstantType a, RationalConstantType b)
{
  if (a == b) {
    return Lib::EQUAL;
  }
  bool aOverflows = false;
  bool bOverflows = false;
  IntegerConstantType aSize;
  IntegerConstantType bSize;
  try {
    aSize = a._num + a._den;
  } catch (const MachineArithmeticException&) {
    aOverflows = true;
  }
  try {
    bSize = b._num + b._den;
  } catch (const MachineArithmeticException&) {
    bOverflows = true;
  }
  // A sum too large for an int ranks above any sum that fits, so overflow decides the order
  // instead of escaping as an exception. If both overflow, the denominators are compared in place
  // of the sums.
  if (aOverflows != bOverflows) {
    return aOverflows ? Lib::GREATER : Lib::LESS;
  }
  Lib::Comparison c = aOverflows ? IntegerConstantType::comparePrecedence(a._den, b._den)
                                 : IntegerConstantType::comparePrecedence(aSize, bSize);
  return c != Lib::EQUAL ? c : IntegerConstantType::comparePrecedence(a._num, b._num);
}

vstring RationalConstantType::toString() const { return _num.toString() + "/" + _den.toString(); }

// ------------------------------------------------------------------- reals

RealConstantType::RealConstantType(const vstring& text)
{
  RationalConstantType value;
  // Plain decimals are settled here. parseDouble also returns false when many fraction digits
  // overflow its denominator, and such a text gets a second try below.
  if (parseDouble(text, value)) {
    _num = value.numerator();
    _den = value.denominator();
    return;
  }
  // Exponent notation is read digit by digit: through a double, 1.23e-4
  // never became integral and 1.00000000000000001 became 1.
  size_t at = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  size_t e = text.find_first_of("eE", at);
  vstring mantissa = text.substr(at, e == vstring::npos ? vstring::npos : e - at);
  size_t dot = mantissa.find('.');
  vstring digits = mantissa.substr(0, dot);
  vstring fraction = dot == vstring::npos ? vstring() : mantissa.substr(dot + 1);
  digits += fraction;
  long exponent = 0;
  if (e != vstring::npos) {
    vstring exp = text.substr(e + 1);
    size_t expAt = !exp.empty() && (exp[0] == '+' || exp[0] == '-') ? 1 : 0;
    // One to six exponent digits are accepted, so strtol cannot overflow a long.
    if (exp.size() == expAt || exp.size() > expAt + 6 || exp.find_first_not_of("0123456789", expAt) != vstring::npos) {
      throw MachineArithmeticException();
    }
    exponent = std::strtol(exp.c_str(), nullptr, 10);
  }
  if (digits.empty() || digits.find_first_not_of("0123456789") != vstring::npos ||
      (dot == vstring::npos ? false : mantissa.find('.', dot + 1) != vstring::npos)) {
    throw MachineArithmeticException();
  }
  // Each fraction digit lowers the exponent by one: 1.23e-4 has the digits 123 and the exponent -4
  // - 2 = -6, and ends as 123/1000000.
  exponent -= static_cast<long>(fraction.size());
  // Without a non-zero digit the value is zero whatever the exponent, so this returns before the
  // range test.
  size_t last = digits.find_last_not_of('0');
  if (last == vstring::npos) {
    init(0, 1);
    return;
  }
  // Trailing zeros move into the exponent so that they use up no int range: 1.0000000000 has
  // eleven digits and exponent -10, and stripping ten zeros leaves 1 with exponent 0.
  exponent += static_cast<long>(digits.size() - last - 1);
  digits.erase(last + 1);
  digits.erase(0, digits.find_first_not_of('0'));
  // 10^10 no longer fits an int, so for a larger exponent the checked products below would only
  // fail later; the test refuses it at once.
  if (exponent > 10 || exponent < -10) {
    throw MachineArithmeticException();
  }
  // The mantissa was cut out without its sign, so a minus is put back here; a leading plus is
  // dropped.
  IntegerConstantType numerator((text[0] == '-' ? "-" : "") + digits);
  IntegerConstantType denominator(1);
  for (; exponent > 0; exponent--) {
    numerator = numerator * IntegerConstantType(10);
  }
  for (; exponent < 0; exponent++) {
    denominator = denominator * IntegerConstantType(10);
  }
  init(numerator, denominator);
}

bool RealConstantType::parseDouble(const vstring& text, RationalConstantType& result)
{
  try {
    bool negative = false;
    bool seenDot = false;
    vstring digits;
    IntegerConstantType denominator = 1;
    for (size_t i = 0; i < text.size(); i++) {
      char c = text[i];
      if (c == '-' && i == 0) {
        negative = true;
        continue;
      }
      if (c == '.') {
        if (seenDot) {
          return false;
        }
        seenDot = true;
        continue;
      }
      if (c < '0' || c > '9') {
        return false;
      }
      // A lone zero is replaced by the next digit. 0.05 thus leaves the digits 5, while the
      // denominator still counts both places: 5/100 = 1/20.
      if (digits == "0") {
        digits = c;
      } else {
        digits += c;
      }
      if (seenDot) {
        denominator = denominator * IntegerConstantType(10);
      }
    }
    if (negative) {
      digits = "-" + digits;
    }
    int numerator;
    if (!Lib::Int::stringToInt(digits, numerator)) {
      return false;
    }
    result = RationalConstantType(numerator, denominator);
    return true;
  } catch (const ArithmeticException&) {
    return false;
  }
}


vstring RealConstantType::toNiceString() const
{
  // The text must read back as this very value and sort wherever it is
  // printed: a finite decimal with all its digits, any other real as the
  // conversion of its rational.
  long long num = _num.toInner();
  // long long leaves room for negating an INT_MIN numerator and for multiplying a remainder by
  // ten.
  long long den = _den.toInner();
  if (den == 1) {
    return _num.toString() + ".0";
  }
  // A reduced fraction has a finite decimal expansion exactly when 2 and 5 are the only prime
  // factors of its denominator. Dividing them out leaves 1 for 20, but 3 for 6, so 1/6 is printed
  // as a conversion.
  long long rest = den;
  while (rest % 2 == 0) {
    rest /= 2;
  }
  while (rest % 5 == 0) {
    rest /= 5;
  }
  if (rest != 1) {
    return "$to_real(" + toString() + ")";
  }
  long long magnitude = num < 0 ? -num : num;
  // The sign is written on its own, because the integer part of a value such as -1/4 is 0 and
  // cannot carry it.
  vstring text = num < 0 ? "-" : "";
  text += Lib::Int::toString(magnitude / den);
  text += ".";
  // den divides a power of ten, so the long division ends
  for (long long r = magnitude % den; r != 0; r %= den) {
    // Long division, one digit a round. For 7/4 the integer part is 1 and r starts at 3: 30 / 4
    // gives 7 with rest 2, then 20 / 4 gives 5 with rest 0, so the text is 1.75.
    r *= 10;
    text.push_back(static_cast<char>('0' + r / den));
  }
  return text;
}

// ------------------------------------------------------- the theory object

Theory Theory::theory_obj;
Theory::Tuples Theory::tuples_obj;
// The address of a static object is a constant initialiser, so both pointers are set before any
// dynamic initialisation runs, even if the objects they point to are not yet constructed.
Theory* theory = &Theory::theory_obj;
Theory::Tuples* theory_tuples = &Theory::tuples_obj;

Theory::Theory() {}

Theory* Theory::instance() { return &theory_obj; }
Theory::Tuples* Theory::tuples() { return &tuples_obj; }

namespace {
// These are compared with the result sorts of symbol types, so they must equal the numbers under
// which the numeral sorts are known there.
constexpr unsigned SORT_INT = 2;
constexpr unsigned SORT_RAT = 3;
constexpr unsigned SORT_REAL = 4;

// Indexed by the interpretation's value, so the entries must stay in the order of the enumeration.
// The sorts share names such as $sum, so a name alone does not identify an interpretation.
const char* const INTERPRETATION_NAMES[Theory::interpretationCount] = {
    "=",
    "$is_int", "$is_rat", "$is_real", "$greater", "$greatereq", "$less", "$lesseq", "$divides",
    "$is_int", "$is_rat", "$is_real", "$greater", "$greatereq", "$less", "$lesseq",
    "$is_int", "$is_rat", "$is_real", "$greater", "$greatereq", "$less", "$lesseq",
    "$successor", "$uminus", "$sum", "$difference", "$product",
    "$quotient_e", "$quotient_t", "$quotient_f", "$remainder_e", "$remainder_t", "$remainder_f",
    "$floor", "$ceiling", "$truncate", "$round", "$abs",
    "$uminus", "$sum", "$difference", "$product", "$quotient",
    "$quotient_e", "$quotient_t", "$quotient_f", "$remainder_e", "$remainder_t", "$remainder_f",
    "$floor", "$ceiling", "$truncate", "$round",
    "$uminus", "$sum", "$difference", "$product", "$quotient",
    "$quotient_e", "$quotient_t", "$quotient_f", "$remainder_e", "$remainder_t", "$remainder_f",
    "$floor", "$ceiling", "$truncate", "$round",
    "$to_int", "$to_rat", "$to_real", "$to_int", "$to_rat", "$to_real", "$to_int", "$to_rat", "$to_real",
    "$select", "$select", "$store"};

// The classifying methods below test ranges of the enumeration, so moving or inserting a member
// can change what an interpretation counts as.
bool inRange(unsigned i, unsigned lo, unsigned hi) { return i >= lo && i <= hi; }
} // namespace

unsigned Theory::getArity(Interpretation i)
{
  switch (i) {
  case INT_IS_INT: case INT_IS_RAT: case INT_IS_REAL:
  case RAT_IS_INT: case RAT_IS_RAT: case RAT_IS_REAL:
  case REAL_IS_INT: case REAL_IS_RAT: case REAL_IS_REAL:
  case INT_SUCCESSOR: case INT_UMINUS: case RAT_UMINUS: case REAL_UMINUS:
  case INT_FLOOR: case INT_CEILING: case INT_TRUNCATE: case INT_ROUND: case INT_ABS:
  case RAT_FLOOR: case RAT_CEILING: case RAT_TRUNCATE: case RAT_ROUND:
  case REAL_FLOOR: case REAL_CEILING: case REAL_TRUNCATE: case REAL_ROUND:
  case INT_TO_INT: case INT_TO_RAT: case INT_TO_REAL:
  case RAT_TO_INT: case RAT_TO_RAT: case RAT_TO_REAL:
  case REAL_TO_INT: case REAL_TO_RAT: case REAL_TO_REAL:
    return 1;
  case ARRAY_STORE:
    return 3;
  // The default covers equality, the comparisons, divisibility, binary arithmetic and both array
  // selects. A new interpretation of another arity needs its own case.
  default:
    return 2;
  }
}

// Relies on the predicates coming first in the enumeration, up to REAL_LESSEQ; the boolean array
// select is the exception beyond that point.
bool Theory::isFunction(Interpretation i) { return !(i <= REAL_LESSEQ || i == ARRAY_BOOL_SELECT); }

bool Theory::isInequality(Interpretation i)
{
  return inRange(i, INT_GREATER, INT_LESSEQ) || inRange(i, RAT_GREATER, RAT_LESSEQ) ||
         inRange(i, REAL_GREATER, REAL_LESSEQ);
}

bool Theory::hasSingleSort(Interpretation i)
{
  switch (i) {
  case EQUALITY:
  case INT_TO_RAT: case INT_TO_REAL: case RAT_TO_INT: case RAT_TO_REAL: case REAL_TO_INT: case REAL_TO_RAT:
  case ARRAY_SELECT: case ARRAY_BOOL_SELECT: case ARRAY_STORE:
    return false;
  // Conversions from a sort to itself, such as INT_TO_INT, involve one sort and so end here.
  default:
    return true;
  }
}

// The test is open-ended, so a member added after the array operations would count as polymorphic
// too.
bool Theory::isPolymorphic(Interpretation i) { return i == EQUALITY || i >= ARRAY_SELECT; }

unsigned Theory::getOperationSort(Interpretation i)
{
  if (inRange(i, INT_IS_INT, INT_DIVIDES) || inRange(i, INT_SUCCESSOR, INT_ABS) || i == INT_TO_INT) {
    return SORT_INT;
  }
  if (inRange(i, RAT_IS_INT, RAT_LESSEQ) || inRange(i, RAT_UMINUS, RAT_ROUND) || i == RAT_TO_RAT) {
    return SORT_RAT;
  }
  if (inRange(i, REAL_IS_INT, REAL_LESSEQ) || inRange(i, REAL_UMINUS, REAL_ROUND) || i == REAL_TO_REAL) {
    return SORT_REAL;
  }
  // Equality, conversions between two sorts and array operations arrive here, the same ones for
  // which hasSingleSort is false.
  throw Lib::InvalidOperationException("interpretation without a single operation sort");
}

bool Theory::isConversionOperation(Interpretation i)
{
  return inRange(i, INT_TO_INT, REAL_TO_REAL) && i != INT_TO_INT && i != RAT_TO_RAT && i != REAL_TO_REAL;
}

bool Theory::isLinearOperation(Interpretation i)
{
  return inRange(i, INT_UMINUS, INT_DIFFERENCE) || inRange(i, RAT_UMINUS, RAT_DIFFERENCE) ||
         inRange(i, REAL_UMINUS, REAL_DIFFERENCE);
}

bool Theory::isNonLinearOperation(Interpretation i)
{
  // Only the symbol is looked at, so a product counts as non-linear even when one factor is a
  // numeral.
  return inRange(i, INT_PRODUCT, INT_REMAINDER_F) || inRange(i, RAT_PRODUCT, RAT_REMAINDER_F) ||
         inRange(i, REAL_PRODUCT, REAL_REMAINDER_F);
}

bool Theory::isPartialFunction(Interpretation i)
{
  // The rational and real ranges begin at the exact quotient, which the integers do not have.
  return inRange(i, INT_QUOTIENT_E, INT_REMAINDER_F) || inRange(i, RAT_QUOTIENT, RAT_REMAINDER_F) ||
         inRange(i, REAL_QUOTIENT, REAL_REMAINDER_F);
}

vstring Theory::getInterpretationName(Interpretation i) { return vstring(INTERPRETATION_NAMES[i]); }

OperatorType* Theory::getNonpolymorphicOperatorType(Interpretation i)
{
  if (isPolymorphic(i)) {
    throw Lib::InvalidOperationException("polymorphic interpretation has no fixed operator type");
  }
  // Conversions between two sorts must leave here, because getOperationSort throws for them.
  if (isConversionOperation(i)) {
    return getConversionOperationType(i);
  }
  unsigned sort = getOperationSort(i);
  unsigned arity = getArity(i);
  if (isFunction(i)) {
    // Result and arguments share one sort, so RAT_FLOOR is typed from rationals to rationals.
    return OperatorType::getFunctionTypeUniformRange(arity, sort, sort);
  }
  return OperatorType::getPredicateTypeUniformRange(arity, sort);
}

OperatorType* Theory::getConversionOperationType(Interpretation i)
{
  unsigned from;
  unsigned to;
  switch (i) {
  case INT_TO_RAT: from = SORT_INT; to = SORT_RAT; break;
  case INT_TO_REAL: from = SORT_INT; to = SORT_REAL; break;
  case RAT_TO_INT: from = SORT_RAT; to = SORT_INT; break;
  case RAT_TO_REAL: from = SORT_RAT; to = SORT_REAL; break;
  case REAL_TO_INT: from = SORT_REAL; to = SORT_INT; break;
  case REAL_TO_RAT: from = SORT_REAL; to = SORT_RAT; break;
  default:
    throw Lib::InvalidOperationException("not a conversion between two sorts");
  }
  return OperatorType::getFunctionType({from}, to);
}

// ---- symbol queries

bool Theory::isInterpretedConstant(unsigned functor)
{
  // Functors from this bound up mark special terms, so they are turned away before the signature
  // is asked.
  if (functor >= Term::SPECIAL_FUNCTOR_LOWER_BOUND) {
    return false;
  }
  Signature::Symbol* sym = Lib::env.signature->getFunction(functor);
  return sym->interpreted() && sym->arity() == 0;
}

bool Theory::isInterpretedConstant(Term* t)
{
  if (t->isSpecial() || t->arity() != 0) {
    return false;
  }
  return Lib::env.signature->getFunction(t->functor())->interpreted();
}

bool Theory::isInterpretedConstant(TermList t) { return t.isTerm() && isInterpretedConstant(t.term()); }

bool Theory::isInterpretedNumber(Term* t)
{
  if (!isInterpretedConstant(t)) {
    return false;
  }
  unsigned sort = Lib::env.signature->getFunction(t->functor())->fnType()->result();
  return sort == SORT_INT || sort == SORT_RAT || sort == SORT_REAL;
}

bool Theory::isInterpretedNumber(TermList t) { return t.isTerm() && isInterpretedNumber(t.term()); }

bool Theory::isInterpretedPredicate(unsigned pred) { return Lib::env.signature->getPredicate(pred)->interpreted(); }

bool Theory::isInterpretedPredicate(Literal* lit)
{
  // An equality is judged by the sort of its arguments and counts as interpreted only over a
  // numeral sort. The overload that also takes an Interpretation matches EQUALITY for any sort.
  if (lit->isEquality()) {
    unsigned sort = SortHelper::getEqualityArgumentSort(lit);
    return sort == SORT_INT || sort == SORT_RAT || sort == SORT_REAL;
  }
  return isInterpretedPredicate(lit->functor());
}

bool Theory::isInterpretedPredicate(Literal* lit, Interpretation itp)
{
  if (lit->isEquality()) {
    return itp == EQUALITY;
  }
  Signature::Symbol* sym = Lib::env.signature->getPredicate(lit->functor());
  return sym->interpreted() && static_cast<Signature::InterpretedSymbol*>(sym)->getInterpretation() == itp;
}

bool Theory::isInterpretedFunction(unsigned functor)
{
  if (functor >= Term::SPECIAL_FUNCTOR_LOWER_BOUND) {
    return false;
  }
  Signature::Symbol* sym = Lib::env.signature->getFunction(functor);
  // Constants are excluded, so a numeral is interpreted but is not an interpreted function; its
  // value is read through tryInterpretConstant.
  return sym->interpreted() && sym->arity() != 0;
}

bool Theory::isInterpretedFunction(Term* t) { return isInterpretedFunction(t->functor()); }

bool Theory::isInterpretedFunction(TermList t) { return t.isTerm() && isInterpretedFunction(t.term()); }

bool Theory::isInterpretedFunction(Term* t, Interpretation itp)
{
  return isInterpretedFunction(t) && interpretFunction(t) == itp;
}

bool Theory::isInterpretedFunction(TermList t, Interpretation itp)
{
  return t.isTerm() && isInterpretedFunction(t.term(), itp);
}

bool Theory::isInterpretedPartialFunction(unsigned functor)
{
  // The order matters: interpretFunction casts without checking and may be called only once the
  // functor is known to be interpreted.
  return isInterpretedFunction(functor) && isPartialFunction(interpretFunction(functor));
}

bool Theory::isZero(TermList t)
{
  if (!t.isTerm()) {
    return false;
  }
  // Each overload accepts numerals of its own sort only, so at most one of the three tries
  // succeeds. Terms are not evaluated: a sum of two zeros gives false.
  IntegerConstantType i;
  if (tryInterpretConstant(t.term(), i)) {
    return i.isZero();
  }
  RationalConstantType r;
  if (tryInterpretConstant(t.term(), r)) {
    return r.isZero();
  }
  RealConstantType x;
  if (tryInterpretConstant(t.term(), x)) {
    return x.isZero();
  }
  return false;
}

Theory::Interpretation Theory::interpretFunction(unsigned functor)
{
  // The cast is unchecked, so the caller must already know that the functor is an interpreted
  // function.
  Signature::Symbol* sym = Lib::env.signature->getFunction(functor);
  return static_cast<Signature::InterpretedSymbol*>(sym)->getInterpretation();
}

Theory::Interpretation Theory::interpretFunction(Term* t) { return interpretFunction(t->functor()); }

Theory::Interpretation Theory::interpretFunction(TermList t) { return interpretFunction(t.term()); }

Theory::Interpretation Theory::interpretPredicate(unsigned pred)
{
  Signature::Symbol* sym = Lib::env.signature->getPredicate(pred);
  return static_cast<Signature::InterpretedSymbol*>(sym)->getInterpretation();
}

Theory::Interpretation Theory::interpretPredicate(Literal* lit) { return interpretPredicate(lit->functor()); }

namespace {
// The numeral symbol of sort `sort` behind t, or null.
Signature::Symbol* numeralSymbol(const Term* t, unsigned sort)
{
  if (t->arity() != 0 || t->isSpecial()) {
    return nullptr;
  }
  Signature::Symbol* sym = Lib::env.signature->getFunction(t->functor());
  // The result sort decides which symbol class the callers cast to, so their casts rest on this
  // test. res is written only after it has passed.
  if (!sym->interpreted() || sym->arity() != 0 || sym->fnType()->result() != sort) {
    return nullptr;
  }
  return sym;
}
} // namespace

bool Theory::tryInterpretConstant(const Term* t, IntegerConstantType& res)
{
  Signature::Symbol* sym = numeralSymbol(t, SORT_INT);
  if (!sym) {
    return false;
  }
  res = static_cast<Signature::IntegerSymbol*>(sym)->integerValue();
  return true;
}

bool Theory::tryInterpretConstant(const Term* t, RationalConstantType& res)
{
  Signature::Symbol* sym = numeralSymbol(t, SORT_RAT);
  if (!sym) {
    return false;
  }
  res = static_cast<Signature::RationalSymbol*>(sym)->rationalValue();
  return true;
}

bool Theory::tryInterpretConstant(const Term* t, RealConstantType& res)
{
  Signature::Symbol* sym = numeralSymbol(t, SORT_REAL);
  if (!sym) {
    return false;
  }
  res = static_cast<Signature::RealSymbol*>(sym)->realValue();
  return true;
}

Term* Theory::representConstant(const IntegerConstantType& num)
{
  return Term::create(Lib::env.signature->addIntegerConstant(num), 0, nullptr);
}

Term* Theory::representConstant(const RationalConstantType& num)
{
  return Term::create(Lib::env.signature->addRationalConstant(num), 0, nullptr);
}

Term* Theory::representConstant(const RealConstantType& num)
{
  return Term::create(Lib::env.signature->addRealConstant(num), 0, nullptr);
}

Term* Theory::representIntegerConstant(const vstring& text)
{
  try {
    return representConstant(IntegerConstantType(text));
  } catch (const ArithmeticException&) {
    NOT_IMPLEMENTED;
  }
}

Term* Theory::representRealConstant(const vstring& text)
{
  try {
    return representConstant(RealConstantType(text));
  } catch (const ArithmeticException&) {
    NOT_IMPLEMENTED;
  }
}

// ---- tuples

void Theory::defineTupleTermAlgebra(unsigned arity, unsigned* sorts)
{
  Signature* sig = Lib::env.signature;
  unsigned tupleSort = Lib::env.sorts->addTupleSort(arity, sorts);
  // Makes repeated calls harmless: a tuple sort that already has its algebra gets no second
  // constructor. This relies on addTupleSort giving the same number for the same component sorts.
  if (sig->isTermAlgebraSort(tupleSort)) {
    return;
  }
  unsigned functor = sig->addFreshFunction(arity, "tuple");
  sig->getFunction(functor)->setType(OperatorType::getFunctionType(arity, sorts, tupleSort));
  sig->getFunction(functor)->markTermAlgebraCons();

  Lib::Array<unsigned> destructors(arity);
  for (unsigned i = 0; i < arity; i++) {
    unsigned projSort = sorts[i];
    unsigned proj;
    // A boolean component is projected by a predicate, the others by functions. The destructors
    // array therefore mixes two numberings, which findProjection has to tell apart.
    if (projSort == Sorts::SRT_BOOL) {
      proj = sig->addFreshPredicate(1, "proj");
      sig->getPredicate(proj)->setType(OperatorType::getPredicateType({tupleSort}));
    } else {
      proj = sig->addFreshFunction(1, "proj");
      sig->getFunction(proj)->setType(OperatorType::getFunctionType({tupleSort}, projSort));
    }
    destructors[i] = proj;
  }
  Shell::TermAlgebraConstructor* constructor = new Shell::TermAlgebraConstructor(functor, destructors);
  Shell::TermAlgebraConstructor* constructors[] = {constructor};
  sig->addTermAlgebra(new Shell::TermAlgebra(tupleSort, 1, constructors, false));
}

unsigned Theory::Tuples::getFunctor(unsigned tupleSort)
{
  Sorts::TupleSort* info = static_cast<Sorts::TupleSort*>(Lib::env.sorts->getSortInfo(tupleSort));
  // The algebra is created on demand, so it has to be defined before the lookup that follows. A
  // tuple algebra has one constructor, hence index 0.
  theory->defineTupleTermAlgebra(info->arity(), info->sorts());
  return Lib::env.signature->getTermAlgebraOfSort(tupleSort)->constructor(0)->functor();
}

unsigned Theory::Tuples::getFunctor(unsigned arity, unsigned* sorts)
{
  return getFunctor(Lib::env.sorts->addTupleSort(arity, sorts));
}

unsigned Theory::Tuples::getProjectionFunctor(unsigned index, unsigned tupleSort)
{
  Sorts::TupleSort* info = static_cast<Sorts::TupleSort*>(Lib::env.sorts->getSortInfo(tupleSort));
  // Checked first, so that a bad index neither defines an algebra nor reaches the destructor
  // lookup.
  if (index >= info->arity()) {
    throw Lib::InvalidOperationException("tuple projection beyond the tuple's arity");
  }
  theory->defineTupleTermAlgebra(info->arity(), info->sorts());
  return Lib::env.signature->getTermAlgebraOfSort(tupleSort)->constructor(0)->destructorFunctor(index);
}

bool Theory::Tuples::isFunctor(unsigned functor)
{
  unsigned sort = Lib::env.signature->getFunction(functor)->fnType()->result();
  // A result sort beyond the sort table is answered before getSortInfo is asked. After that the
  // result sort alone decides, whatever the function is.
  if (sort >= Lib::env.sorts->count()) {
    return false;
  }
  return Lib::env.sorts->getSortInfo(sort)->isOfStructuredSort(Sorts::StructuredSort::TUPLE);
}

bool Theory::Tuples::findProjection(unsigned functor, bool isPredicate, unsigned& index)
{
  Signature* sig = Lib::env.signature;
  OperatorType* type = isPredicate ? sig->getPredicate(functor)->predType() : sig->getFunction(functor)->fnType();
  if (type->arity() != 1) {
    return false;
  }
  unsigned sort = type->arg(0);
  if (!Lib::env.sorts->getSortInfo(sort)->isOfStructuredSort(Sorts::StructuredSort::TUPLE)) {
    return false;
  }
  // A tuple sort may exist before its algebra is defined; it then has no projections to find.
  // index is written only when the method returns true.
  if (!sig->isTermAlgebraSort(sort)) {
    return false;
  }
  Shell::TermAlgebraConstructor* c = sig->getTermAlgebraOfSort(sort)->constructor(0);
  Sorts::TupleSort* tuple = static_cast<Sorts::TupleSort*>(Lib::env.sorts->getSortInfo(sort));
  for (unsigned i = 0; i < c->arity(); i++) {
    // destructors mix function and predicate numbers: compare only those of
    // the asked kind, or a function could pass for a predicate of its number
    bool predicateComponent = tuple->argument(i) == Sorts::SRT_BOOL;
    if (predicateComponent == isPredicate && c->destructorFunctor(i) == functor) {
      index = i;
      return true;
    }
  }
  return false;
}

// ---- arrays

OperatorType* Theory::getArrayOperatorType(unsigned arraySort, Interpretation i)
{
  Sorts::SortInfo* info = Lib::env.sorts->getSortInfo(arraySort);
  if (!info->isOfStructuredSort(Sorts::StructuredSort::ARRAY)) {
    throw Lib::InvalidOperationException("array operation on a sort that is not an array sort");
  }
  Sorts::ArraySort* array = static_cast<Sorts::ArraySort*>(info);
  unsigned indexSort = array->getIndexSort();
  unsigned valueSort = array->getValueSort();
  // Select takes an array and an index and yields a value, or is a predicate in the boolean form;
  // store also takes the value and yields the array sort again.
  switch (i) {
  case ARRAY_SELECT:
    return OperatorType::getFunctionType({arraySort, indexSort}, valueSort);
  case ARRAY_BOOL_SELECT:
    return OperatorType::getPredicateType({arraySort, indexSort});
  case ARRAY_STORE:
    return OperatorType::getFunctionType({arraySort, indexSort, valueSort}, arraySort);
  default:
    throw Lib::InvalidOperationException("not an array interpretation");
  }
}

unsigned Theory::getArrayExtSkolemFunction(unsigned arraySort)
{
  unsigned found;
  // One function is kept for each array sort, so repeated calls return the same symbol instead of
  // adding another. It takes two arrays of that sort and yields an index.
  if (_arraySkolemFunctions.find(arraySort, found)) {
    return found;
  }
  Sorts::SortInfo* info = Lib::env.sorts->getSortInfo(arraySort);
  if (!info->isOfStructuredSort(Sorts::StructuredSort::ARRAY)) {
    throw Lib::InvalidOperationException("array Skolem function of a sort that is not an array sort");
  }
  unsigned indexSort = static_cast<Sorts::ArraySort*>(info)->getIndexSort();
  unsigned domain[] = {arraySort, arraySort};
  unsigned skolem = Lib::env.signature->addSkolemFunction(2, "arrayDiff");
  OperatorType* type = OperatorType::getFunctionType(2, domain, indexSort);
  Lib::env.signature->getFunction(skolem)->setType(type);
  _arraySkolemFunctions.insert(arraySort, skolem);
  return skolem;
}

// ---- LaTeX templates

void Theory::registerLaTeXFuncName(unsigned func, const vstring& temp) { _latex.func.insert(func, temp); }

void Theory::registerLaTeXPredName(unsigned pred, bool polarity, const vstring& temp)
{
  if (polarity) {
    _latex.predPos.insert(pred, temp);
  } else {
    _latex.predNeg.insert(pred, temp);
  }
}

vstring Theory::tryGetInterpretedLaTeXName(unsigned func, bool pred, bool polarity)
{
  vstring found;
  if (pred) {
    // A template registered for the asked polarity wins. Failing that, the one for the opposite
    // polarity is negated: asked for the negative form with only a positive template P, the result
    // is \neg (P).
    if ((polarity ? _latex.predPos : _latex.predNeg).find(func, found)) {
      return found;
    }
    if ((polarity ? _latex.predNeg : _latex.predPos).find(func, found)) {
      return "\\neg (" + found + ")";
    }
    if (!Lib::env.signature->getPredicate(func)->interpreted()) {
      return "";
    }
  } else {
    if (_latex.func.find(func, found)) {
      return found;
    }
    // Keeps special functors, uninterpreted functions and constants away from interpretFunction
    // below, whose cast needs an interpreted function.
    if (func >= Term::SPECIAL_FUNCTOR_LOWER_BOUND || !Lib::env.signature->getFunction(func)->interpreted() || Lib::env.signature->functionArity(func) == 0) {
      return "";
    }
  }
  Interpretation i = pred ? interpretPredicate(func) : interpretFunction(func);
  // Only the predicate cases use p, so polarity does not affect functions. a0 and a1 stand for the
  // arguments; an interpretation without a built-in template yields an empty string.
  vstring p = polarity ? "" : " \\not ";
  switch (i) {
  case EQUALITY: return "a0 " + p + "= a1";
  case INT_GREATER: case RAT_GREATER: case REAL_GREATER: return "a0 " + p + "> a1";
  case INT_GREATEREQ: case RAT_GREATEREQ: case REAL_GREATEREQ: return "a0 " + p + "\\geq a1";
  case INT_LESS: case RAT_LESS: case REAL_LESS: return "a0 " + p + "< a1";
  case INT_LESSEQ: case RAT_LESSEQ: case REAL_LESSEQ: return "a0 " + p + "\\leq a1";
  case INT_DIVIDES: return "a0 " + p + "\\| a1";
  case INT_SUCCESSOR: return "a0++";
  case INT_UMINUS: case RAT_UMINUS: case REAL_UMINUS: return "-a0";
  case INT_SUM: case RAT_SUM: case REAL_SUM: return "a0 + a1";
  case INT_DIFFERENCE: case RAT_DIFFERENCE: case REAL_DIFFERENCE: return "a0 - a1";
  case INT_PRODUCT: case RAT_PRODUCT: case REAL_PRODUCT: return "a0 \\cdot a1";
  case RAT_QUOTIENT: case REAL_QUOTIENT: return "a0 / a1";
  default: return "";
  }
}

} // namespace Kernel
