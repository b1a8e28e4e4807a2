/*
 * The evaluator objects: one typed evaluator per number sort, the
 * conversions, equality, and under use_ac_eval the AC folding of $sum and
 * $product of each sort.
 */
#include "Kernel/InterpretedLiteralEvaluator.hpp"

#include "Kernel/NumTraits.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

typedef Theory::Interpretation Itp;
typedef InterpretedLiteralEvaluator::Evaluator Evaluator;
typedef InterpretedLiteralEvaluator::PredResult PredResult;

namespace {

// Declared noreturn, so callers need no return after it. Both callers test the arity before their
// try block, so the exception reaches their own caller instead of turning into "not evaluated".
[[noreturn]] void unsupportedArity(unsigned arity)
{
  throw Lib::InvalidOperationException(
      Lib::Exception::concat("unsupported arity of interpreted operation: ", Lib::Int::toString(arity)));
}

// ---------------------------------------------------------------- typed evaluators

// The unary minus of each sort; $sum and $product follow it at +1 and +3.
template <class T>
constexpr Itp uminusOf();
// The primary template has no body, so a TypedEvaluator over a type without a specialisation here
// does not compile.
template <>
constexpr Itp uminusOf<IntegerConstantType>() { return Theory::INT_UMINUS; }
template <>
constexpr Itp uminusOf<RationalConstantType>() { return Theory::RAT_UMINUS; }
template <>
constexpr Itp uminusOf<RealConstantType>() { return Theory::REAL_UMINUS; }

// The frame shared by the number sorts: it reads the numerals among the arguments, hands their
// values to the virtual hooks of the sort's subclass and turns the result back into a term. Hooks
// return false for an operation they do not compute, which leaves the term or literal as it is.
template <class T>
class TypedEvaluator : public Evaluator {
public:
  typedef NumTraits<T> Num;
  // Interpretation numbers, not offsets, and they rest on the order of Theory's enumeration. An
  // interpretation inserted between $uminus and $product would shift them without a compile error.
  static constexpr unsigned UMINUS = uminusOf<T>();
  static constexpr unsigned SUM = UMINUS + 1;
  static constexpr unsigned PRODUCT = UMINUS + 3;

  virtual bool isDivision(Itp itp) = 0;
  // Claims by sort, not by operation, so operations that no hook computes are claimed too. The
  // sort is asked for only after the first two tests have passed.
  virtual bool canEvaluate(Itp itp)
  {
    return Theory::hasSingleSort(itp) && !Theory::isPolymorphic(itp) && Theory::getOperationSort(itp) == Num::sort;
  }
  virtual bool tryEvaluateUnaryFunc(Itp op, const T& a, T& res) = 0;
  virtual bool tryEvaluateBinaryFunc(Itp op, const T& a, const T& b, T& res) = 0;
  // IntEvaluator keeps this default, so a unary predicate of an integer numeral stays undecided.
  virtual bool tryEvaluateUnaryPred(Itp, const T&, bool&) { return false; }
  virtual bool tryEvaluateBinaryPred(Itp op, const T& a, const T& b, bool& res) = 0;

  bool canEvaluateFunc(unsigned func) override
  {
    return theory->isInterpretedFunction(func) && canEvaluate(theory->interpretFunction(func));
  }
  bool canEvaluatePred(unsigned pred) override
  {
    return theory->isInterpretedPredicate(pred) && canEvaluate(theory->interpretPredicate(pred));
  }

