/*
 * Precedences and levels from the options, the comparison of symbols and
 * of whole literals, and the precedence part of show_ordering.
 */
#include "Kernel/PrecedenceOrdering.hpp"

#include <cctype>

#include "Indexing/TermSharing.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Sort.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

using Lib::Comparison;
using Lib::DArray;
using Shell::Options;

namespace {

Signature::Symbol* fnSym(unsigned f) { return Lib::env.signature->getFunction(f); }
Signature::Symbol* predSym(unsigned p) { return Lib::env.signature->getPredicate(p); }

Comparison byNumber(unsigned a, unsigned b) { return a < b ? Lib::LESS : a > b ? Lib::GREATER : Lib::EQUAL; }
Comparison byKey(unsigned ka, unsigned kb) { return ka < kb ? Lib::LESS : ka > kb ? Lib::GREATER : Lib::EQUAL; }

// The comparators order symbol numbers smallest symbol first, ties broken
// by the smaller number. Sym reads the symbol of a number.
template <Signature::Symbol* (*Sym)(unsigned)>
struct ArityComparator {
  // The tie-break by number means that two different symbols never compare equal, so the sorted
  // order is fully determined.
  static Comparison compare(unsigned a, unsigned b)
  {
    Comparison c = byKey(Sym(a)->arity(), Sym(b)->arity());
    return c != Lib::EQUAL ? c : byNumber(a, b);
  }
};
template <Signature::Symbol* (*Sym)(unsigned)>
struct RevArityComparator {
  // Only the arities are exchanged; ties still go to the smaller number. Symbols 4 and 7 with
  // arities 1 and 2 sort as 7, 4, but with equal arities as 4, 7.
  static Comparison compare(unsigned a, unsigned b)
  {
    Comparison c = byKey(Sym(b)->arity(), Sym(a)->arity());
    return c != Lib::EQUAL ? c : byNumber(a, b);
  }
};
// the most used symbols are the smallest
template <Signature::Symbol* (*Sym)(unsigned)>
struct FreqComparator {
  // With usage counts 7 and 2 the symbol used 7 times comes first and so gets the lower
  // precedence.
  static Comparison compare(unsigned a, unsigned b)
  {
    Comparison c = byKey(Sym(b)->usageCount(), Sym(a)->usageCount());
    return c != Lib::EQUAL ? c : byNumber(a, b);
  }
};
template <Signature::Symbol* (*Sym)(unsigned)>
struct RevFreqComparator {
  static Comparison compare(unsigned a, unsigned b)
  {
    Comparison c = byKey(Sym(a)->usageCount(), Sym(b)->usageCount());
    return c != Lib::EQUAL ? c : byNumber(a, b);
  }
};

// symbol_precedence_boost before the wrapped comparator: a marked symbol
// is greater than an unmarked one.
template <Signature::Symbol* (*Sym)(unsigned), class Inner>
struct BoostWrapper {
  static Comparison marks(bool ma, bool mb)
  {
    return ma == mb ? Lib::EQUAL : ma ? Lib::GREATER : Lib::LESS;
  }
  // The marks are compared first, and the wrapped comparator is asked only when they agree or when
  // no boost is set.
  static Comparison compare(unsigned a, unsigned b)
  {
    // Read once per process at the first comparison and kept, as every
    // ordering of the run must agree.
    static const Options::SymbolPrecedenceBoost boost = Lib::env.options->symbolPrecedenceBoost();
    Signature::Symbol* sa = Sym(a);
    Signature::Symbol* sb = Sym(b);
    Comparison c = Lib::EQUAL;
    switch (boost) {
    case Options::SymbolPrecedenceBoost::GOAL:
      c = marks(sa->inGoal(), sb->inGoal());
      break;
    case Options::SymbolPrecedenceBoost::UNITS:
      c = marks(sa->inUnit(), sb->inUnit());
      break;
    case Options::SymbolPrecedenceBoost::GOAL_THEN_UNITS:
      c = marks(sa->inGoal(), sb->inGoal());
      // The unit marks count only between symbols whose goal marks agree.
      if (c == Lib::EQUAL) {
        c = marks(sa->inUnit(), sb->inUnit());
      }
      break;
    case Options::SymbolPrecedenceBoost::NONE:
      break;
    }
    return c != Lib::EQUAL ? c : Inner::compare(a, b);
  }
};

// The file's first line, or false when it has none; a file that cannot be
// opened or read is a user error.
bool readFirstLine(const vstring& file, vstring& line)
{
  Lib::InputFile in(file);
  if (!in.isOpen()) {
    throw Lib::UserErrorException("failed to open file ", file, ": ", in.openFailure());
  }
  std::string l;
  // A file without content leaves line untouched. A file whose first line is blank still returns
  // true, with empty text.
  if (!std::getline(in, l)) {
    return false;
  }
  line = vstring(l.c_str());
  return true;
}

// Builds a list of symbol numbers from smallest to greatest, then inverts it into a precedence per
// symbol. A file name takes priority over the mode, and if that file has no line the symbols keep
// the order of their numbers.
template <Signature::Symbol* (*Sym)(unsigned)>
DArray<int> precedenceFromOpts(unsigned n, const vstring& file, Options::SymbolPrecedence mode)
{
  DArray<unsigned> list(n);
  for (unsigned i = 0; i < n; i++) {
    list[i] = i;
  }
  if (!file.empty()) {
    vstring line;
    if (readFirstLine(file, line)) {
      PrecedenceOrdering::loadPermutationFromString(list, line, file);
    }
  } else {
    switch (mode) {
    case Options::SymbolPrecedence::ARITY:
      list.sortGen<false>(BoostWrapper<Sym, ArityComparator<Sym>>());
      break;
    case Options::SymbolPrecedence::REVERSE_ARITY:
      list.sortGen<false>(BoostWrapper<Sym, RevArityComparator<Sym>>());
      break;
    case Options::SymbolPrecedence::FREQUENCY:
    // The weighted modes sort exactly like the plain ones here; so do their reversed forms below.
    case Options::SymbolPrecedence::WEIGHTED_FREQUENCY:
      list.sortGen<false>(BoostWrapper<Sym, FreqComparator<Sym>>());
      break;
    case Options::SymbolPrecedence::REVERSE_FREQUENCY:
    case Options::SymbolPrecedence::REVERSE_WEIGHTED_FREQUENCY:
      list.sortGen<false>(BoostWrapper<Sym, RevFreqComparator<Sym>>());
      break;
    case Options::SymbolPrecedence::SCRAMBLE:
      // Position j is swapped with one drawn from the positions not yet settled. Since j is below
      // n, the bound n - j is at least 1. The boost plays no part in this mode, nor in the
      // occurrence mode.
      for (unsigned j = 0; j < n; j++) {
        unsigned k = j + static_cast<unsigned>(Lib::Random::getInteger(static_cast<int>(n - j)));
        std::swap(list[j], list[k]);
      }
      break;
    case Options::SymbolPrecedence::OCCURRENCE:
      break;
    }
  }
  // The list maps a position to a symbol, and the result maps a symbol to its position: the list
  // 2, 0, 1 gives symbol 2 precedence 0, symbol 0 precedence 1 and symbol 1 precedence 2.
  DArray<int> prec(n);
  for (unsigned j = 0; j < n; j++) {
    prec[list[j]] = static_cast<int>(j);
  }
  return prec;
}

// Integer below rational below real.
int numeralKind(Signature::Symbol* s)
{
  unsigned sort = s->fnType()->result();
  return sort == Sorts::SRT_INTEGER ? 0 : sort == Sorts::SRT_RATIONAL ? 1 : 2;
}

// The property scan fills in the symbol facts the precedences read.
DArray<int> predPrecAfterScan(Problem& prb, const Options& opt)
{
  prb.getProperty();
  return PrecedenceOrdering::predPrecFromOpts(prb, opt);
}

} // namespace

