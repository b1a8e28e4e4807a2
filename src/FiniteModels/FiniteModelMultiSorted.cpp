/*
 * Stores a finite model in which each sort has its own domain size, evaluates formulas in it and
 * prints it as TPTP tff text. The constructor lays out two flat tables, with a block of slots for
 * each function and predicate; the definition methods fill them and the index methods address
 * them, and a slot holding 0 means undefined. Evaluation puts fresh constants for domain elements
 * in place of variables and computes ground terms from the inside out. Printing goes through the
 * nested Text class, whose parts share element names and a set of used formula names. Definitions
 * must be entered before evaluating or printing.
 */
#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "FiniteModels/FormulaEvaluation.hpp"
#include "FiniteModels/TupleOdometer.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/QuotedNumerals.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/SafeRecursion.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"

namespace FMB {

using Kernel::Formula;
using Kernel::FormulaList;
using Kernel::Literal;
using Kernel::OperatorType;
using Kernel::Term;
using Kernel::TermList;
using Lib::DArray;
using Lib::vstring;

namespace {

Kernel::Signature& sig() { return *Lib::env.signature; }

// The boolean sort gets a plain word here so that names built from it, such as fmb_bool_1, carry
// no extra punctuation.
vstring sortLabel(unsigned s)
{
  if (s == Kernel::Sorts::SRT_BOOL) {
    return "bool";
  }
  return Lib::env.sorts->sortName(s);
}

// The sort name without the quotes the sort table adds, for made names.
vstring plainSortLabel(unsigned s)
{
  vstring l = sortLabel(s);
  // A sort called 'my sort' yields my sort, so it can stand in the middle of a made name; fresh()
  // then quotes the finished name as a whole if it needs that.
  if (l.size() >= 2 && l[0] == '\'') {
    return l.substr(1, l.size() - 2);
  }
  return l;
}

// Distinct objects and typed numerals are their own TPTP names and never
// declared. A numeral of $i (fof or cnf input) is a constant the text
// quotes, which another numeral may equal.
bool isSelfNamed(unsigned f)
{
  Kernel::Signature::Symbol* sym = sig().getFunction(f);
  return (sym->stringConstant() || sym->numericConstant() || sym->overflownConstant()) &&
         !Kernel::QuotedNumerals::quotes(f);
}

// Decides which functions get a declaration and a definition in the text. Symbols with a fixed
// TPTP meaning or spelling are left out because the text may use them undeclared.
bool printableFunction(unsigned f, const DArray<bool>& entered)
{
  Kernel::Signature::Symbol* sym = sig().getFunction(f);
  if (sym->introduced() || sym->interpreted() || isSelfNamed(f)) {
    return false;
  }
  if (sig().foolConstantsDefined() && (f == sig().foolTrue() || f == sig().foolFalse())) {
    return false;
  }
  // A symbol with a usage count of 0 is still printed once a nonzero value was entered for it,
  // since it may serve as the name of an element.
  return sym->usageCount() != 0 || entered[f];
}

bool printablePredicate(unsigned p)
{
  Kernel::Signature::Symbol* sym = sig().getPredicate(p);
  return !sym->introduced() && !sym->interpreted();
}

} // namespace

// ================================================================ construction

FiniteModelMultiSorted::FiniteModelMultiSorted(Lib::DHMap<unsigned, unsigned> sizes) : sizes(std::move(sizes))
{
  Kernel::Signature& s = sig();
  functionOffsets.init(s.functions(), 0);
  predicateOffsets.init(s.predicates(), 0);
  functionEntered.init(s.functions(), false);

  // Numbering starts at 1, so slot 0 belongs to no symbol.
  unsigned offset = 1;
  for (unsigned f = 0; f < s.functions(); f++) {
    OperatorType* type = s.getFunction(f)->fnType();
    functionOffsets[f] = offset;
    // The parameter has been moved from by now, so the body must read the member through
    // this->sizes. The result size is a factor of the block too: a result sort of size 3 and two
    // arguments of size 2 reserve 12 slots, of which tupleIndex addresses the first 4.
    unsigned block = this->sizes.get(type->result());
    for (unsigned i = 0; i < type->arity(); i++) {
      block *= this->sizes.get(type->arg(i));
    }
    offset += block;
  }
  // All slots start as 0, undefined. Offsets and table size are fixed from here on, so a function
  // added to the signature later has no slot.
  functionValues.init(offset + 1, 0);

  offset = 1;
  // Predicate 0 gets no block; predicateIndex refuses it, and equality literals are decided
  // without this table.
  for (unsigned p = 1; p < s.predicates(); p++) {
    OperatorType* type = s.getPredicate(p)->predType();
    predicateOffsets[p] = offset;
    // The block is the product of the argument sizes alone, so a proposition has exactly one slot
    // and a predicate with an empty argument sort has none.
    unsigned block = 1;
    for (unsigned i = 0; i < type->arity(); i++) {
      block *= this->sizes.get(type->arg(i));
    }
    offset += block;
  }
  predicateValues.init(offset + 1, 0);

  unsigned sorts = Lib::env.sorts->count();
  namingConstants.ensure(sorts);
  for (unsigned srt = 0; srt < sorts; srt++) {
    // Elements count from 1, hence the extra entry; -1 marks an element that no constant names
    // yet.
    namingConstants[srt].init(this->sizes.get(srt) + 1, -1);
  }
}

FiniteModelMultiSorted::~FiniteModelMultiSorted() {}

// ================================================================ values

unsigned FiniteModelMultiSorted::functionIndex(unsigned f, const DArray<unsigned>& args) const
{
  // This catches the constants made by getDomainConstant, among others: they join the signature
  // after the tables were sized, and reading an offset for them would run past the array.
  if (f >= functionOffsets.size()) {
    throw Lib::InvalidOperationException("function symbol added after the model was made");
  }
  return tupleIndex(functionOffsets[f], sig().getFunction(f)->fnType(), "function", args);
}

unsigned FiniteModelMultiSorted::predicateIndex(unsigned p, const DArray<unsigned>& args) const
{
  if (p == 0 || p >= predicateOffsets.size()) {
    throw Lib::InvalidOperationException("predicate symbol outside the model");
  }
  return tupleIndex(predicateOffsets[p], sig().getPredicate(p)->predType(), "predicate", args);
}

// Turns an argument tuple into a slot number, with the first argument varying fastest. With
// argument sizes 2 and 3 and offset 1, the tuple (2,3) gives 1 + 1*1 + 2*2 = 6, the last of the
// six slots 1 to 6. The arity and range checks keep a tuple from landing in another symbol's
// block.
unsigned FiniteModelMultiSorted::tupleIndex(unsigned offset, OperatorType* type, const char* kind,
                                            const DArray<unsigned>& args) const
{
  if (args.size() != type->arity()) {
    throw Lib::InvalidOperationException(Lib::vstring("wrong number of arguments for a ") + kind +
                                         " of the model");
  }
  unsigned index = offset;
  unsigned mult = 1;
  for (unsigned i = 0; i < args.size(); i++) {
    unsigned n = sizes.get(type->arg(i));
    // Elements are 1-based, so 0, the mark for undefined, is refused as an argument. An empty sort
    // has size 0 and refuses every element.
    if (args[i] == 0 || args[i] > n) {
      throw Lib::InvalidOperationException("argument element outside its sort's size");
    }
    index += (args[i] - 1) * mult;
    mult *= n;
  }
  return index;
}

// Enters one value, where res 0 stands for undefined and the last call for a tuple wins. The
// checks come before the first write, so a refused definition leaves the model as it was.
void FiniteModelMultiSorted::addFunctionDefinition(unsigned f, const DArray<unsigned>& args, unsigned res)
{
  unsigned index = functionIndex(f, args);
  Kernel::Signature::Symbol* sym = sig().getFunction(f);
  unsigned resultSort = sym->fnType()->result();
  if (res > sizes.get(resultSort)) {
    throw Lib::InvalidOperationException("function value outside its sort's size");
  }
  if (res != 0 && sym->arity() == 0 && !sym->introduced()) {
    // a distinct object or numeral can only be named by itself
    int& namer = namingConstants[resultSort][res];
    // The first constant entered for an element becomes its name, and a later one replaces it only
    // if it is self-named and the present name is not. If c and then the distinct object "a" both
    // get value 2, element 2 is printed as "a"; a third ordinary constant changes nothing.
    if (namer == -1 || (isSelfNamed(f) && !isSelfNamed(static_cast<unsigned>(namer)))) {
      namer = static_cast<int>(f);
    }
  }
  functionValues[index] = res;
  // The flag only ever turns on: entering 0 neither sets nor clears it.
  functionEntered[f] = functionEntered[f] || res != 0;
}

void FiniteModelMultiSorted::addConstantDefinition(unsigned c, unsigned res)
{
  // The empty tuple makes the arity check in tupleIndex reject any symbol that takes arguments.
  static const DArray<unsigned> none;
  addFunctionDefinition(c, none, res);
}

void FiniteModelMultiSorted::addPredicateDefinition(unsigned p, const DArray<unsigned>& args, bool res)
{
  // Three states share a slot: 0 undefined, 1 false, 2 true. Evaluation and printing both rely on
  // this coding.
  predicateValues[predicateIndex(p, args)] = res ? 2 : 1;
}

void FiniteModelMultiSorted::addPropositionalDefinition(unsigned p, bool res)
{
  static const DArray<unsigned> none;
  addPredicateDefinition(p, none, res);
}

unsigned FiniteModelMultiSorted::functionValue(unsigned f, const DArray<unsigned>& args) const
{
  return functionValues[functionIndex(f, args)];
}

unsigned FiniteModelMultiSorted::predicateValue(unsigned p, const DArray<unsigned>& args) const
{
  return predicateValues[predicateIndex(p, args)];
}

// ================================================================ evaluation

Term* FiniteModelMultiSorted::getDomainConstant(unsigned element, unsigned sort)
{
  Term* known;
  if (elementConstants.find({element, sort}, known)) {
    return known;
  }
  vstring prefix = "domCon_" + Lib::env.sorts->sortName(sort) + "_" + Lib::Int::toString(element);
  unsigned c = sig().addFreshFunction(0, prefix.c_str());
  sig().getFunction(c)->setType(OperatorType::getConstantsType(sort));
  Term* t = Term::create(c, 0, nullptr);
  elementConstants.insert({element, sort}, t);
  constantElements.insert(t, {element, sort});
  return t;
}

// Returns the element a ground term denotes, or 0 if the outermost function has no value there; an
// undefined value further inside throws instead, as no tuple can contain 0. For f(a,g(b)) the
// stack of values holds a, then a and b, then a and g(b), and f finally takes both.
unsigned FiniteModelMultiSorted::evaluateGroundTerm(Term* root)
{
  // an explicit walk, since terms may nest deeper than the native stack: a
  // frame waits for its arguments' values, which gather on `values` in
  // argument order; a term is refused at the first argument without a value
  struct Frame {
    Term* term;
    unsigned next; // the argument to evaluate next
  };
  Lib::Stack<Frame> frames;
  Lib::Stack<unsigned> values;
  Term* entering = root;
  while (true) {
    unsigned value;
    std::pair<unsigned, unsigned> es;
    // Domain constants are looked up before anything else, because their functor lies beyond the
    // function table and would be refused below.
    if (entering && constantElements.find(entering, es)) {
      value = es.first;
    } else {
      if (entering) {
        frames.push(Frame{entering, 0});
      }
      Frame& top = frames.top();
      Term* t = top.term;
      entering = nullptr;
      if (top.next < t->arity()) {
        // The counter moves on before the argument is entered, so the frame resumes with the
        // following argument once this one has its value.
        TermList arg = *t->nthArgument(top.next++);
        if (!arg.isTerm()) {
          throw Lib::UserErrorException("Could not evaluate ", t->toString());
        }
        entering = arg.term();
        continue;
      }
      if (t->functor() >= functionOffsets.size()) {
        throw Lib::UserErrorException("Could not evaluate ", t->toString());
      }
      unsigned arity = t->arity();
      DArray<unsigned> args(arity);
      for (unsigned i = 0; i < arity; i++) {
        // The top arity entries are this term's arguments in order; entries below them belong to
        // enclosing terms still waiting and must stay untouched.
        args[i] = values[values.size() - arity + i];
      }
      value = functionValues[functionIndex(t->functor(), args)];
      values.truncate(values.size() - arity);
      frames.pop();
    }
    entering = nullptr;
    // No waiting frame means the value just found is the root's. The zero test comes after this,
    // which is why an undefined root is returned and not thrown.
    if (frames.isEmpty()) {
      return value;
    }
    if (value == 0) {
      throw Lib::UserErrorException("Could not evaluate ", frames.top().term->toString());
    }
    values.push(value);
  }
}

// Expects a ground literal, as each argument is taken as a term without a test for variables.
// Undefined arguments or an undefined predicate slot raise a user error, so a partial model never
// yields a silent false.
bool FiniteModelMultiSorted::evaluateGroundLiteral(Literal* l)
{
  DArray<unsigned> args(l->arity());
  for (unsigned i = 0; i < l->arity(); i++) {
    Term* a = l->nthArgument(i)->term();
    args[i] = evaluateGroundTerm(a);
    if (args[i] == 0) {
      throw Lib::UserErrorException("Could not evaluate ", l->toString(), " on ", a->toString(),
                                    ", probably a partial model");
    }
  }
  if (l->isEquality()) {
    // Comparing with the polarity handles negation: for a != b with a and b on elements 1 and 2,
    // equal is false and the polarity is false, so the literal is true.
    return (args[0] == args[1]) == l->polarity();
  }
  unsigned v = predicateValues[predicateIndex(l->functor(), args)];
  if (v == 0) {
    throw Lib::UserErrorException("Could not evaluate ", l->toString(), ", probably a partial model");
  }
  // For a negative literal whose slot holds 1, both sides are false and the literal is true.
  return (v == 2) == l->polarity();
}

namespace {

// Bottom-up rebuild for partialEvaluate, with explicit stacks since formulas
// may nest deeper than the native stack. Junction members are taken in
// order, the right side of a binary connective before its left.
struct PartialEvaluation {
  FiniteModelMultiSorted& model;