  // With numerals for all arguments the operation is computed: $sum(2,3) gives 5. With one numeral
  // in a binary term only the identities apply: $sum(X,0) gives X, while $sum(X,2) stays. With
  // none, only a double minus is rewritten. False tells transformSubterm to keep the term.
  bool tryEvaluateFunc(Term* trm, TermList& res) override
  {
    Itp op = theory->interpretFunction(trm);
    unsigned arity = Theory::getArity(op);
    if (arity != 1 && arity != 2) {
      unsupportedArity(arity);
    }
    try {
      TermList a1 = *trm->nthArgument(0);
      T v1;
      // v1 has a meaning only when num1 is true; the same holds for v2 and num2 below.
      bool num1 = a1.isTerm() && theory->tryInterpretConstant(a1.term(), v1);
      if (arity == 1) {
        if (num1) {
          T out;
          if (tryEvaluateUnaryFunc(op, v1, out)) {
            res = TermList(theory->representConstant(out));
            return true;
          }
          return false;
        }
        // double negation
        if (op == UMINUS && a1.isTerm() && a1.term()->functor() == trm->functor()) {
          // $uminus($uminus(X)) becomes X. An equal functor is enough to know the inner term as a
          // minus of the same sort. The minus of a numeral never gets here, since it was computed
          // above.
          res = *a1.term()->nthArgument(0);
          return true;
        }
        return false;
      }
      TermList a2 = *trm->nthArgument(1);
      T v2;
      bool num2 = a2.isTerm() && theory->tryInterpretConstant(a2.term(), v2);
      if (num1 && num2) {
        T out;
        if (tryEvaluateBinaryFunc(op, v1, v2, out)) {
          res = TermList(theory->representConstant(out));
          return true;
        }
        return false;
      }
      // Two numerals have returned above, so equal flags here mean that neither argument is a
      // numeral. Past this test exactly one is, which the choice of k and o below relies on.
      if (num1 == num2) {
        return false;
      }
      // For $product(X,-1) num2 is true, so k is -1 and o is X, and the result is $uminus(X).
      return tryIdentity(op, num2, num1 ? v1 : v2, num1 ? a2 : a1, res);
    } catch (const ArithmeticException&) {
      return false;
    }
  }

  // Decides a literal only when each argument is a numeral; there are no identities for a
  // comparison with one numeral, so $less(X,2) stays open.
  PredResult tryEvaluatePred(Literal* lit) override
  {
    Itp op = theory->interpretPredicate(lit);
    unsigned arity = Theory::getArity(op);
    if (arity != 1 && arity != 2) {
      unsupportedArity(arity);
    }
    try {
      TermList a1 = *lit->nthArgument(0);
      T v1;
      if (!a1.isTerm() || !theory->tryInterpretConstant(a1.term(), v1)) {
        return PredResult::none();
      }
      bool value;
      if (arity == 1) {
        if (!tryEvaluateUnaryPred(op, v1, value)) {
          return PredResult::none();
        }
      } else {
        TermList a2 = *lit->nthArgument(1);
        T v2;
        if (!a2.isTerm() || !theory->tryInterpretConstant(a2.term(), v2)) {
          return PredResult::none();
        }
        if (!tryEvaluateBinaryPred(op, v1, v2, value)) {
          return PredResult::none();
        }
      }
      // The hooks judge the atom alone, so a negative literal turns the value round: the atom
      // $less(2,3) is true, hence its negation evaluates to false.
      return PredResult::truth(lit->isPositive() ? value : !value);
    } catch (const ArithmeticException&) {
      return PredResult::none();
    }
  }

protected:
  // The identities with one numeral k in {0, 1, -1} beside another term o;
  // kIsSecond tells on which side k stands.
  bool tryIdentity(Itp op, bool kIsSecond, const T& k, TermList o, TermList& res)
  {
    bool zero = k == Num::zeroC();
    bool one = k == Num::oneC();
    bool minusOne = k == -Num::oneC();
    // Past this point k is one of the three values, which lets the last branch of the product case
    // take zero for granted.
    if (!zero && !one && !minusOne) {
      return false;
    }
    // Only o/1 is rewritten. 0/o is kept because o may itself stand for 0, and 1/o and o/-1 are
    // kept as well.
    if (isDivision(op)) {
      if (kIsSecond && one) {
        res = o;
        return true;
      }
      return false;
    }
    // Addition commutes, so the side on which the zero stands does not matter; the product below
    // ignores kIsSecond for the same reason.
    if (op == SUM) {
      if (zero) {
        res = o;
        return true;
      }
      return false;
    }
    if (op == PRODUCT) {
      if (one) {
        res = o;
      } else if (minusOne) {
        res = TermList(Term::create1(Num::minusF(), o));
      } else {
        // Neither 1 nor -1, so k is 0, and 0 times o is 0 whatever o stands for.
        res = Num::zeroT();
      }
      return true;
    }
    // Any other operation ends here, so $difference(X,0) is left as it is.
    return false;
  }

  // The comparisons, alike on every sort.
  static bool compare(Itp op, Itp greater, const T& a, const T& b, bool& res)
  {
    // Relies on the four comparisons being numbered in a row from the sort's $greater. An op
    // outside that row falls to the default and stays undecided. All four are built from > alone,
    // the non-strict ones by negating the swapped test.
    switch (op - greater) {
    case 0: res = a > b; return true;  // $greater
    case 1: res = !(b > a); return true; // $greatereq
    case 2: res = b > a; return true;  // $less
    case 3: res = !(a > b); return true; // $lesseq
    default: return false;
    }
  }
};

class IntEvaluator : public TypedEvaluator<IntegerConstantType> {
public:
  USE_ALLOCATOR(IntEvaluator)
  typedef IntegerConstantType T;