// The array sizes are kept as bounds. Symbols added to the signature later have numbers at or past
// them and are given default values by the comparisons.
PrecedenceOrdering::PrecedenceOrdering(const DArray<int>& funcPrec, const DArray<int>& predPrec,
                                       const DArray<int>& predLevels, bool reverseLcm)
    : _predicates(static_cast<unsigned>(predPrec.size())), _functions(static_cast<unsigned>(funcPrec.size())),
      _predicateLevels(predLevels), _predicatePrecedences(predPrec), _functionPrecedences(funcPrec),
      _reverseLCM(reverseLcm)
{
}

// The argument of the delegated constructor is evaluated first, so the scan is finished before any
// precedence or level is computed.
PrecedenceOrdering::PrecedenceOrdering(Problem& prb, const Options& opt)
    : PrecedenceOrdering(prb, opt, predPrecAfterScan(prb, opt))
{
}

PrecedenceOrdering::PrecedenceOrdering(Problem& prb, const Options& opt, const DArray<int>& predPrec)
    : PrecedenceOrdering(DArray<int>(), predPrec, predLevelsFromOptsAndPrec(prb, opt, predPrec),
                         opt.literalComparisonMode() == Options::LiteralComparisonMode::REVERSE)
{
  // The base step received an empty array, so the bound must be set again together with the
  // precedences; otherwise every function would be treated as one added later.
  _functionPrecedences = funcPrecFromOpts(prb, opt);
  _functions = static_cast<unsigned>(_functionPrecedences.size());
}

