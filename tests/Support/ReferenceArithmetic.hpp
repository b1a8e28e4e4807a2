/*
 * ReferenceArithmetic: the value of an arithmetic term and the truth of an
 * arithmetic literal, computed from the TPTP definitions of the interpreted
 * operations with 128-bit integers and exact fractions, as a judge for the
 * evaluator, the normaliser and the theory axioms. It shares no code with
 * them: it reads only the interpretation of each symbol and the values of
 * numerals from the signature.
 *
 * Besides the value it reports what happened on the way, so that a test can
 * tell why the prover's 32-bit numbers may leave a term unevaluated:
 *  - overflow32: a step of the textbook computation (for fractions the cross
 *    products n1*d2, n2*d1, their sum and d1*d2) or a result left the
 *    32-bit range (a product of the number types reaches INT_MIN only with
 *    a factor 1, so any other product INT_MIN counts as leaving it);
 *  - divByZero: a step divided by 0; its value is unspecified, and so is
 *    every value built from it, except a product with an exact 0;
 *  - notFolded: an operation that the evaluator claims but never folds
 *    ($round on fractions, the rounded quotients and remainders of
 *    fractions, the identity conversions) occurred.
 * Values beyond 2^100 are not followed further (kind HUGE).
 *
 * Variables get their values from an assignment by variable number.
 */
#ifndef TESTS_SUPPORT_REFERENCEARITHMETIC_HPP
#define TESTS_SUPPORT_REFERENCEARITHMETIC_HPP

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"

namespace TestSupport {

class ReferenceArithmetic {
public:
  typedef __int128 Big;

  // An exact fraction in lowest terms, den > 0.
  struct Fraction {
    Big num = 0;
    Big den = 1;

    static Fraction of(Big n, Big d = 1)
    {
      Fraction f;
      if (d < 0) {
        n = -n;
        d = -d;
      }
      Big g = gcd(n < 0 ? -n : n, d);
      f.num = g ? n / g : n;
      f.den = g ? d / g : d;
      if (f.num == 0) {
        f.den = 1;
      }
      return f;
    }
    bool operator==(const Fraction& o) const { return num == o.num && den == o.den; }
    bool isInt() const { return den == 1; }
    std::string toString() const { return str(num) + (den == 1 ? "" : "/" + str(den)); }
  };

  struct Value {
    enum Kind { EXACT, UNSPECIFIED, HUGE } kind = EXACT;
    Fraction q;
    bool overflow32 = false;
    bool divByZero = false;
    bool notFolded = false;

    bool exact() const { return kind == EXACT; }
    // Something on the way that a 32-bit evaluator may stop at.
    bool stops() const { return overflow32 || divByZero || notFolded || kind == HUGE; }
  };

  typedef std::map<unsigned, Fraction> Assignment;

  explicit ReferenceArithmetic(const Assignment& a = Assignment()) : _vars(a) {}

  // ---- numbers
  static bool fits32(Big v) { return v >= INT32_MIN && v <= INT32_MAX; }
  static bool fits32(const Fraction& f) { return fits32(f.num) && fits32(f.den); }
  // Whether the number types compute a * b without overflow.
  static bool productFits32(Big a, Big b)
  {
    Big x = a * b;
    return fits32(x) && (x != INT32_MIN || a == 1 || b == 1);
  }
  static Big floorOf(const Fraction& f)
  {
    return f.num >= 0 ? f.num / f.den : -((-f.num + f.den - 1) / f.den);
  }
  static Big ceilingOf(const Fraction& f) { return -floorOf(Fraction::of(-f.num, f.den)); }
  static Big truncateOf(const Fraction& f) { return f.num / f.den; }
  // Ties away from 0.
  static Big roundOf(const Fraction& f)
  {
    Fraction a = Fraction::of(f.num < 0 ? -f.num : f.num, f.den);
    Big r = floorOf(Fraction::of(2 * a.num + a.den, 2 * a.den));
    return f.num < 0 ? -r : r;
  }
  // The value of a numeral term, if it is one.
  static std::optional<Fraction> numeral(Kernel::TermList t)
  {
    if (!t.isTerm() || t.term()->arity() != 0 || t.term()->isSpecial()) {
      return std::nullopt;
    }
    Kernel::Term* s = t.term();
    Kernel::IntegerConstantType i;
    Kernel::RationalConstantType r;
    Kernel::RealConstantType x;
    if (Kernel::theory->tryInterpretConstant(s, i)) {
      return Fraction::of(i.toInner());
    }
    if (Kernel::theory->tryInterpretConstant(s, r)) {
      return Fraction::of(r.numerator().toInner(), r.denominator().toInner());
    }
    if (Kernel::theory->tryInterpretConstant(s, x)) {
      return Fraction::of(x.numerator().toInner(), x.denominator().toInner());
    }
    return std::nullopt;
  }