  // Only the integer quotients: their divisor-1 identity holds.
  bool isDivision(Itp itp) override
  {
    // The remainders are left out on purpose of the identity: dividing by 1 leaves remainder 0,
    // not the dividend.
    return itp == Theory::INT_QUOTIENT_E || itp == Theory::INT_QUOTIENT_T || itp == Theory::INT_QUOTIENT_F;
  }

  bool tryEvaluateUnaryFunc(Itp op, const T& a, T& res) override
  {
    switch (op) {
    case Theory::INT_SUCCESSOR: res = a + T(1); return true;
    case Theory::INT_UMINUS: res = -a; return true;
    // An integer is already integral, so each way of rounding returns it unchanged.
    case Theory::INT_FLOOR:
    case Theory::INT_CEILING:
    case Theory::INT_TRUNCATE:
    case Theory::INT_ROUND: res = a; return true;
    case Theory::INT_ABS: res = a.isNegative() ? -a : a; return true;
    default: return false;
    }
  }

  bool tryEvaluateBinaryFunc(Itp op, const T& a, const T& b, T& res) override
  {
    switch (op) {
    case Theory::INT_SUM: res = a + b; return true;
    case Theory::INT_DIFFERENCE: res = a - b; return true;
    case Theory::INT_PRODUCT: res = a * b; return true;
    case Theory::INT_QUOTIENT_E: res = a.quotientE(b); return true;
    case Theory::INT_QUOTIENT_T: res = a.quotientT(b); return true;
    case Theory::INT_QUOTIENT_F: res = a.quotientF(b); return true;
    case Theory::INT_REMAINDER_E: res = a.remainderE(b); return true;
    // The remainder is what the matching quotient leaves over, so the two must round alike. For a
    // = -7 and b = 2, truncation gives quotient -3 and remainder -1, while flooring below gives
    // quotient -4 and remainder 1.
    case Theory::INT_REMAINDER_T: res = a - a.quotientT(b) * b; return true;
    case Theory::INT_REMAINDER_F: res = a - a.quotientF(b) * b; return true;
    default: return false;
    }
  }

  bool tryEvaluateBinaryPred(Itp op, const T& a, const T& b, bool& res) override
  {
    // Handled before compare, which knows only the four order comparisons.
    if (op == Theory::INT_DIVIDES) {
      res = a.divides(b);
      return true;
    }
    return compare(op, Theory::INT_GREATER, a, b, res);
  }
};

// The rational and the real evaluator differ only in their interpretation
// numbers.
template <class T, Itp UMINUS, Itp IS_INT, Itp IS_RAT, Itp GREATER>
class FractionEvaluator : public TypedEvaluator<T> {
public:
  USE_ALLOCATOR(FractionEvaluator)

  // Offsets from $uminus, the same on $rat and $real.
  static constexpr unsigned SUM = 1, DIFFERENCE = 2, PRODUCT = 3, QUOTIENT = 4, FLOOR = 11, CEILING = 12,
                            TRUNCATE = 13;

  // Only the plain quotient: the rounded ones are integral, so x/1 rounded
  // is not x for a fraction x.
  bool isDivision(Itp itp) override { return itp == static_cast<unsigned>(UMINUS) + QUOTIENT; }

  bool tryEvaluateUnaryFunc(Itp op, const T& a, T& res) override
  {
    // SUM, PRODUCT and the other names are offsets in this class and hide the base class's SUM and
    // PRODUCT, which are full interpretation numbers. That is why UMINUS is subtracted before the
    // switch here and in the binary case.
    switch (op - UMINUS) {
    case 0: res = -a; return true;
    // The integer result goes back into the sort as a fraction over 1. For -7/2, floor gives -4,
    // while ceiling and truncation give -3.
    case FLOOR: res = T(IntegerConstantType::floor(a), 1); return true;
    case CEILING: res = T(IntegerConstantType::ceiling(a), 1); return true;
    case TRUNCATE: res = T(a.numerator().quotientT(a.denominator()), 1); return true;
    default: return false;
    }
  }