DArray<int> PrecedenceOrdering::funcPrecFromOpts(Problem&, const Options& opt)
{
  unsigned n = Lib::env.signature->functions();
  // Returns before a precedence file would be opened, so without functions a bad file name goes
  // unreported here.
  if (n == 0) {
    return DArray<int>();
  }
  return precedenceFromOpts<fnSym>(n, opt.functionPrecendence(), opt.symbolPrecedence());
}

DArray<int> PrecedenceOrdering::predPrecFromOpts(Problem&, const Options& opt)
{
  return precedenceFromOpts<predSym>(Lib::env.signature->predicates(), opt.predicatePrecendence(),
                                     opt.symbolPrecedence());
}

// Levels are assigned in passes, and later passes override earlier ones: first the comparison
// mode, then the SInE levels, and last the labels and equality proxies.
DArray<int> PrecedenceOrdering::predLevelsFromOptsAndPrec(Problem&, const Options& opt, const DArray<int>& predPrec)
{
  unsigned n = Lib::env.signature->predicates();
  DArray<int> levels(n);
  bool byPrecedence = opt.literalComparisonMode() != Options::LiteralComparisonMode::STANDARD;
  for (unsigned p = 0; p < n; p++) {
    // Adding 1 lifts even precedence 0 above the level 0 of equality. In standard mode the
    // predicates share level 1, so the level alone does not separate them.
    levels[p] = byPrecedence && p < predPrec.size() ? predPrec[p] + 1 : 1;
  }
  if (n) {
    levels[0] = 0;
  }
  const Lib::DHMap<unsigned, unsigned>* sine = Lib::env.predicateSineLevels;
  if (sine && opt.sineToPredLevels() != Options::PredicateSineLevels::OFF) {
    unsigned maxLevel = Lib::env.maxSineLevel;
    bool reversed = opt.sineToPredLevels() == Options::PredicateSineLevels::ON;
    // Starts at 1 so that equality, predicate 0, keeps level 0.
    for (unsigned p = 1; p < n; p++) {
      // The greatest level is the default for a predicate that the map does not hold.
      unsigned s = maxLevel;
      sine->find(p, s);
      // With a greatest level of 3, the reversed form turns SInE levels 0 and 3 into 4 and 1. The
      // direct form keeps them as they are, so a predicate at 0 then shares its level with
      // equality.
      levels[p] = reversed ? static_cast<int>(maxLevel) + 1 - static_cast<int>(s) : static_cast<int>(s);
    }
  }
  for (unsigned p = 0; p < n; p++) {
    Signature::Symbol* s = predSym(p);
    // Labels go below equality. Proxies get n + 2, above the precedence-based levels, which reach
    // n at most.
    if (s->label()) {
      levels[p] = -1;
    } else if (s->equalityProxy()) {
      levels[p] = static_cast<int>(n) + 2;
    }
  }
  return levels;
}