  // ---- terms
  Value eval(Kernel::TermList t)
  {
    if (t.isVar()) {
      Value v;
      auto it = _vars.find(t.var());
      if (it == _vars.end()) {
        v.kind = Value::UNSPECIFIED;
      } else {
        v.q = it->second;
      }
      return v;
    }
    if (std::optional<Fraction> n = numeral(t)) {
      Value v;
      v.q = *n;
      return v;
    }
    Kernel::Term* s = t.term();
    Value v;
    if (!Kernel::theory->isInterpretedFunction(s)) {
      v.kind = Value::UNSPECIFIED;
      return v;
    }
    unsigned op = Kernel::theory->interpretFunction(s);
    Value a = eval(*s->nthArgument(0));
    Value b;
    if (s->arity() > 1) {
      b = eval(*s->nthArgument(1));
    }
    v.overflow32 = a.overflow32 || b.overflow32;
    v.divByZero = a.divByZero || b.divByZero;
    v.notFolded = a.notFolded || b.notFolded;
    apply(op, a, b, v);
    return v;
  }

  // ---- literals: the truth value, or none when it depends on an
  // unspecified or too large value
  std::optional<bool> truth(Kernel::Literal* l)
  {
    std::optional<bool> atom = atomTruth(l);
    if (!atom) {
      return atom;
    }
    return l->isPositive() ? *atom : !*atom;
  }

  std::optional<bool> atomTruth(Kernel::Literal* l)
  {
    Kernel::TermList a = *l->nthArgument(0);
    if (l->isEquality()) {
      Kernel::TermList b = *l->nthArgument(1);
      if (a == b) {
        return true;
      }
      Value x = eval(a);
      Value y = eval(b);
      if (!x.exact() || !y.exact()) {
        return std::nullopt;
      }
      return x.q == y.q;
    }
    unsigned op = Kernel::theory->interpretPredicate(l->functor());
    Value x = eval(a);
    Value y;
    if (l->arity() > 1) {
      y = eval(*l->nthArgument(1));
    }
    switch (op) {
    case 1:
    case 9:
    case 16: // $is_int
      if (!x.exact()) {
        return std::nullopt;
      }
      return x.q.isInt();
    case 2:
    case 3:
    case 10:
    case 11:
    case 17:
    case 18: // $is_rat, $is_real: every value here is a fraction
      return true;
    default: break;
    }
    if (!x.exact() || !y.exact()) {
      return std::nullopt;
    }
    if (op == 8) { // $divides
      if (x.q.num == 0) {
        return y.q.num == 0;
      }
      return y.q.num % x.q.num == 0;
    }
    int c = compare(x.q, y.q);
    unsigned base = op <= 8 ? 4 : op <= 15 ? 12 : 19;
    switch (op - base) {
    case 0: return c > 0;  // $greater
    case 1: return c >= 0; // $greatereq
    case 2: return c < 0;  // $less
    case 3: return c <= 0; // $lesseq
    default: return std::nullopt;
    }
  }

  static int compare(const Fraction& a, const Fraction& b)
  {
    Big l = a.num * b.den;
    Big r = b.num * a.den;
    return l < r ? -1 : l > r ? 1 : 0;
  }