  bool tryEvaluateBinaryFunc(Itp op, const T& a, const T& b, T& res) override
  {
    switch (op - UMINUS) {
    case SUM: res = a + b; return true;
    case DIFFERENCE: res = a - b; return true;
    case PRODUCT: res = a * b; return true;
    case QUOTIENT: res = a / b; return true;
    default: return false;
    }
  }

  bool tryEvaluateUnaryPred(Itp op, const T& a, bool& res) override
  {
    if (op == IS_INT) {
      res = a.isInt();
      return true;
    }
    // The second condition is fixed per instantiation: true for RealEvaluator, false for
    // RatEvaluator, which therefore leaves $is_rat of a rational numeral undecided.
    if (op == IS_RAT && IS_RAT != Theory::RAT_IS_RAT) {
      // every real numeral is a fraction
      res = true;
      return true;
    }
    return false;
  }

  bool tryEvaluateBinaryPred(Itp op, const T& a, const T& b, bool& res) override
  {
    // The qualification is needed: compare lives in a base class that depends on T, where an
    // unqualified name is not looked up.
    return TypedEvaluator<T>::compare(op, GREATER, a, b, res);
  }
};

typedef FractionEvaluator<RationalConstantType, Theory::RAT_UMINUS, Theory::RAT_IS_INT, Theory::RAT_IS_RAT,
                          Theory::RAT_GREATER>
    RatEvaluator;
typedef FractionEvaluator<RealConstantType, Theory::REAL_UMINUS, Theory::REAL_IS_INT, Theory::REAL_IS_RAT,
                          Theory::REAL_GREATER>
    RealEvaluator;

// ---------------------------------------------------------------- conversions

class ConversionEvaluator : public Evaluator {
public:
  USE_ALLOCATOR(ConversionEvaluator)

  bool canEvaluateFunc(unsigned func) override
  {
    return theory->isInterpretedFunction(func) && Theory::isConversionOperation(theory->interpretFunction(func));
  }

  // Converts a numeral argument to the target sort; a variable or a compound argument leaves the
  // term as it is.
  bool tryEvaluateFunc(Term* trm, TermList& res) override
  {
    TermList arg = *trm->nthArgument(0);
    if (!arg.isTerm()) {
      return false;
    }
    Term* a = arg.term();
    try {
      // One variable per source sort; its type selects what tryInterpretConstant reads, and each
      // case fills only the one for its source.
      IntegerConstantType i;
      RationalConstantType q;
      RealConstantType r;
      switch (theory->interpretFunction(trm)) {
      case Theory::INT_TO_RAT:
        if (!theory->tryInterpretConstant(a, i)) {
          return false;
        }
        res = TermList(theory->representConstant(RationalConstantType(i, 1)));
        return true;
      case Theory::INT_TO_REAL:
        if (!theory->tryInterpretConstant(a, i)) {
          return false;
        }
        res = TermList(theory->representConstant(RealConstantType(i, 1)));
        return true;
      case Theory::RAT_TO_INT:
        if (!theory->tryInterpretConstant(a, q)) {
          return false;
        }
        // Conversion to $int rounds down, so 7/2 becomes 3 and -7/2 becomes -4; the real case
        // below does the same.
        res = TermList(theory->representConstant(IntegerConstantType::floor(q)));
        return true;
      case Theory::RAT_TO_REAL:
        if (!theory->tryInterpretConstant(a, q)) {
          return false;
        }
        res = TermList(theory->representConstant(RealConstantType(q)));
        return true;
      case Theory::REAL_TO_INT:
        if (!theory->tryInterpretConstant(a, r)) {
          return false;
        }
        res = TermList(theory->representConstant(IntegerConstantType::floor(r)));
        return true;
      case Theory::REAL_TO_RAT:
        if (!theory->tryInterpretConstant(a, r)) {
          return false;
        }
        res = TermList(theory->representConstant(RationalConstantType(r)));
        return true;
      default: return false;
      }
    } catch (const ArithmeticException&) {
      return false;
    }
  }
};

// ---------------------------------------------------------------- equality

class EqualityEvaluator : public Evaluator {
public:
  USE_ALLOCATOR(EqualityEvaluator)

  bool canEvaluatePred(unsigned pred) override { return pred == 0; }