// Reads symbol numbers, smallest symbol first, and completes them to a full permutation. For four
// symbols the text "2,0" gives 2, 0, 1, 3. Reading ends quietly at the first thing that is not a
// number, whereas a repeated symbol is an error, as it would leave the list no permutation.
void PrecedenceOrdering::loadPermutationFromString(DArray<unsigned>& list, const vstring& text, const vstring& file)
{
  size_t n = list.size();
  DArray<bool> listed(n);
  size_t filled = 0;
  size_t pos = 0;
  while (filled < n) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
      pos++;
    }
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) {
      break;
    }
    unsigned long long value = 0;
    bool inRange = true;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      // Accumulation stops as soon as the value reaches n, so a very long number cannot overflow;
      // its remaining digits are still skipped.
      if (inRange) {
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        inRange = value < n;
      }
      pos++;
    }
    // A number that is not a symbol ends the list; the entries read so far are kept.
    if (!inRange) {
      break;
    }
    // One comma directly after the number is optional, and blanks alone separate as well. A blank
    // before the comma, or a second comma, ends the list.
    if (pos < text.size() && text[pos] == ',') {
      pos++;
    }
    unsigned sym = static_cast<unsigned>(value);
    if (listed[sym]) {
      throw Lib::UserErrorException("precedence file ", file, " lists symbol ", sym, " twice");
    }
    listed[sym] = true;
    list[filled++] = sym;
  }
  // the symbols not listed, in increasing number
  unsigned next = 0;
  // Exactly n - filled symbols are unlisted at this point, so the search always finds one and next
  // stays below n while it is used as an index.
  for (size_t i = filled; i < n; i++) {
    while (listed[next]) {
      next++;
    }
    list[i] = next++;
  }
}

// Interpreted predicates get odd values and the others even ones, so the two kinds never tie.
// Precedence 3 becomes 7 for an interpreted predicate and 4102 for another. A predicate added
// after construction uses its own number as precedence.
int PrecedenceOrdering::predicatePrecedence(unsigned p) const
{
  int r = p < _predicates ? _predicatePrecedences[p] : static_cast<int>(p);
  return predSym(p)->interpreted() ? 2 * r + 1 : 2 * r + 4096;
}

// The shift by 4096 lifts uninterpreted predicates, and the factor raises coloured ones with a
// positive level further. Level 1 gives 1 when interpreted, 4097 when not, and 4097 * 65536 when
// also coloured.
int PrecedenceOrdering::predicateLevel(unsigned p) const
{
  Signature::Symbol* s = predSym(p);
  int b = p < _predicates ? _predicateLevels[p] : 1;
  if (!s->interpreted()) {
    b += 4096;
  }
  return s->color() != COLOR_TRANSPARENT ? b * 65536 : b;
}