  static std::string str(Big v)
  {
    if (v == 0) {
      return "0";
    }
    bool neg = v < 0;
    std::string s;
    while (v != 0) {
      int d = static_cast<int>(v % 10);
      s.insert(s.begin(), static_cast<char>('0' + (d < 0 ? -d : d)));
      v /= 10;
    }
    return neg ? "-" + s : s;
  }

private:
  static Big gcd(Big a, Big b)
  {
    while (b != 0) {
      Big t = a % b;
      a = b;
      b = t;
    }
    return a;
  }
  static int bits(Big v)
  {
    if (v < 0) {
      v = -v;
    }
    int n = 0;
    while (v != 0) {
      v >>= 1;
      n++;
    }
    return n;
  }
  static bool tooBig(const Fraction& f) { return bits(f.num) > 100 || bits(f.den) > 100; }

  // The exact product and sum, HUGE when they would leave the range the
  // reference follows.
  static bool mul(Big a, Big b, Big& r)
  {
    if (bits(a) + bits(b) > 120) {
      return false;
    }
    r = a * b;
    return true;
  }

  void flag32(Value& v, Big x)
  {
    if (!fits32(x)) {
      v.overflow32 = true;
    }
  }
  void flagProduct32(Value& v, Big a, Big b, Big x)
  {
    flag32(v, x);
    if (x == INT32_MIN && !productFits32(a, b)) {
      v.overflow32 = true;
    }
  }

  // v gets op(a, b); v's flags already hold those of the arguments.
  void apply(unsigned op, const Value& a, const Value& b, Value& v)
  {
    bool isConversion = op >= 69 && op <= 77;
    bool binary = !isConversion && Kernel::Theory::getArity(static_cast<Kernel::Theory::Interpretation>(op)) == 2;
    // a product with an exact 0 is 0 whatever the other factor
    bool isProduct = op == 27 || op == 42 || op == 57;
    if (isProduct && ((a.exact() && a.q.num == 0) || (b.exact() && b.q.num == 0))) {
      v.kind = Value::EXACT;
      v.q = Fraction::of(0);
      return;
    }
    if (!a.exact() || (binary && !b.exact())) {
      bool unspecified = a.kind == Value::UNSPECIFIED || (binary && b.kind == Value::UNSPECIFIED);
      v.kind = unspecified ? Value::UNSPECIFIED : Value::HUGE;
      return;
    }
    const Fraction& x = a.q;
    const Fraction& y = b.q;
    if (isConversion) {
      switch (op) {
      case 69:
      case 73:
      case 77: v.notFolded = true; v.q = x; return;
      case 72:
      case 75: v.q = Fraction::of(floorOf(x)); return;
      default: v.q = x; return;
      }
    }
    bool isInt = op <= 38;
    unsigned rel = isInt ? op : (op <= 53 ? op - 39 : op - 54) + 100; // fractions from 100 ($uminus)
    // integer ops by their own number; fraction ops from 100 on
    switch (rel) {
    case 23: setInt(v, x.num + 1); return;
    case 24:
    case 100: neg(v, x); return;
    case 25:
    case 101: add(v, x, y, false); return;
    case 26:
    case 102: add(v, x, y, true); return;
    case 27:
    case 103: product(v, x, y, false); return;
    case 104: product(v, x, y, true); return;
    case 38: setInt(v, x.num < 0 ? -x.num : x.num); return;
    case 34:
    case 35:
    case 36:
    case 37: v.q = x; return;
    case 111: v.q = Fraction::of(floorOf(x)); return;
    case 112: v.q = Fraction::of(ceilingOf(x)); return;
    case 113: v.q = Fraction::of(truncateOf(x)); return;
    case 114: v.notFolded = true; v.q = Fraction::of(roundOf(x)); return;
    default: break;
    }
    // the rounded quotients and remainders: N = D * Q + R
    unsigned kind = isInt ? op - 28 : rel - 105; // 0..2 quotients e, t, f; 3..5 remainders
    if (!isInt) {
      v.notFolded = true;
    }
    if (y.num == 0) {
      v.divByZero = true;
      v.kind = Value::UNSPECIFIED;
      return;
    }
    Big n1, n2, d;
    if (!mul(x.num, y.den, n1) || !mul(y.num, x.den, n2) || !mul(x.den, y.den, d)) {
      v.kind = Value::HUGE;
      return;
    }
    // N/D = (x.num*y.den) / (y.num*x.den)
    Fraction ratio = Fraction::of(n1, n2);
    Big q;
    switch (kind % 3) {
    case 0: { // Euclidean: sign(D) * floor(N / |D|)
      Fraction r = Fraction::of(y.num < 0 ? -ratio.num : ratio.num, ratio.den);
      q = floorOf(r);
      if (y.num < 0) {
        q = -q;
      }
      break;
    }
    case 1: q = truncateOf(ratio); break;
    default: q = floorOf(ratio); break;
    }
    if (kind < 3) {
      if (isInt) {
        setInt(v, q);
      } else {
        v.q = Fraction::of(q);
      }
      return;
    }
    // R = N - D * Q
    Fraction dq;
    Big t;
    if (!mul(y.num, q, t)) {
      v.kind = Value::HUGE;
      return;
    }
    dq = Fraction::of(t, y.den);
    if (isInt) {
      flag32(v, q);
      flagProduct32(v, q, y.num, t);
      setInt(v, x.num - t);
      return;
    }
    add(v, x, dq, true);
  }