  // The order of pushing fixes the order of the results that post() receives, so the two methods
  // must change together.
  void getChildren(Formula* f, Lib::Stack<Formula*>& children)
  {
    switch (f->connective()) {
    case Kernel::AND:
    case Kernel::OR:
      for (FormulaList* fs = f->args(); fs; fs = fs->tail()) {
        children.push(fs->head());
      }
      break;
    case Kernel::IMP:
    case Kernel::IFF:
    case Kernel::XOR:
      // the right side first, always: evaluation makes terms, numbered as made
      children.push(f->right());
      children.push(f->left());
      break;
    case Kernel::NOT:
      children.push(f->uarg());
      break;
    case Kernel::FORALL:
    case Kernel::EXISTS:
      children.push(f->qarg());
      break;
    default:
      break;
    }
  }

  // Builds the replacement for f from its rebuilt subformulas. Unsupported connectives reach the
  // default case and throw, having been given no children by getChildren.
  Formula* post(Formula* f, size_t count, Formula** results)
  {
    switch (f->connective()) {
    case Kernel::LITERAL: {
      Literal* l = f->literal();
      bool twoVariables = l->isEquality() && l->nthArgument(0)->isVar() && l->nthArgument(1)->isVar();
      // A literal with variables has no value yet and is kept as it is; only ground literals turn
      // into true or false.
      if (l->vars() != 0 || twoVariables) {
        return f;
      }
      return model.evaluateGroundLiteral(l) ? Formula::trueFormula() : Formula::falseFormula();
    }
    case Kernel::AND:
    case Kernel::OR: {
      // consing in visiting order reverses the members
      FormulaList* args = nullptr;
      for (size_t i = 0; i < count; i++) {
        FormulaList::push(results[i], args);
      }
      return new Kernel::JunctionFormula(f->connective(), args);
    }
    case Kernel::IMP:
    case Kernel::IFF:
    case Kernel::XOR:
      // The right side was visited first, so results[1] is the left side. Swapping the two would
      // go unnoticed for IFF and XOR but would reverse an implication.
      return new Kernel::BinaryFormula(f->connective(), results[1], results[0]);
    case Kernel::NOT:
      return new Kernel::NegatedFormula(results[0]);
    case Kernel::FORALL:
    case Kernel::EXISTS:
      return new Kernel::QuantifiedFormula(f->connective(), f->vars(), nullptr, results[0]);
    case Kernel::TRUE:
    case Kernel::FALSE:
      return f;
    default:
      throw Lib::UserErrorException("Cannot evaluate ", f->toString(), ", not supported");
    }
  }
};

} // namespace

// Replaces ground literals by their truth values without simplifying the connectives around them;
// evaluate() does that afterwards. A ground literal without a value throws, even where the rest of
// the formula would settle the result.
Formula* FiniteModelMultiSorted::partialEvaluate(Formula* f)
{
  PartialEvaluation worker{*this};
  return Lib::SafeRecursion<Formula*, Formula*, PartialEvaluation>(worker).apply(f);
}

// Value of a literal formula that must be ground by now; a variable left over here means it was
// bound by no quantifier that has been instantiated.
bool FiniteModelMultiSorted::literalValue(Formula* f)
{
  Literal* l = f->literal();
  bool twoVariables = l->isEquality() && l->nthArgument(0)->isVar() && l->nthArgument(1)->isVar();
  if (l->vars() != 0 || twoVariables) {
    throw Lib::UserErrorException("Was not expecting free variables in ", f->toString());
  }
  return evaluateGroundLiteral(l);
}

// Splits off the first bound variable. For ! [X,Y] : p(X,Y) it gives X with the body ! [Y] :
// p(X,Y), so each step deals with one variable. With an empty variable list it returns false and
// leaves the outputs alone.
bool FiniteModelMultiSorted::quantifier(Formula* f, int& var, Formula*& body, unsigned& sort)
{
  Kernel::VList* vars = f->vars();
  if (!vars) {
    return false;
  }
  var = vars->head();
  body = f->qarg();
  if (vars->tail()) {
    body = new Kernel::QuantifiedFormula(f->connective(), vars->tail(), nullptr, body);
  }
  // The sort is sought in the whole of f, not in the new body.
  if (!Kernel::SortHelper::tryGetVariableSort(static_cast<unsigned>(var), f, sort)) {
    throw Lib::UserErrorException("Failed to get sort of ", Lib::Int::toString(var), " in ", f->toString());
  }
  return true;
}

// Body with var replaced by the constant of the given element. The constant is ground, so no inner
// quantifier can capture anything. Simplifying at once lets true and false parts drop out before
// further variables are instantiated.
Formula* FiniteModelMultiSorted::instance(Formula* body, int var, unsigned sort, unsigned element)
{
  Kernel::Substitution binding;
  binding.bind(var, getDomainConstant(element, sort));
  Formula* g = Kernel::SubstHelper::apply(body, binding);
  return Shell::Flattening::flatten(Shell::SimplifyFalseTrue::simplify(g));
}

bool FiniteModelMultiSorted::evaluate(Formula* root, unsigned depth) { return evaluateFormula(*this, root, depth); }

// Clauses are turned into formulas directly, while other units are first rectified, so that
// variables bound by different quantifiers are kept apart before instantiation. Ground literals
// are then evaluated once up front, which saves repeating them for each instance of an enclosing
// quantifier.
bool FiniteModelMultiSorted::evaluate(Kernel::Unit* u)
{
  Formula* f;
  if (u->isClause()) {
    f = Formula::fromClause(u->asClause());
  } else {
    auto* fu = static_cast<Kernel::FormulaUnit*>(u);
    fu = Shell::Rectify::rectify(fu, true);
    fu = Shell::SimplifyFalseTrue::simplify(fu);
    fu = Shell::Flattening::flatten(fu);
    f = fu->getFormula();
  }
  f = Shell::SimplifyFalseTrue::simplify(partialEvaluate(f));
  return evaluate(f, 0);
}

// ================================================================ the text

vstring FiniteModelMultiSorted::prepend(const char* prefix, vstring name)
{
  if (name.empty()) {
    return prefix;
  }
  if (name[0] == '\'') {
    // The prefix goes inside the quotes: declare_ and 'a b' give 'declare_a b'. Put in front of
    // them, it would break the name in two.
    return "'" + vstring(prefix) + name.substr(1);
  }
  return prefix + name;
}

vstring FiniteModelMultiSorted::append(vstring name, const char* suffix)
{
  if (name.empty()) {
    return suffix;
  }
  if (name[0] == '\'') {
    // The closing quote is dropped and set again after the suffix, so 'a b' becomes 'a
    // b_definition'.
    return name.substr(0, name.size() - 1) + suffix + "'";
  }
  return name + suffix;
}

// Makes a name fit to print as a TPTP word. Names that already begin with a quote are passed
// through, so applying it twice does not quote twice.
vstring FiniteModelMultiSorted::word(const vstring& name)
{
  if (name.empty() || name[0] == '\'' || name[0] == '"' ||
      !Kernel::Signature::symbolNeedsQuoting(name, false, 0)) {
    return name;
  }
  vstring quoted = "'";
  for (char c : name) {
    // Inside single quotes TPTP requires a backslash before a quote or a backslash, so it's turns
    // into 'it\'s'.
    if (c == '\'' || c == '\\') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + "'";
}

vstring FiniteModelMultiSorted::nameKey(const vstring& name)
{
  vstring w = word(name);
  // 'abc' and abc are one TPTP name
  return w.size() >= 2 && w[0] == '\'' ? w.substr(1, w.size() - 2) : w;
}

// Returns a printable name not yet in used and records it there. A second request for p gives p_2
// and a third p_3. The set is compared by nameKey, so a quoted and an unquoted spelling of the
// same word count as a clash.
vstring FiniteModelMultiSorted::fresh(const vstring& name, Lib::DHSet<vstring>& used) const
{
  if (used.insert(nameKey(name))) {
    return word(name);
  }
  for (unsigned k = 2;; k++) {
    vstring suffix = "_" + Lib::Int::toString(k);
    vstring candidate = append(name, suffix.c_str());
    if (used.insert(nameKey(candidate))) {
      return word(candidate);
    }
  }
}

// Tries the numeric sorts in the order integer, rational, real and returns the first with a
// nonzero size.
vstring FiniteModelMultiSorted::finiteNumericSort() const
{
  for (unsigned srt : {Kernel::Sorts::SRT_INTEGER, Kernel::Sorts::SRT_RATIONAL, Kernel::Sorts::SRT_REAL}) {
    if (sizes.get(srt) != 0) {
      return Lib::env.sorts->sortName(srt);
    }
  }
  return "";
}

vstring FiniteModelMultiSorted::unprintableReason() const
{
  // TPTP gives distinct objects and numerals distinct elements
  for (unsigned f = 0; f < functionOffsets.size(); f++) {
    unsigned v = functionValues[functionOffsets[f]];
    if (sig().getFunction(f)->arity() == 0 && isSelfNamed(f) && v != 0) {
      // Once a self-named constant names an element, a second one with the same value does not
      // displace it. The second therefore finds a different namer here, and the pair is reported.
      int namer = namingConstants[sig().getFunction(f)->fnType()->result()][v];
      if (namer != static_cast<int>(f)) {
        return sig().functionName(f) + " and " + sig().functionName(static_cast<unsigned>(namer)) +
               " denote one element";
      }
    }
  }
  unsigned n = sizes.get(Kernel::Sorts::SRT_BOOL);
  if (n == 0) {
    return "";
  }
  // A boolean sort in use must have exactly two elements, with foolTrue and foolFalse defined and
  // on different ones, or its elements could not be written as $true and $false.
  if (n != 2 || !sig().foolConstantsDefined()) {
    return "the boolean sort has " + Lib::Int::toString(n) + " elements";
  }
  unsigned t = functionValues[functionOffsets[sig().foolTrue()]];
  unsigned f = functionValues[functionOffsets[sig().foolFalse()]];
  if (t == 0 || f == 0 || t == f) {
    return "$true and $false do not name the two elements of the boolean sort";
  }
  return "";
}

// The TPTP text of a model, part by part; element names are computed once
// per sort, and every formula name is made fresh against the text so far.
class FiniteModelMultiSorted::Text {
public:
  explicit Text(FiniteModelMultiSorted& model)
      : m(model), s(sig()), sortCount(Lib::env.sorts->count()), elementNames(sortCount)
  {
    // A made element name is a constant of the text: it may be no symbol or
    // sort of the problem, nor another element's name.
    Lib::DHSet<vstring> symbols;
    // All function and predicate names are collected, printed or not, before any element name is
    // made, so a made name cannot take on the meaning of a symbol.
    for (unsigned f = 0; f < s.functions(); f++) {
      symbols.insert(nameKey(s.functionName(f)));
    }
    for (unsigned p = 1; p < s.predicates(); p++) {
      symbols.insert(nameKey(s.predicateName(p)));
    }
    for (unsigned srt = 0; srt < sortCount; srt++) {
      symbols.insert(nameKey(Lib::env.sorts->sortName(srt)));
    }
    for (unsigned srt = 0; srt < sortCount; srt++) {
      unsigned n = m.sizes.get(srt);
      elementNames[srt].ensure(n + 1);
      for (unsigned i = 1; i <= n; i++) {
        // A constant of the problem is preferred as the element's name; only unnamed elements get
        // a made one such as fmb_bool_1. Made names enter symbols as they are created, which keeps
        // them apart from one another.
        int c = m.namingConstants[srt][i];
        elementNames[srt][i] = c != -1 ? s.functionName(static_cast<unsigned>(c))
                                       : m.fresh("fmb_" + plainSortLabel(srt) + "_" + Lib::Int::toString(i), symbols);
      }
    }
    // This overrides the names chosen above. With size 2, unprintableReason also checks that the
    // boolean constants exist and have distinct nonzero values, so both slots can be read and used
    // as indices here.
    if (m.sizes.get(Kernel::Sorts::SRT_BOOL) == 2 && m.unprintableReason().empty()) {
      elementNames[Kernel::Sorts::SRT_BOOL][m.functionValues[m.functionOffsets[s.foolTrue()]]] = "$true";
      elementNames[Kernel::Sorts::SRT_BOOL][m.functionValues[m.functionOffsets[s.foolFalse()]]] = "$false";
    }
  }

  void domains();
  void constants();
  void functions();
  void propositions();
  void predicates();
  vstring text() const { return vstring(out.str()); }

private:
  const vstring& E(unsigned srt, unsigned i) const { return elementNames[srt][i]; }
  bool selfNamedElement(unsigned srt, unsigned i) const
  {
    int c = m.namingConstants[srt][i];
    return c != -1 && isSelfNamed(static_cast<unsigned>(c));
  }
  // Visits every tuple over the sizes of the argument sorts, the last
  // argument fastest; false without a tuple (an empty argument sort).
  bool firstTuple(OperatorType* type)
  {
    unsigned k = type->arity();
    limits.ensure(k);
    for (unsigned i = 0; i < k; i++) {
      limits[i] = m.sizes.get(type->arg(i));
    }
    return startTuple(args, limits, k);
  }
  bool nextTuple(unsigned k) { return FMB::nextTuple(args, limits, k); }
  // TPTP's grammar takes a product of two or more sorts only in parentheses
  static vstring argumentSorts(OperatorType* type)
  {
    vstring text = type->arity() > 1 ? "(" : "";
    for (unsigned i = 0; i < type->arity(); i++) {
      text += (i ? " * " : "") + Lib::env.sorts->sortName(type->arg(i));
    }
    return type->arity() > 1 ? text + ")" : text;
  }
  vstring argumentText(OperatorType* type) const
  {
    vstring text = "(";
    for (unsigned i = 0; i < type->arity(); i++) {
      text += (i ? "," : "") + E(type->arg(i), args[i]);
    }
    return text + ")";
  }

  FiniteModelMultiSorted& m;
  Kernel::Signature& s;
  // Must stay declared before elementNames, whose initializer takes its length from it: members
  // are initialized in order of declaration.
  unsigned sortCount;
  Lib::DHSet<vstring> used;
  Lib::vostringstream out;
  DArray<DArray<vstring>> elementNames;
  DArray<unsigned> args;
  DArray<unsigned> limits;
};

// Sorts and their domains.
void FiniteModelMultiSorted::Text::domains()
{
  for (unsigned srt = 0; srt < sortCount; srt++) {
    unsigned n = m.sizes.get(srt);
    // Sorts of size 0 have no elements to list, and the boolean sort is built into TPTP.
    if (n == 0 || srt == Kernel::Sorts::SRT_BOOL) {
      continue;
    }
    vstring sortName = Lib::env.sorts->sortName(srt);
    vstring declare = prepend("declare_", sortLabel(srt));
    // Only user sorts need a $tType declaration; the built-in ones are known to every tff reader.
    if (srt >= Kernel::Sorts::FIRST_USER_SORT) {
      out << "tff(" << m.fresh(declare, used) << ",type," << sortName << ":$tType).\n";
    }
    for (unsigned i = 1; i <= n; i++) {
      // Distinct objects and numerals need no type declaration, though they still appear in the
      // two axioms below.
      if (selfNamedElement(srt, i)) {
        continue;
      }
      out << "tff(" << m.fresh(append(declare, Lib::Int::toString(i).c_str()), used) << ",type," << E(srt, i) << ":"
          << sortName << ").\n";
    }
    out << "tff(" << m.fresh("finite_domain", used) << ",axiom,\n";
    out << "      ! [X:" << sortName << "] : (\n";
    out << "         ";
    for (unsigned i = 1; i <= n; i++) {
      out << "X = " << E(srt, i);
      if (i < n) {
        out << " | ";
      }
      // A line break follows each fifth disjunct unless it is the last, so seven elements print as
      // five and two.
      if (i == n) {
        out << "\n";
      } else if (i % 5 == 0) {
        out << "\n         ";
      }
    }
    out << "      ) ).\n\n";
    // With one element there is no pair to tell apart, and the axiom would have no formula.
    if (n != 1) {
      out << "tff(" << m.fresh("distinct_domain", used) << ",axiom,\n         ";
      unsigned c = 0;
      for (unsigned i = 1; i < n; i++) {
        for (unsigned j = i + 1; j <= n; j++) {
          c++;
          out << E(srt, i) << " != " << E(srt, j);
          // The pair (n-1, n) comes last and takes no trailing &. For n = 3 the pairs are 1-2, 1-3
          // and 2-3, and i = 2, j = 3 ends the conjunction.
          if (i == n - 1 && j == n) {
            out << "\n";
          } else {
            out << " & ";
            if (c % 5 == 0) {
              out << "\n         ";
            }
          }
        }
      }
      out << ").\n\n";
    }
  }
}

void FiniteModelMultiSorted::Text::constants()
{
  for (unsigned f = 0; f < s.functions(); f++) {
    if (s.getFunction(f)->arity() != 0 || !printableFunction(f, m.functionEntered)) {
      continue;
    }
    const vstring& name = s.functionName(f);
    unsigned r = s.getFunction(f)->fnType()->result();
    // A constant of an empty sort has no slot of its own, its offset being where the next block
    // starts, so this test must precede the reading of the value.
    if (m.sizes.get(r) == 0) {
      continue;
    }
    unsigned v = m.functionValues[m.functionOffsets[f]];
    // A constant that names its element was already declared by domains(), and a definition would
    // only say that it equals itself.
    if (v != 0 && name == E(r, v)) {
      continue;
    }
    out << "tff(" << m.fresh(prepend("declare_", name), used) << ",type," << name << ":"
        << Lib::env.sorts->sortName(r) << ").\n";
    if (v != 0) {
      out << "tff(" << m.fresh(append(name, "_definition"), used) << ",axiom," << name << " = " << E(r, v) << ").\n";
    } else {
      out << "% " << name << " undefined in model\n";
    }
  }
}

// Functions with arguments.
void FiniteModelMultiSorted::Text::functions()
{
  for (unsigned f = 0; f < s.functions(); f++) {
    OperatorType* type = s.getFunction(f)->fnType();
    unsigned k = type->arity();
    if (k == 0 || !printableFunction(f, m.functionEntered) || m.sizes.get(type->result()) == 0) {
      continue;
    }
    const vstring& name = s.functionName(f);
    out << "tff(" << m.fresh(prepend("declare_", name), used) << ",type," << name << ": " << argumentSorts(type)
        << " > " << Lib::env.sorts->sortName(type->result()) << ").\n";
    out << "tff(" << m.fresh(prepend("function_", name), used) << ",axiom,\n";
    bool first = true;
    if (firstTuple(type)) {
      do {
        // The index is computed from the tuple itself, so the printing order need not match the
        // order of the slots.
        unsigned v = m.functionValues[m.functionIndex(f, args)];
        if (v == 0) {
          out << "%         " << name << argumentText(type) << " undefined in model\n";
          // In a do-while loop continue goes on to the condition, so the walk still advances. The
          // line just printed is a TPTP comment and leaves the formula around it intact.
          continue;
        }
        // The & leads a line instead of ending the one before, so no line has to know whether a
        // defined tuple follows. The first flag falls only on a defined tuple, which keeps a
        // leading & away when earlier tuples are undefined.
        out << (first ? "           " : "         & ") << name << argumentText(type) << " = "
            << E(type->result(), v) << "\n";
        first = false;
      } while (nextTuple(k));
    }
    if (first) {
      // no defined tuple: the axiom still needs a formula
      out << "           $true\n";
    }
    out << "\n).\n\n";
  }
}

// Propositional symbols.
void FiniteModelMultiSorted::Text::propositions()
{
  for (unsigned p = 1; p < s.predicates(); p++) {
    if (s.getPredicate(p)->arity() != 0 || !printablePredicate(p)) {
      continue;
    }
    const vstring& name = s.getPredicate(p)->name();
    unsigned v = m.predicateValues[m.predicateOffsets[p]];
    // No line break follows the declaration: the definition, or the comment saying there is none,
    // completes the line.
    out << "tff(" << m.fresh(prepend("declare_", name), used) << ",type," << name << ": $o).";
    if (v == 2) {
      out << "tff(" << m.fresh(append(name, "_definition"), used) << ",axiom," << name << ").\n";
    } else if (v == 1) {
      out << "tff(" << m.fresh(append(name, "_definition"), used) << ",axiom,~" << name << ").\n";
    } else {
      out << "% " << name << " undefined\n";
    }
  }
}

// Predicates with arguments.
void FiniteModelMultiSorted::Text::predicates()
{
  for (unsigned p = 1; p < s.predicates(); p++) {
    OperatorType* type = s.getPredicate(p)->predType();
    unsigned k = type->arity();
    if (k == 0 || !printablePredicate(p)) {
      continue;
    }
    const vstring& name = s.getPredicate(p)->name();
    out << "tff(" << m.fresh(prepend("declare_", name), used) << ",type," << name << ": " << argumentSorts(type)
        << " > $o ).\n";
    out << "tff(" << m.fresh(prepend("predicate_", name), used) << ",axiom,\n";
    bool first = true;
    if (firstTuple(type)) {
      do {
        unsigned v = m.predicateValues[m.predicateIndex(p, args)];
        if (v == 0) {
          out << "%         " << name << argumentText(type) << " undefined in model\n";
          continue;
        }
        // Each defined tuple becomes one literal, negated for value 1, so the axiom is a
        // conjunction such as p(a) & ~p(b).
        out << (first ? "           " : "         & ") << (v == 1 ? "~" : "") << name << argumentText(type) << "\n";
        first = false;
      } while (nextTuple(k));
    }
    // Without a defined tuple, or with an empty argument sort, $true keeps the axiom well formed.
    if (first) {
      out << "           $true\n";
    }
    out << "\n).\n\n";
  }
}

vstring FiniteModelMultiSorted::toString()
{
  // the text is tff, where a bare numeral is a number
  Kernel::QuotedNumerals quoted;
  // The constructor already computes names, so the quoting object above must exist before it. The
  // parts run with domains() first, since it declares the element names used by the later axioms;
  // reordering them would also change which formula names receive a numeric suffix.
  Text text(*this);
  text.domains();
  text.constants();
  text.functions();
  text.propositions();
  text.predicates();
  return text.text();
}

} // namespace FMB