  // Decides by the form of the two sides. Identical sides make an equality true and a disequality
  // false, even with variables in them; two different numerals do the reverse. Anything else, such
  // as X = 2, stays open.
  PredResult tryEvaluatePred(Literal* lit) override
  {
    TermList l = *lit->nthArgument(0);
    TermList r = *lit->nthArgument(1);
    if (l == r) {
      return PredResult::truth(lit->isPositive());
    }
    // numerals are shared, so two different ones have different values
    if (theory->isInterpretedNumber(l) && theory->isInterpretedNumber(r)) {
      return PredResult::truth(!lit->isPositive());
    }
    return PredResult::none();
  }
};

// ---------------------------------------------------------------- AC folding

template <Itp N>
struct AbelianGroup;

// What the folding needs of an operation: a neutral element to start from and a way to combine two
// values. Inverses are not used, so multiplication qualifies although 0 has none.
template <class T, bool Additive>
struct GroupOver {
  typedef T ConstantType;
  static T IDENTITY() { return Additive ? NumTraits<T>::zeroC() : NumTraits<T>::oneC(); }
  static T op(const T& a, const T& b) { return Additive ? a + b : a * b; }
};

template <>
struct AbelianGroup<Theory::INT_SUM> : GroupOver<IntegerConstantType, true> {};
template <>
struct AbelianGroup<Theory::INT_PRODUCT> : GroupOver<IntegerConstantType, false> {};
template <>
struct AbelianGroup<Theory::RAT_SUM> : GroupOver<RationalConstantType, true> {};
template <>
struct AbelianGroup<Theory::RAT_PRODUCT> : GroupOver<RationalConstantType, false> {};
template <>
struct AbelianGroup<Theory::REAL_SUM> : GroupOver<RealConstantType, true> {};
template <>
struct AbelianGroup<Theory::REAL_PRODUCT> : GroupOver<RealConstantType, false> {};

// Flattens nested applications of the one symbol N stands for, multiplies or adds up the numerals
// among the leaves and rebuilds the rest around a single numeral. $sum($sum(2,X),3) becomes
// $sum(5,X).
template <Itp N>
class ACFunEvaluator : public Evaluator {
public:
  USE_ALLOCATOR(ACFunEvaluator)
  typedef AbelianGroup<N> Group;
  typedef typename Group::ConstantType T;

  // Looks the symbol up in the signature once, so the signature must exist before an evaluator is
  // built with use_ac_eval.
  ACFunEvaluator() : _fun(Lib::env.signature->getInterpretingSymbol(N, theory->getNonpolymorphicOperatorType(N))) {}

  bool canEvaluateFunc(unsigned func) override { return func == _fun; }

  // Lets MachineArithmeticException through: the numerals of a whole
  // subterm tree are combined at once.
  bool tryEvaluateFunc(Term* trm, TermList& res) override
  {
    // Work areas of every call, kept with their storage; not reentrant,
    // and the folding never calls itself.
    static Lib::Stack<TermList> toDo;
    static Lib::Stack<TermList> kept;
    // Emptied on entry and not on exit, because an exception from Group::op or an early return
    // leaves entries behind.
    toDo.reset();
    kept.reset();

    T acc = Group::IDENTITY();
    unsigned numerals = 0;
    toDo.push(TermList(trm));
    while (toDo.isNonEmpty()) {
      TermList t = toDo.pop();
      if (t.isVar()) {
        kept.push(t);
        continue;
      }
      Term* s = t.term();
      // Only the same symbol is opened. A $product below a $sum is kept whole as a leaf.
      if (s->functor() == _fun) {
        toDo.push(*s->nthArgument(0));
        toDo.push(*s->nthArgument(1));
        continue;
      }
      T v;
      if (theory->tryInterpretConstant(s, v)) {
        acc = Group::op(acc, v);
        numerals++;
        continue;
      }
      kept.push(t);
    }
    // With fewer than two numerals there is nothing to combine, and rebuilding could merely
    // reorder the arguments and pass that off as a rewrite.
    if (numerals < 2) {
      return false;
    }
    // A neutral result is dropped: $sum(2,$sum(X,-2)) adds up to 0 and becomes X.
    if (acc != Group::IDENTITY()) {
      kept.push(TermList(theory->representConstant(acc)));
    }
    TermList r;
    // Happens only when all leaves were numerals and their total was neutral, as in $sum(2,-2).
    // Any other total was pushed just above.
    if (kept.isEmpty()) {
      r = TermList(theory->representConstant(Group::IDENTITY()));
    } else {
      // Builds a chain nested in the second argument, with kept[0] innermost. The numeral was
      // pushed last, so it becomes the first argument of the outermost application.
      r = kept[0];
      for (size_t i = 1; i < kept.size(); i++) {
        r = TermList(Term::create2(_fun, kept[i], r));
      }
    }
    if (r == TermList(trm)) {
      return false;
    }
    res = r;
    return true;
  }

private:
  unsigned _fun;
};

} // namespace