// A ladder of tests, each reached only when the earlier ones did not separate the symbols. From
// the smallest up: the false constant, the true constant, term algebra constructors, interpreted
// constants, interpreted functions with arguments, then all others by precedence. Changing the
// order of the tests changes the ordering itself.
Ordering::Result PrecedenceOrdering::compareFunctionPrecedences(unsigned f1, unsigned f2) const
{
  if (f1 == f2) {
    return EQUAL;
  }
  Signature* sig = Lib::env.signature;
  if (sig->foolConstantsDefined()) {
    // Both tests for false come before those for true, which is what makes false the smaller of
    // the two.
    if (f1 == sig->foolFalse()) {
      return LESS;
    }
    if (f2 == sig->foolFalse()) {
      return GREATER;
    }
    if (f1 == sig->foolTrue()) {
      return LESS;
    }
    if (f2 == sig->foolTrue()) {
      return GREATER;
    }
  }
  Signature::Symbol* s1 = fnSym(f1);
  Signature::Symbol* s2 = fnSym(f2);
  if (s1->termAlgebraCons() != s2->termAlgebraCons()) {
    return s1->termAlgebraCons() ? LESS : GREATER;
  }
  if (s1->interpreted() != s2->interpreted()) {
    return s1->interpreted() ? LESS : GREATER;
  }
  if (s1->interpreted()) {
    if ((s1->arity() == 0) != (s2->arity() == 0)) {
      return s1->arity() == 0 ? LESS : GREATER;
    }
    // Unless both symbols are numerals, interpreted symbols on the same rung are ordered by their
    // numbers, which differ here.
    if (s1->arity() != 0 || !s1->numericConstant() || !s2->numericConstant()) {
      return f1 < f2 ? LESS : GREATER;
    }
    // The kind is compared before the value, because the casts below are valid only when both
    // symbols hold the same kind of numeral.
    int k1 = numeralKind(s1);
    int k2 = numeralKind(s2);
    if (k1 != k2) {
      return k1 < k2 ? LESS : GREATER;
    }
    Comparison c;
    if (k1 == 0) {
      c = IntegerConstantType::comparePrecedence(static_cast<Signature::IntegerSymbol*>(s1)->integerValue(),
                                                 static_cast<Signature::IntegerSymbol*>(s2)->integerValue());
    } else if (k1 == 1) {
      c = RationalConstantType::comparePrecedence(static_cast<Signature::RationalSymbol*>(s1)->rationalValue(),
                                                  static_cast<Signature::RationalSymbol*>(s2)->rationalValue());
    } else {
      c = RealConstantType::comparePrecedence(static_cast<Signature::RealSymbol*>(s1)->realValue(),
                                              static_cast<Signature::RealSymbol*>(s2)->realValue());
    }
    return fromComparison(c);
  }
  // Read once per process at the first such comparison, so that every
  // ordering of the run places introduced symbols alike.
  static const bool bottom =
      Lib::env.options->introducedSymbolPrecedence() == Options::IntroducedSymbolPrecedence::BOTTOM;
  // Stored precedences are positions below _functions. With 10 of them, a function numbered 12
  // that was added later gets 12, above them all, or -12, below them all. The signed wide type
  // keeps the negation from wrapping around.
  auto value = [&](unsigned f) -> long long {
    if (f < _functions) {
      return _functionPrecedences[f];
    }
    return bottom ? -static_cast<long long>(f) : static_cast<long long>(f);
  };
  long long v1 = value(f1);
  long long v2 = value(f2);
  return v1 < v2 ? LESS : v1 > v2 ? GREATER : EQUAL;
}

Comparison PrecedenceOrdering::compareFunctors(unsigned f1, unsigned f2) const
{
  // Handled first, so that only a functor compared with itself is reported equal.
  if (f1 == f2) {
    return Lib::EQUAL;
  }
  return compareFunctionPrecedences(f1, f2) == GREATER ? Lib::GREATER : Lib::LESS;
}

