/*
 * The Knuth-Bendix ordering: its weights (default, random, from a file),
 * their admissibility check and printout, and the one-pass comparison.
 */
#include "Kernel/KBO.hpp"

#include <cctype>
#include <utility>
#include <vector>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Sort.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

using Lib::DArray;
using Lib::UserErrorException;
using Shell::Options;

// ------------------------------------------------------------------ weights

unsigned FuncSigTraits::symbolCount() { return Lib::env.signature->functions(); }
unsigned FuncSigTraits::symbolArity(unsigned f) { return Lib::env.signature->functionArity(f); }
bool FuncSigTraits::tryGetFunctor(const vstring& name, unsigned arity, unsigned& f)
{
  return Lib::env.signature->tryGetFunctionNumber(name, arity, f);
}

// Only an interpreted constant with a numeric value takes a numeral weight; an uninterpreted
// constant of sort $int does not. On false, weight stays unset and symbolWeight goes on to the
// table.
bool KboSpecialWeights<FuncSigTraits>::tryGetWeight(unsigned f, unsigned& weight) const
{
  Signature::Symbol* s = Lib::env.signature->getFunction(f);
  if (!s->interpreted() || s->arity() != 0 || !s->numericConstant()) {
    return false;
  }
  switch (s->fnType()->result()) {
  case Sorts::SRT_INTEGER:
    weight = numInt;
    return true;
  case Sorts::SRT_RATIONAL:
    weight = numRat;
    return true;
  case Sorts::SRT_REAL:
    weight = numReal;
    return true;
  default:
    return false;
  }
}

template <class SigTraits>
KboWeightMap<SigTraits> KboWeightMap<SigTraits>::dflt()
{
  KboWeightMap m{DArray<unsigned>(SigTraits::symbolCount()), 1, {1, 1, 1, 1}};
  for (unsigned& w : m.weights) {
    w = 1;
  }
  return m;
}

// The variable weight v is drawn first because the rest depends on it: constants, numerals and
// introduced symbols get v plus a draw, so none is lighter than a variable, and unary symbols get
// at least 1, so none has to be maximal in the precedence. Other arities may get 0. maxWeight must
// be at least 2 and fit an int.
template <class SigTraits>
KboWeightMap<SigTraits> KboWeightMap<SigTraits>::randomized(unsigned maxWeight)
{
  auto r = [](unsigned n) { return static_cast<unsigned>(Lib::Random::getInteger(static_cast<int>(n))); };
  unsigned m = maxWeight;
  unsigned v = 1 + r(m - 1);
  KboWeightMap out{DArray<unsigned>(SigTraits::symbolCount()), 0, {v, 0, 0, 0}};
  out.introducedSymbolWeight = v + r(m - v);
  out.specialWeights.numInt = v + r(m - v);
  out.specialWeights.numRat = v + r(m - v);
  out.specialWeights.numReal = v + r(m - v);
  for (unsigned f = 0; f < out.weights.size(); f++) {
    unsigned arity = SigTraits::symbolArity(f);
    out.weights[f] = arity == 0 ? v + r(m - v) : arity == 1 ? 1 + r(m - 1) : r(m);
  }
  return out;
}

template struct KboWeightMap<FuncSigTraits>;

namespace {

[[noreturn]] void failedToOpen(const vstring& file, const char* reason)
{
  throw UserErrorException("failed to open file ", file, ": ", reason);
}

[[noreturn]] void failedToRead(const vstring& file)
{
  throw UserErrorException("failed to read line from file ", file, "\n",
                           "expected syntax: '<name> <arity> <weight>'\n",
                           "e.g.:            '$add   2       4       '\n",
                           "or syntax: '<special_name> <weight>'\n",
                           "e.g.:      '$var           7       '\n");
}

void openWeightFile(const Lib::InputFile& in, const vstring& file)
{
  if (!in.isOpen()) {
    failedToOpen(file, in.openFailure());
  }
}

// Splits at whitespace and never yields an empty token, which readNumber relies on when it looks
// at tok[0].
std::vector<std::string> tokens(const std::string& line)
{
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
      i++;
    }
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
      i++;
    }
    if (i > start) {
      out.push_back(line.substr(start, i - start));
    }
  }
  return out;
}

// NONE means the token is no number, so the line may still be of the other syntax; BAD means a
// number that cannot be used, which makes the caller reject the file.
enum class Number { OK, NONE, BAD };