  void setInt(Value& v, Big x)
  {
    v.q = Fraction::of(x);
    flag32(v, x);
    if (tooBig(v.q)) {
      v.kind = Value::HUGE;
    }
  }
  void neg(Value& v, const Fraction& x)
  {
    v.q = Fraction::of(-x.num, x.den);
    flag32(v, -x.num);
  }
  void add(Value& v, const Fraction& x, const Fraction& y0, bool subtract)
  {
    Fraction y = y0;
    if (subtract) {
      flag32(v, -y.num);
      y = Fraction::of(-y.num, y.den);
    }
    Big a, b, d;
    if (!mul(x.num, y.den, a) || !mul(y.num, x.den, b) || !mul(x.den, y.den, d)) {
      v.kind = Value::HUGE;
      v.overflow32 = true;
      return;
    }
    if (x.den != 1 || y.den != 1) {
      flagProduct32(v, x.num, y.den, a);
      flagProduct32(v, y.num, x.den, b);
      flagProduct32(v, x.den, y.den, d);
      flag32(v, a + b);
    }
    v.q = Fraction::of(a + b, d);
    flag32(v, v.q.num);
    flag32(v, v.q.den);
    if (tooBig(v.q)) {
      v.kind = Value::HUGE;
    }
  }
  void product(Value& v, const Fraction& x, const Fraction& y, bool divide)
  {
    Big n, d;
    if (divide) {
      if (y.num == 0) {
        v.divByZero = true;
        v.kind = Value::UNSPECIFIED;
        return;
      }
      if (!mul(x.num, y.den, n) || !mul(x.den, y.num, d)) {
        v.kind = Value::HUGE;
        v.overflow32 = true;
        return;
      }
    } else if (!mul(x.num, y.num, n) || !mul(x.den, y.den, d)) {
      v.kind = Value::HUGE;
      v.overflow32 = true;
      return;
    }
    if (divide) {
      flagProduct32(v, x.num, y.den, n);
      flagProduct32(v, x.den, y.num, d);
    } else {
      flagProduct32(v, x.num, y.num, n);
      flagProduct32(v, x.den, y.den, d);
    }
    v.q = Fraction::of(n, d);
    flag32(v, v.q.num);
    flag32(v, v.q.den);
    if (tooBig(v.q)) {
      v.kind = Value::HUGE;
    }
  }

  Assignment _vars;
};

} // namespace TestSupport

#endif