// Decides by identity, then opposite polarity, then predicate level, and looks at the arguments
// only when none of these separates the literals.
Ordering::Result PrecedenceOrdering::compare(Literal* l1, Literal* l2) const
{
  if (l1 == l2) {
    return EQUAL;
  }
  unsigned p1 = l1->functor();
  unsigned p2 = l2->functor();
  // The cheap comparisons filter out most pairs before the sharing structure is asked whether the
  // two are each other's negation. The positive literal of such a pair is the greater.
  if (p1 == p2 && l1->polarity() != l2->polarity() && l1->weight() == l2->weight() &&
      l1->numVarOccs() == l2->numVarOccs() && Lib::env.sharing->tryGetOpposite(l2) == l1) {
    return l1->isPositive() ? GREATER : LESS;
  }
  if (p1 != p2) {
    int lev1 = predicateLevel(p1);
    int lev2 = predicateLevel(p2);
    if (lev1 != lev2) {
      return lev1 < lev2 ? LESS : GREATER;
    }
    // A level shared with equality (possible with SInE levels): the
    // equality is the smaller, so that the pair compares alike both ways.
    if (p1 == 0) {
      return LESS;
    }
    if (p2 == 0) {
      return GREATER;
    }
  }
  // Here l2 is an equality as well: if the predicates differed, one of the tests above would have
  // returned for predicate 0. This step also precedes the reversed mode, which therefore does not
  // affect equalities.
  if (l1->isEquality()) {
    return compareEqualities(l1, l2);
  }
  if (!_reverseLCM) {
    return comparePredicates(l1, l2);
  }
  // In the reversed mode positive literals are above negative ones of the same level, and two
  // negative ones compare in the opposite direction to two positive ones.
  if (l1->isPositive()) {
    return l2->isPositive() ? comparePredicates(l1, l2) : GREATER;
  }
  return l2->isPositive() ? LESS : reverse(comparePredicates(l1, l2));
}

void PrecedenceOrdering::show(std::ostream& out) const
{
  Signature* sig = Lib::env.signature;
  out << "% Function precedences, smallest symbols first (line format: `<name> <arity>`) " << std::endl;
  out << "% ===== begin of function precedences ===== " << std::endl;
  // Covers the functions in the signature at the time of printing, including any added since
  // construction, whereas the predicate lists below stop at those known when the ordering was
  // built.
  DArray<unsigned> syms(sig->functions());
  for (unsigned i = 0; i < syms.size(); i++) {
    syms[i] = i;
  }
  syms.sortGen<false>(Lib::closureComparator([this](unsigned a, unsigned b) {
    Result r = compareFunctionPrecedences(a, b);
    return r == LESS ? Lib::LESS : r == EQUAL ? Lib::EQUAL : Lib::GREATER;
  }));
  for (unsigned f : syms) {
    out << "% " << sig->functionName(f) << " " << sig->functionArity(f) << std::endl;
  }
  out << "% ===== end of function precedences ===== " << std::endl;
  out << "%" << std::endl;

  out << "% Predicate precedences, smallest symbols first (line format `<name> <arity>`) " << std::endl;
  out << "% ===== begin of predicate precedences ===== " << std::endl;
  DArray<unsigned> preds(_predicates);
  for (unsigned i = 0; i < preds.size(); i++) {
    preds[i] = i;
  }
  // Sorts by the stored precedences, without the separation of interpreted and uninterpreted
  // predicates that predicatePrecedence adds.
  preds.sortGen<false>(Lib::closureComparator([this](unsigned a, unsigned b) {
    return Lib::DefaultComparator::compare(_predicatePrecedences[a], _predicatePrecedences[b]);
  }));
  for (unsigned p : preds) {
    out << "% " << sig->predicateName(p) << " " << sig->predicateArity(p) << std::endl;
  }
  out << "% ===== end of predicate precedences ===== " << std::endl;
  out << "%" << std::endl;

  out << "% Predicate levels (line format: `<name> <arity> <level>`)" << std::endl;
  out << "% ===== begin of predicate levels ===== " << std::endl;
  // The same list is sorted again, now by level. The levels printed are the stored ones, before
  // predicateLevel applies its shift and colour factor, so a predicate used at level 4097 is shown
  // with level 1.
  preds.sortGen<false>(Lib::closureComparator([this](unsigned a, unsigned b) {
    return Lib::DefaultComparator::compare(_predicateLevels[a], _predicateLevels[b]);
  }));
  for (unsigned p : preds) {
    out << "% " << sig->predicateName(p) << " " << sig->predicateArity(p) << " " << _predicateLevels[p] << std::endl;
  }
  out << "% ===== end of " << "predicate levels" << " ===== " << std::endl;
  out << "%" << std::endl;

  showConcrete(out);
}

} // namespace Kernel