// ---------------------------------------------------------------- the evaluator

InterpretedLiteralEvaluator::InterpretedLiteralEvaluator(bool flag) : _flag(flag)
{
  // The order is a priority: lookup tries the last one pushed first, so a later evaluator wins a
  // symbol that several claim.
  _evals.push(new IntEvaluator());
  _evals.push(new RatEvaluator());
  _evals.push(new RealEvaluator());
  _evals.push(new ConversionEvaluator());
  _evals.push(new EqualityEvaluator());
  if (Lib::env.options->useAcEval()) {
    // Pushed last, these take the six $sum and $product symbols ahead of the typed evaluators. A
    // symbol has one evaluator, so the typed one is not asked when the folding declines.
    _evals.push(new ACFunEvaluator<Theory::INT_SUM>());
    _evals.push(new ACFunEvaluator<Theory::INT_PRODUCT>());
    _evals.push(new ACFunEvaluator<Theory::RAT_SUM>());
    _evals.push(new ACFunEvaluator<Theory::RAT_PRODUCT>());
    _evals.push(new ACFunEvaluator<Theory::REAL_SUM>());
    _evals.push(new ACFunEvaluator<Theory::REAL_PRODUCT>());
  }
}

InterpretedLiteralEvaluator::~InterpretedLiteralEvaluator()
{
  // Only _evals owns the objects; the two tables hold further pointers to them and must not
  // delete.
  while (_evals.isNonEmpty()) {
    delete _evals.pop();
  }
}

// Extends the table to n and answers from it afterwards. With three entries and n = 5, entries 3,
// 4 and 5 are filled. Null is stored for a symbol nobody claims, so that search is not repeated
// either.
Evaluator* InterpretedLiteralEvaluator::lookup(Lib::DArray<Evaluator*>& table, unsigned n, bool pred)
{
  size_t old = table.size();
  if (n >= old) {
    table.expand(n + 1);
    for (size_t j = old; j <= n; j++) {
      Evaluator* found = nullptr;
      // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
      // index does not wrap inside it.
      for (size_t k = _evals.size(); k-- > 0;) {
        Evaluator* e = _evals[k];
        if (pred ? e->canEvaluatePred(static_cast<unsigned>(j)) : e->canEvaluateFunc(static_cast<unsigned>(j))) {
          found = e;
          break;
        }
      }
      table[j] = found;
    }
  }
  return table[n];
}

// Functions and predicates are numbered separately, so the same number can mean one of each; hence
// two tables.
Evaluator* InterpretedLiteralEvaluator::getFuncEvaluator(unsigned func) { return lookup(_funEvaluators, func, false); }

Evaluator* InterpretedLiteralEvaluator::getPredEvaluator(unsigned pred) { return lookup(_predEvaluators, pred, true); }

TermList InterpretedLiteralEvaluator::transformSubterm(TermList trm)
{
  // Variables have no term to look at, and special terms leave here so that their functor is never
  // used as a table index.
  if (trm.isVar() || trm.term()->isSpecial()) {
    return trm;
  }
  Term* t = trm.term();
  Evaluator* e = getFuncEvaluator(t->functor());
  TermList res;
  if (e && e->tryEvaluateFunc(t, res)) {
    return res;
  }
  return trm;
}

bool InterpretedLiteralEvaluator::evaluate(Literal* lit, bool& isConstant, Literal*& resLit, bool& resConst,
                                           Lib::Stack<Literal*>&)
{
  // Arguments are folded first, so the predicate evaluator sees numerals: $less($sum(1,1),3) is
  // turned into $less(2,3) and then decided as true.
  resLit = transform(lit);
  Evaluator* e = getPredEvaluator(resLit->functor());
  if (e) {
    PredResult r = e->tryEvaluatePred(resLit);
    if (r.kind == PredResult::TRUTH) {
      isConstant = true;
      resConst = r.value;
      return true;
    }
    if (r.kind == PredResult::LITERAL) {
      resLit = transform(r.literal);
    }
  }
  // resConst is not written on this path, so callers may read it only when isConstant is true. An
  // undecided literal still counts as changed if an argument was folded: $less(X,$sum(1,1))
  // returns true with $less(X,2).
  isConstant = false;
  return resLit != lit;
}

} // namespace Kernel