// Plain unsigned decimals within 32 bits; a signed number or one beyond
// 32 bits is BAD rather than read modulo 2^32.
Number readNumber(const std::string& tok, unsigned& value)
{
  size_t start = tok[0] == '+' || tok[0] == '-' ? 1 : 0;
  if (start == tok.size()) {
    return Number::NONE;
  }
  uint64_t v = 0;
  for (size_t i = start; i < tok.size(); i++) {
    if (!std::isdigit(static_cast<unsigned char>(tok[i]))) {
      return Number::NONE;
    }
    // The limit is tested after each digit, so v is at most 2^32 - 1 before the multiplication and
    // the 64-bit value cannot wrap. 4294967295 passes; 4294967296 is BAD at its last digit.
    v = v * 10 + static_cast<unsigned>(tok[i] - '0');
    if (v > 0xFFFFFFFFu) {
      return Number::BAD;
    }
  }
  if (start) {
    return Number::BAD;
  }
  value = static_cast<unsigned>(v);
  return Number::OK;
}

// A coloured symbol weighs 65536 times its weight, which must stay in 32 bits.
unsigned colouredWeight(unsigned f, unsigned w, const vstring& file)
{
  if (Lib::env.signature->getFunction(f)->color() == COLOR_TRANSPARENT) {
    return w;
  }
  // 65535 << 16 is 4294901760 and fits; 65536 << 16 would wrap to 0.
  if (w >= 65536) {
    failedToRead(file);
  }
  return w << 16;
}

} // namespace

// Reads the file twice. The first pass looks for the first usable $default, which may stand on any
// line, because it has to fill the table before the second pass lets single symbols override it.
// Later $default lines change nothing.
template <class SigTraits>
KboWeightMap<SigTraits> KBO::weightsFromFile(const vstring& file)
{
  unsigned defaultWeight = 1;
  {
    Lib::InputFile in(file);
    openWeightFile(in, file);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> t = tokens(line);
      unsigned w;
      if (t.size() >= 2 && t[0] == "$default") {
        Number n = readNumber(t[1], w);
        if (n == Number::BAD) {
          failedToRead(file);
        }
        if (n == Number::OK) {
          defaultWeight = w;
          break;
        }
      }
    }
  }

  // $default reaches the function symbols and the introduced ones, not the special weights: with
  // only '$default 5' in the file, variables and numerals still weigh 1.
  KboWeightMap<SigTraits> m{DArray<unsigned>(SigTraits::symbolCount()), defaultWeight, {1, 1, 1, 1}};
  for (unsigned f = 0; f < m.weights.size(); f++) {
    m.weights[f] = colouredWeight(f, defaultWeight, file);
  }

  Lib::InputFile in(file);
  openWeightFile(in, file);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> t = tokens(line);
    if (t.size() < 2) {
      failedToRead(file);
    }
    unsigned arity = 0;
    unsigned weight = 0;
    // The second word is an arity or a weight, depending on whether a number follows it. '$add 2
    // 4' gives arity 2 and weight 4; '$var 7' puts 7 into arity, from where it is moved to weight
    // below.
    Number second = readNumber(t[1], arity);
    Number third = t.size() >= 3 ? readNumber(t[2], weight) : Number::NONE;
    if (second == Number::BAD || (second == Number::OK && third == Number::BAD)) {
      failedToRead(file);
    }
    vstring name(t[0].c_str());
    if (second == Number::OK && third == Number::OK) {
      unsigned f;
      if (!SigTraits::tryGetFunctor(name, arity, f)) {
        throw UserErrorException("no ", SigTraits::symbolKindName, " '", name, "' with arity ", arity);
      }
      m.weights[f] = colouredWeight(f, weight, file);
      continue;
    }
    if (second != Number::OK) {
      failedToRead(file);
    }
    weight = arity;
    if (name == "$var") {
      m.specialWeights.variableWeight = weight;
    } else if (name == "$int") {
      m.specialWeights.numInt = weight;
    } else if (name == "$rat") {
      m.specialWeights.numRat = weight;
    } else if (name == "$real") {
      m.specialWeights.numReal = weight;
    } else if (name == "$introduced") {
      m.introducedSymbolWeight = weight;
    } else if (name != "$default") {
      throw UserErrorException("no special symbol with name '", name, "' (existing ones: $var, $introduced )");
    }
  }
  return m;
}

template KboWeightMap<FuncSigTraits> KBO::weightsFromFile<FuncSigTraits>(const vstring& file);

// Ends the check at the first violation, whereas warnError returns and so lets checkAdmissibility
// go on to the next.
void throwError(UserErrorException e) { throw e; }

void warnError(UserErrorException e)
{
  Lib::env.beginOutput();
  // under output modes that print only the answer the warning would land
  // among the answer words
  if (Lib::hooks->outputAllowed()) {
    Lib::env.out() << "WARNING: Your KBO is probably not well-founded. Reason: " << e.msg() << std::endl;
  }
  Lib::env.endOutput();
}

void KBO::checkAdmissibility(void (*handler)(UserErrorException)) const
{
  Signature* sig = Lib::env.signature;
  unsigned n = static_cast<unsigned>(_weights.weights.size());
  // the greatest symbol of every result sort, by precedence
  Lib::DHMap<unsigned, unsigned> greatest;
  for (unsigned f = 0; f < n; f++) {
    unsigned sort = sig->getFunction(f)->fnType()->result();
    unsigned* cand;
    if (!greatest.getValuePtr(sort, cand, f) && compareFunctionPrecedences(*cand, f) == LESS) {
      *cand = f;
    }
  }
  unsigned v = _weights.specialWeights.variableWeight;
  for (unsigned f = 0; f < n; f++) {
    Signature::Symbol* s = sig->getFunction(f);
    // A constant lighter than a variable could let an instance change its order. With v = 2, f and
    // c of weight 1 and d of weight 2, f(x) weighs 3 and beats d, but f(c) weighs 2, and the
    // precedence may then put d above it.
    if (_weights.weights[f] < v && s->arity() == 0) {
      handler(UserErrorException("weight of constants (i.e. ", s->name(),
                                 ") must be greater or equal to the variable weight (", v, ")"));
    } else if (s->arity() == 1 && _weights.symbolWeight(f) == 0 && greatest.get(s->fnType()->result()) != f) {
      // With such an f, f(t) and t weigh the same, so only the precedence can put f(t) above t,
      // whatever symbol t begins with.
      handler(UserErrorException("a unary function of weight zero (i.e.: ", s->name(),
                                 ") must be maximal wrt. the precedence ordering"));
    }
  }
  if (_weights.introducedSymbolWeight < v) {
    handler(UserErrorException("weight of introduced function symbols must be greater than the variable weight (= ",
                               v, "), since there might be new constant symbols introduced during proof search."));
  }
  const KboSpecialWeights<FuncSigTraits>& sw = _weights.specialWeights;
  if (sw.numReal < v || sw.numInt < v || sw.numRat < v) {
    handler(UserErrorException("weight of (number) constant symbols must be >= variable weight (", v, ")."));
  }
  if (v == 0) {
    handler(UserErrorException("variable weight must be greater than zero"));
  }
}

void showSpecialWeights(const KboSpecialWeights<FuncSigTraits>& w, std::ostream& out)
{
  out << "% $var " << w.variableWeight << std::endl;
  out << "% $real " << w.numReal << std::endl;
  out << "% $rat " << w.numRat << std::endl;
  out << "% $int " << w.numInt << std::endl;
}

// Weights are taken through symbolWeight, not from the table, so numerals show their special
// weight and symbols added after construction show the introduced one.
template <class SigTraits>
void KBO::showConcrete_(std::ostream& out, const KboWeightMap<SigTraits>& map) const
{
  Signature* sig = Lib::env.signature;
  const char* kind = SigTraits::symbolKindName;
  out << "% Weights of " << kind << " (line format: `<name> <arity> <weight>`)" << std::endl;
  out << "% ===== begin of " << kind << " weights ===== " << std::endl;
  DArray<unsigned> syms(SigTraits::symbolCount());
  for (unsigned i = 0; i < syms.size(); i++) {
    syms[i] = i;
  }
  syms.sortGen<false>(Lib::closureComparator([&map](unsigned a, unsigned b) {
    return Lib::DefaultComparator::compare(map.symbolWeight(a), map.symbolWeight(b));
  }));
  for (unsigned f : syms) {
    out << "% " << sig->functionName(f) << " " << SigTraits::symbolArity(f) << " " << map.symbolWeight(f) << std::endl;
  }
  out << "% $introduced " << map.introducedSymbolWeight << std::endl;
  showSpecialWeights(map.specialWeights, out);
  out << "% ===== end of " << kind << " weights ===== " << std::endl;
}

void KBO::showConcrete(std::ostream& out) const { showConcrete_(out, _weights); }

// ------------------------------------------------------------------ comparison

// The bookkeeping of one comparison. The weight difference is kept in 64
// bits: weights reach 2^32 - 1, and a 32-bit sum could turn GREATER into
// LESS.
class KBO::State {
public:
  USE_ALLOCATOR(State)

  explicit State(const KBO& kbo) : _kbo(kbo) {}

  void reset()
  {
    _weightDiff = 0;
    _posNum = 0;
    _negNum = 0;
    _lexResult = EQUAL;
    _varDiffs.reset();
  }

  // u as a whole, every symbol and variable occurrence weighed with sign c.
  void traverse(TermList u, int c)
  {
    if (u.isVar()) {
      addVariable(u.var(), c);
      return;
    }
    // Work area of every whole-term walk, kept between calls so that a
    // warm comparison allocates nothing; walks never nest.
    static Lib::Stack<const TermList*> todo(4);
    // This stack is separate from that of the pairwise walk, which calls this walk while its own
    // stack still holds entries.
    todo.reset();
    Term* t = u.term();
    // The weight is widened before the product; a 32-bit unsigned operand would convert c = -1 to
    // 4294967295.
    _weightDiff += c * static_cast<int64_t>(_kbo._weights.symbolWeight(t->functor()));
    todo.push(t->args());
    while (todo.isNonEmpty()) {
      const TermList* ts = todo.pop();
      if (ts->isEmpty()) {
        continue;
      }
      todo.push(ts->next());
      if (ts->isVar()) {
        addVariable(ts->var(), c);
      } else {
        _weightDiff += c * static_cast<int64_t>(_kbo._weights.symbolWeight(ts->term()->functor()));
        todo.push(ts->term()->args());
      }
    }
  }

  // Two terms or literals with the same top symbol, walked in step.
  void traverse(Term* t1, Term* t2)
  {
    // Work area of every pairwise walk, kept between calls; walks never nest.
    static Lib::Stack<std::pair<const TermList*, const TermList*>> todo(32);
    todo.reset();
    // depth counts the open argument lists; lexValidDepth is the depth of the list for which
    // _lexResult currently holds. The common top symbol is not weighed, as it cancels out.
    unsigned depth = 1;
    unsigned lexValidDepth = 0;
    todo.push({t1->args(), t2->args()});
    while (todo.isNonEmpty()) {
      auto [ss, tt] = todo.pop();
      if (ss->isEmpty()) {
        depth--;
        // The list holding the first difference has ended. All before it was identical, so
        // _weightDiff is exactly that of the enclosing pair, and weight outranks the arguments.
        // With a above b and all weights 1, g(a,b) against g(b,h(a)) gets GREATER from a and b; at
        // the end of the list the difference is -1 and the verdict becomes LESS. Each enclosing
        // pair is then settled the same way when its own list ends.
        if (_lexResult != EQUAL && depth < lexValidDepth) {
          if (_weightDiff != 0) {
            _lexResult = _weightDiff > 0 ? GREATER : LESS;
          }
          _lexResult = applyVariableCondition(_lexResult);
          lexValidDepth = depth;
        }
        continue;
      }
      todo.push({ss->next(), tt->next()});
      if (ss->content() == tt->content()) {
        continue;
      }
      if (ss->isTerm() && tt->isTerm() && ss->term()->functor() == tt->term()->functor()) {
        todo.push({ss->term()->args(), tt->term()->args()});
        depth++;
        continue;
      }
      // Later differences are weighed too, although the first one fixes the lexicographic verdict,
      // because the weight and the variable balance need the whole terms.
      traverse(*ss, 1);
      traverse(*tt, -1);
      if (_lexResult == EQUAL) {
        _lexResult = innerResult(*ss, *tt);
        lexValidDepth = depth;
      }
    }
  }

  // The verdict for s against t once both have been walked.
  Result result(Term* s, Term* t) const
  {
    if (_weightDiff > 0) {
      return applyVariableCondition(GREATER);
    }
    if (_weightDiff < 0) {
      return applyVariableCondition(LESS);
    }
    if (s->functor() == t->functor()) {
      return applyVariableCondition(_lexResult);
    }
    if (s->isLiteral()) {
      return applyVariableCondition(
          _kbo.predicatePrecedence(s->functor()) > _kbo.predicatePrecedence(t->functor()) ? GREATER : LESS);
    }
    return applyVariableCondition(_kbo.compareFunctionPrecedences(s->functor(), t->functor()));
  }

private:
  // c must be 1 or -1, because the counters follow the balance through 0 in unit steps. For x
  // twice on the left and once on the right the balance goes 1, 2, 1: _posNum rises to 1 at the
  // first step and stays there, which rules out LESS.
  void addVariable(unsigned v, int c)
  {
    _weightDiff += c * static_cast<int64_t>(_kbo._weights.specialWeights.variableWeight);
    int& balance = _varDiffs.findOrInsert(v, 0);
    balance += c;
    if (c > 0) {
      if (balance == 0) {
        _negNum--;
      } else if (balance == 1) {
        _posNum++;
      }
    } else {
      if (balance == 0) {
        _posNum--;
      } else if (balance == -1) {
        _negNum++;
      }
    }
  }

  // A variable that occurs more often on one side bars that side from being smaller or equal,
  // since a large enough term put in its place would reverse the verdict. INCOMPARABLE passes
  // unchanged.
  Result applyVariableCondition(Result r) const
  {
    if (_posNum > 0 && (r == LESS || r == LESS_EQ || r == EQUAL)) {
      return INCOMPARABLE;
    }
    if (_negNum > 0 && (r == GREATER || r == GREATER_EQ || r == EQUAL)) {
      return INCOMPARABLE;
    }
    return r;
  }

  // The first differing pair p, q of the pairwise walk.
  Result innerResult(TermList p, TermList q) const
  {
    // Everything before this pair was identical, so the sums cover just p and q. Two distinct
    // variables end here, one balance being positive and the other negative; below, at most one of
    // the two is a variable.
    if (_posNum > 0 && _negNum > 0) {
      return INCOMPARABLE;
    }
    if (_weightDiff > 0) {
      return applyVariableCondition(GREATER);
    }
    if (_weightDiff < 0) {
      return applyVariableCondition(LESS);
    }
    // At equal weight a variable can still be below q, as x is below f(x) when f weighs zero. If x
    // does not occur in q, its positive balance turns this into INCOMPARABLE.
    if (p.isVar()) {
      return applyVariableCondition(LESS);
    }
    if (q.isVar()) {
      return applyVariableCondition(GREATER);
    }
    return applyVariableCondition(_kbo.compareFunctionPrecedences(p.term()->functor(), q.term()->functor()));
  }

  int64_t _weightDiff = 0;               // left minus right over what has been walked
  Lib::DHMap<unsigned, int> _varDiffs;   // per variable: left occurrences minus right ones
  int _posNum = 0;                       // variables of positive balance
  int _negNum = 0;                       // variables of negative balance
  Result _lexResult = EQUAL;             // EQUAL while no difference has been met
  const KBO& _kbo;
};

// The default and random tables, like one from a file, cover the symbols known now; those added
// later take introducedSymbolWeight.
KBO::KBO(Problem& prb, const Options& opt) : PrecedenceOrdering(prb, opt), _weights(), _state(nullptr)
{
  const vstring& file = Lib::env.options->functionWeights();
  if (file.empty()) {
    _weights = KboWeightMap<FuncSigTraits>::dflt();
  } else if (file == "random") {
    _weights = KboWeightMap<FuncSigTraits>::randomized(65536);
  } else {
    _weights = weightsFromFile<FuncSigTraits>(file);
  }
  _state = new State(*this);
  checkAdmissibility(opt.kboAdmissibilityCheck() == Options::KboAdmissibilityCheck::ERROR ? throwError : warnError);
}

KBO::~KBO() { delete _state; }

// A variable is below a term only if it occurs in it; otherwise instances could go either way. For
// other pairs the walk in step saves work on shared subterms but needs equal top symbols; failing
// that, both sides are weighed whole, the right one with sign -1.
Ordering::Result KBO::compare(TermList s, TermList t) const
{
  if (s == t) {
    return EQUAL;
  }
  if (s.isOrdinaryVar()) {
    return t.containsSubterm(s) ? LESS : INCOMPARABLE;
  }
  if (t.isOrdinaryVar()) {
    return s.containsSubterm(t) ? GREATER : INCOMPARABLE;
  }
  _state->reset();
  if (s.term()->functor() == t.term()->functor()) {
    _state->traverse(s.term(), t.term());
  } else {
    _state->traverse(s, 1);
    _state->traverse(t, -1);
  }
  return _state->result(s.term(), t.term());
}

// Predicates have no weight, so the arguments are walked one by one; walking a literal whole would
// look up its predicate number among the function weights. The predicate precedence enters in
// result, when the weights tie and the predicates differ.
Ordering::Result KBO::comparePredicates(Literal* l1, Literal* l2) const
{
  _state->reset();
  if (l1->functor() == l2->functor()) {
    _state->traverse(l1, l2);
  } else {
    for (const TermList* a = l1->args(); a->isNonEmpty(); a = a->next()) {
      _state->traverse(*a, 1);
    }
    for (const TermList* a = l2->args(); a->isNonEmpty(); a = a->next()) {
      _state->traverse(*a, -1);
    }
  }
  return _state->result(l1, l2);
}

} // namespace Kernel
