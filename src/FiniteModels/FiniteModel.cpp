/*
 * Stores a finite interpretation in two flat arrays, one for functions and one for predicates, and
 * evaluates ground terms, literals and formulas in it. The constructor gives each symbol a block,
 * and an entry is found from the block's offset and the argument tuple. Elements count from 1, so
 * 0 marks an undefined entry; predicates store 1 for false and 2 for true. Variables are
 * instantiated with constants that stand for elements, and two maps link these constants and
 * elements; the term evaluator consults them before the tables. toString prints the tables as TPTP
 * axioms.
 */
#include "FiniteModels/FiniteModel.hpp"
#include "FiniteModels/FormulaEvaluation.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/SafeRecursion.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"

namespace FMB {

using namespace Kernel;
using Lib::DArray;
using Lib::env;
using Lib::Int;
using Lib::Stack;
using Lib::UserErrorException;

namespace {

// n to the power k, or more than MAX_TABLE_ENTRIES when it passes that.
uint64_t cappedPower(uint64_t n, unsigned k)
{
  // Testing after each factor stops the product as soon as it passes the limit, before further
  // factors could overflow it. How far it passes does not matter, since layOut refuses any such
  // block.
  uint64_t result = 1;
  for (unsigned i = 0; i < k; i++) {
    result *= n;
    if (result > FiniteModel::MAX_TABLE_ENTRIES) {
      return FiniteModel::MAX_TABLE_ENTRIES + 1;
    }
  }
  return result;
}

// Lays out one table: each symbol's block follows the previous one, from
// offset 1. Refuses a layout past the entry cap; `used` counts the entries
// of tables laid out before, so that the cap holds for both together.
void layOut(bool functions, unsigned domainSize, uint64_t used, DArray<unsigned>& offsets, uint64_t& end)
{
  Signature& sig = *env.signature;
  unsigned count = functions ? sig.functions() : sig.predicates();
  offsets.ensure(count);
  for (unsigned i = 0; i < count; i++) {
    offsets[i] = 0;
  }
  uint64_t running = 1;
  // Predicate 0 is equality, which is decided by comparing elements and gets no block; its offset
  // stays 0.
  for (unsigned s = functions ? 0 : 1; s < count; s++) {
    unsigned arity = functions ? sig.functionArity(s) : sig.predicateArity(s);
    // The block has room for domainSize^(arity + 1) entries: 27 for a binary symbol over 3
    // elements, whose tuples index the first 9.
    uint64_t block = cappedPower(domainSize, arity + 1);
    // Tested before the offset is narrowed to unsigned and before anything is allocated.
    if (used + running + block + 1 > FiniteModel::MAX_TABLE_ENTRIES) {
      const vstring& name = functions ? sig.getFunction(s)->name() : sig.getPredicate(s)->name();
      throw UserErrorException("Model too large: the values of ", functions ? "function " : "predicate ", name,
                               " (arity ", Int::toString(arity), ") over ", Int::toString(domainSize),
                               " elements pass the limit of ", Int::toString(FiniteModel::MAX_TABLE_ENTRIES),
                               " table entries");
    }
    offsets[s] = static_cast<unsigned>(running);
    running += block;
  }
  // The spare entry keeps offset 1 a valid index even over an empty domain, where every block has
  // size 0 and toString still reads the constants.
  end = running + 1;
}

// The tables must also fit in what the memory limit leaves, counted before
// they are allocated so that a large model is a user error and not an
// exhausted run.
void checkMemory(uint64_t entries, unsigned domainSize)
{
  size_t limit = Lib::Allocator::getMemoryLimit();
  size_t used = Lib::Allocator::getUsedMemory();
  if (limit == 0) {
    return;
  }
  uint64_t bytes = entries * sizeof(unsigned);
  // The first test also keeps limit - used from wrapping around.
  if (used >= limit || bytes > limit - used) {
    throw UserErrorException("Model too large: its tables of ", Int::toString(entries), " entries over ",
                             Int::toString(domainSize), " elements do not fit in the memory limit");
  }
}

} // namespace

// ---------------------------------------------------------------- construction

FiniteModel::FiniteModel(unsigned size) : domainSize(size)
{
  uint64_t functionEnd;
  uint64_t predicateEnd;
  // The function table is laid out first because its end counts against the entry limit of the
  // predicate table. Both sizes are then checked against memory before ensure allocates.
  layOut(true, size, 0, functionOffsets, functionEnd);
  layOut(false, size, functionEnd, predicateOffsets, predicateEnd);
  checkMemory(functionEnd + predicateEnd, size);
  functionValues.ensure(static_cast<size_t>(functionEnd));
  predicateValues.ensure(static_cast<size_t>(predicateEnd));
  for (unsigned& v : functionValues) {
    v = 0;
  }
  for (unsigned& v : predicateValues) {
    v = 0;
  }
}

FiniteModel::~FiniteModel() {}

// ---------------------------------------------------------------- values

void FiniteModel::badEntry(const vstring& symbol, const char* why)
{
  throw UserErrorException("Cannot enter a value of ", symbol, " in the model: ", why);
}

// Symbols added to the signature after construction have no block, so their numbers are refused
// here instead of being looked up past the end of the offsets.
uint64_t FiniteModel::functionIndex(unsigned f, const DArray<unsigned>& args) const
{
  if (f >= functionOffsets.size()) {
    badEntry("function " + Int::toString(f), "the symbol is newer than the model");
  }
  const Signature::Symbol* sym = env.signature->getFunction(f);
  return tupleIndex(functionOffsets[f], sym->name(), sym->arity(), args);
}

uint64_t FiniteModel::predicateIndex(unsigned p, const DArray<unsigned>& args) const
{
  if (p == 0 || p >= predicateOffsets.size()) {
    badEntry("predicate " + Int::toString(p), "the symbol is equality or newer than the model");
  }
  const Signature::Symbol* sym = env.signature->getPredicate(p);
  return tupleIndex(predicateOffsets[p], sym->name(), sym->arity(), args);
}

// Reads the tuple as a number in base domainSize with the first argument as the lowest digit. Over
// 3 elements the tuple (2, 3) gives offset + 1 * 1 + 2 * 3 = offset + 7, and an empty tuple gives
// the offset itself. evaluateGroundTerm and evaluateGroundLiteral compute the same index inline,
// so a change to the order has to be made in all three.
uint64_t FiniteModel::tupleIndex(uint64_t offset, const vstring& name, unsigned arity,
                                 const DArray<unsigned>& args) const
{
  if (args.size() != arity) {
    badEntry(name, "wrong number of arguments");
  }
  uint64_t index = offset;
  uint64_t weight = 1;
  for (unsigned a : args) {
    if (a < 1 || a > domainSize) {
      badEntry(name, "an argument is not a domain element");
    }
    index += (a - 1) * weight;
    weight *= domainSize;
  }
  return index;
}

// A second definition for the same tuple overwrites the first. A result of 0 is refused, since it
// would read as undefined.
void FiniteModel::addFunctionDefinition(unsigned f, const DArray<unsigned>& args, unsigned res)
{
  uint64_t index = functionIndex(f, args);
  if (res < 1 || res > domainSize) {
    badEntry(env.signature->getFunction(f)->name(), "the value is not a domain element");
  }
  functionValues[static_cast<size_t>(index)] = res;
}

void FiniteModel::addConstantDefinition(unsigned c, unsigned res) { addFunctionDefinition(c, DArray<unsigned>(0), res); }

void FiniteModel::addPredicateDefinition(unsigned p, const DArray<unsigned>& args, bool res)
{
  predicateValues[static_cast<size_t>(predicateIndex(p, args))] = res ? 2 : 1;
}

void FiniteModel::addPropositionalDefinition(unsigned p, bool res)
{
  addPredicateDefinition(p, DArray<unsigned>(0), res);
}

// Returns 0 for a tuple that has no value, which toString prints as undefined.
unsigned FiniteModel::functionValue(unsigned f, const DArray<unsigned>& args) const
{
  return functionValues[static_cast<size_t>(functionIndex(f, args))];
}

unsigned FiniteModel::predicateValue(unsigned p, const DArray<unsigned>& args) const
{
  return predicateValues[static_cast<size_t>(predicateIndex(p, args))];
}

// ---------------------------------------------------------------- ground evaluation

unsigned FiniteModel::evaluateGroundTerm(Term* root)
{
  // an explicit walk: the frame of a term waits for its arguments' values,
  // which gather on `values` in argument order
  struct Frame {
    Term* term;
    unsigned next; // the argument to evaluate next
  };
  Stack<Frame> frames;
  Stack<unsigned> values;
  Term* entering = root;
  while (true) {
    unsigned value;
    bool known = false;
    // Entering a term either yields its value at once, for a constant that stands for an element,
    // or opens a frame. The map must be asked first: such constants are newer than the tables and
    // would otherwise come out as undefined.
    if (entering) {
      if (constantElements.find(entering, value)) {
        known = true;
      } else if (entering->isSpecial()) {
        throw UserErrorException("Cannot evaluate ", entering->toString(), ", not supported");
      } else {
        frames.push(Frame{entering, 0});
      }
      entering = nullptr;
    }
    if (!known) {
      Frame& top = frames.top();
      Term* t = top.term;
      if (top.next < t->arity()) {
        TermList arg = *t->nthArgument(top.next++);
        if (!arg.isTerm()) {
          throw UserErrorException("Could not evaluate ", t->toString());
        }
        entering = arg.term();
        continue;
      }
      unsigned arity = t->arity();
      unsigned f = t->functor();
      value = 0;
      if (f < functionOffsets.size()) {
        uint64_t index = functionOffsets[f];
        uint64_t weight = 1;
        for (unsigned i = 0; i < arity; i++) {
          // The top arity values are this term's arguments in order. None of them is 0, because an
          // undefined value throws below instead of being pushed, so the subtraction cannot wrap.
          index += (values[values.size() - arity + i] - 1) * weight;
          weight *= domainSize;
        }
        value = functionValues[static_cast<size_t>(index)];
      }
      values.truncate(values.size() - arity);
      frames.pop();
    }
    // At the root an undefined value is returned as 0 and left to the caller; inside a term it
    // throws, naming the enclosing term.
    if (frames.isEmpty()) {
      return value;
    }
    if (value == 0) {
      throw UserErrorException("Could not evaluate ", frames.top().term->toString());
    }
    values.push(value);
  }
}

bool FiniteModel::evaluateGroundLiteral(Literal* l)
{
  unsigned arity = l->arity();
  DArray<unsigned> args(arity);
  for (unsigned i = 0; i < arity; i++) {
    TermList arg = *l->nthArgument(i);
    // A variable counts as undefined, so a literal that is not ground throws here.
    unsigned value = arg.isTerm() ? evaluateGroundTerm(arg.term()) : 0;
    if (value == 0) {
      throw UserErrorException("Could not evaluate ", l->toString(), " on ", arg.toString(),
                               ", probably a partial model");
    }
    args[i] = value;
  }
  // Equality has no table: its truth is whether both sides are the same element.
  if (l->isEquality()) {
    return (args[0] == args[1]) == l->isPositive();
  }
  unsigned p = l->functor();
  unsigned value = 0;
  if (p < predicateOffsets.size()) {
    uint64_t index = predicateOffsets[p];
    uint64_t weight = 1;
    for (unsigned a : args) {
      index += (a - 1) * weight;
      weight *= domainSize;
    }
    value = predicateValues[static_cast<size_t>(index)];
  }
  if (value == 0) {
    throw UserErrorException("Could not evaluate ", l->toString(), ", probably a partial model");
  }
  // With 0 excluded above, a negative literal holds exactly when the entry is 1.
  return l->isPositive() ? value == 2 : value == 1;
}

// ---------------------------------------------------------------- formulas

namespace {

// Bottom-up rebuild for partialEvaluate; the literals are settled in the
// order a left-to-right walk meets them.
struct PartialEvaluator {
  FiniteModel& model;

  void getChildren(Formula* f, Stack<Formula*>& list) { children(f, list); }

  // The subformulas of f in their order.
  static void children(Formula* f, Stack<Formula*>& children)
  {
    // post relies on this order: for a binary connective results[0] is the left side and
    // results[1] the right. Connectives not listed have no children, and post decides what becomes
    // of them.
    switch (f->connective()) {
    case AND:
    case OR:
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        children.push(l->head());
      }
      break;
    case IMP:
    case IFF:
    case XOR:
      children.push(f->left());
      children.push(f->right());
      break;
    case NOT:
      children.push(f->uarg());
      break;
    case FORALL:
    case EXISTS:
      children.push(f->qarg());
      break;
    default:
      break;
    }
  }

  Formula* post(Formula* f, size_t count, Formula** results)
  {
    Connective c = f->connective();
    switch (c) {
    case LITERAL: {
      Literal* l = f->literal();
      // A literal with variables is kept until they have been instantiated. A ground one is
      // settled now, and if the model leaves it undefined this throws, even where the rest of the
      // formula would decide the truth.
      if (!l->ground()) {
        return f;
      }
      return model.evaluateGroundLiteral(l) ? Formula::trueFormula() : Formula::falseFormula();
    }
    case AND:
    case OR: {
      // consing in visiting order reverses the members
      FormulaList* members = nullptr;
      for (size_t i = 0; i < count; i++) {
        FormulaList::push(results[i], members);
      }
      return new JunctionFormula(c, members);
    }
    case IMP:
    case IFF:
    case XOR:
      return new BinaryFormula(c, results[0], results[1]);
    case NOT:
      return new NegatedFormula(results[0]);
    case FORALL:
    case EXISTS:
      return new QuantifiedFormula(c, f->vars(), nullptr, results[0]);
    case TRUE:
    case FALSE:
      return f;
    default:
      throw UserErrorException("Cannot evaluate ", f->toString(), ", not supported");
    }
  }
};

// The substitution applied to a formula: each literal through SubstHelper,
// the connectives rebuilt around them with an explicit stack, since
// quantifier bodies may nest deeper than the native stack allows.
struct InstanceBuilder {
  Substitution& subst;

  void getChildren(Formula* f, Stack<Formula*>& children) { PartialEvaluator::children(f, children); }

  Formula* post(Formula* f, size_t count, Formula** results)
  {
    Connective c = f->connective();
    switch (c) {
    case LITERAL: {
      Literal* l = SubstHelper::apply(f->literal(), subst);
      return l == f->literal() ? f : new LiteralFormula(l);
    }
    case AND:
    case OR: {
      FormulaList* members = nullptr;
      // Walking the results backwards keeps the members in their order, unlike the loop in
      // PartialEvaluator.
      for (size_t i = count; i-- > 0;) {
        FormulaList::push(results[i], members);
      }
      return new JunctionFormula(c, members);
    }
    case IMP:
    case IFF:
    case XOR:
      return new BinaryFormula(c, results[0], results[1]);
    case NOT:
      return new NegatedFormula(results[0]);
    case FORALL:
    case EXISTS:
      return new QuantifiedFormula(c, f->vars(), f->sorts(), results[0]);
    default:
      // evaluation refuses what it cannot take
      return f;
    }
  }
};

} // namespace

Formula* FiniteModel::partialEvaluate(Formula* f)
{
  PartialEvaluator worker{*this};
  return Lib::SafeRecursion<Formula*, Formula*, PartialEvaluator>(worker).apply(f);
}

// Makes the constant for an element on first use and enters it in both maps: one lets the next
// instance reuse it, the other lets evaluateGroundTerm turn it back into its element. The constant
// has no entry in the tables.
Term* FiniteModel::elementConstant(unsigned e)
{
  Term* t;
  if (elementConstants.find(e, t)) {
    return t;
  }
  unsigned c = env.signature->addFreshFunction(0, "domainConstant");
  // later simplification may ask for the sort of the constant
  env.signature->getFunction(c)->setType(OperatorType::getConstantsType(Sorts::SRT_DEFAULT));
  t = Term::create(c, 0, nullptr);
  elementConstants.insert(e, t);
  constantElements.insert(t, e);
  return t;
}

// The substitution reaches every literal, even under an inner quantifier that binds var again, so
// the body needs distinct bound variables. Formulas get them from Rectify in evaluate(Unit*).
Formula* FiniteModel::instance(Formula* body, int var, unsigned e)
{
  Substitution subst;
  subst.bind(var, elementConstant(e));
  InstanceBuilder worker{subst};
  Formula* g = Lib::SafeRecursion<Formula*, Formula*, InstanceBuilder>(worker).apply(body);
  g = Shell::SimplifyFalseTrue::simplify(g);
  return Shell::Flattening::flatten(g);
}

bool FiniteModel::literalValue(Formula* f)
{
  Literal* l = f->literal();
  if (!l->ground()) {
    throw UserErrorException("Was not expecting free variables in ", f->toString());
  }
  return evaluateGroundLiteral(l);
}

// Peels off one variable at a time: for ! [X, Y] : F it gives X with the body ! [Y] : F, and for
// that body Y with F. On an empty variable list it returns false and leaves the outputs unset.
bool FiniteModel::quantifier(Formula* f, int& var, Formula*& body, unsigned& sort)
{
  VList* vars = f->vars();
  if (!vars) {
    return false;
  }
  var = vars->head();
  body = vars->tail() ? new QuantifiedFormula(f->connective(), vars->tail(), nullptr, f->qarg()) : f->qarg();
  sort = Sorts::SRT_DEFAULT;
  return true;
}

bool FiniteModel::evaluate(Formula* root, unsigned depth) { return evaluateFormula(*this, root, depth); }

bool FiniteModel::evaluate(Unit* u)
{
  Formula* f;
  if (u->isClause()) {
    f = Formula::fromClause(u->asClause());
  } else {
    FormulaUnit* fu = Shell::Rectify::rectify(static_cast<FormulaUnit*>(u), true);
    fu = Shell::SimplifyFalseTrue::simplify(fu);
    fu = Shell::Flattening::flatten(fu);
    f = fu->getFormula();
  }
  // Ground literals are settled once here and simplified away before evaluateFormula starts, so
  // they are not evaluated again for each instance of a quantifier around them.
  f = partialEvaluate(f);
  f = Shell::SimplifyFalseTrue::simplify(f);
  return evaluate(f, 0);
}

// ---------------------------------------------------------------- text

namespace {

vstring element(unsigned e) { return "fmb" + Int::toString(e); }

// The argument tuples of a block with the last argument varying fastest:
// `tuple` is advanced in place; false after the last one.
bool nextTuple(DArray<unsigned>& tuple, unsigned domainSize)
{
  // Counts like an odometer: over 2 elements (1,1) is followed by (1,2), (2,1) and (2,2), then the
  // result is false with every entry back at 1. This order matters for the text only; in the
  // tables the first argument varies fastest.
  for (size_t i = tuple.size(); i-- > 0;) {
    if (tuple[i] < domainSize) {
      tuple[i]++;
      return true;
    }
    tuple[i] = 1;
  }
  return false;
}

vstring application(const vstring& name, const DArray<unsigned>& tuple)
{
  vstring s = name + "(";
  for (size_t i = 0; i < tuple.size(); i++) {
    s += (i ? "," : "") + element(tuple[i]);
  }
  return s + ")";
}

} // namespace

vstring FiniteModel::toString() const
{
  Signature& sig = *env.signature;
  vstring out = "fof(finite_domain,axiom,\n      ! [X] : (\n         ";
  for (unsigned e = 1; e <= domainSize; e++) {
    out += "X = " + element(e);
    if (e < domainSize) {
      out += e % 5 == 0 ? " |\n         " : " | ";
    }
  }
  out += "\n      ) ).\n";
  if (domainSize > 1) {
    out += "fof(distinct_domain,axiom,\n         ";
    unsigned written = 0;
    // Each unordered pair is written once: 3 elements give 3 inequalities, for 1 and 2, 1 and 3,
    // and 2 and 3.
    for (unsigned i = 1; i <= domainSize; i++) {
      for (unsigned j = i + 1; j <= domainSize; j++) {
        if (written) {
          out += written % 5 == 0 ? " &\n         " : " & ";
        }
        out += element(i) + " != " + element(j);
        written++;
      }
    }
    out += "\n).\n";
  }

  // The bound is the number of functions at construction, so constants made by elementConstant are
  // not printed; functionValue would refuse them.
  for (unsigned f = 0; f < functionOffsets.size(); f++) {
    const Signature::Symbol* sym = sig.getFunction(f);
    if (sym->introduced()) {
      continue;
    }
    const vstring& name = sym->name();
    DArray<unsigned> tuple(sym->arity());
    if (sym->arity() == 0) {
      unsigned v = functionValue(f, tuple);
      out += v ? "fof(" + name + "_definition,axiom," + name + " = " + element(v) + ").\n"
               : "% " + name + " undefined in model\n";
      continue;
    }
    // Over an empty domain there is no tuple to print, and tupleIndex would refuse the starting
    // tuple of ones.
    if (domainSize == 0) {
      continue;
    }
    for (unsigned& a : tuple) {
      a = 1;
    }
    vstring entries;
    bool any = false;
    do {
      unsigned v = functionValue(f, tuple);
      if (!v) {
        entries += "%         " + application(name, tuple) + " undefined in model\n";
        // continue jumps to the loop condition, so the tuple still advances. As any is left alone,
        // the first defined entry gets no leading & however many undefined ones precede it.
        continue;
      }
      entries += (any ? "         & " : "           ") + application(name, tuple) + " = " + element(v) + "\n";
      any = true;
    } while (nextTuple(tuple, domainSize));
    // a block with no defined entry has no formula to write
    out += any ? "fof(function_" + name + ",axiom,\n" + entries + ").\n" : entries;
  }

  // Starts at 1 to leave out equality, for which predicateIndex throws.
  for (unsigned p = 1; p < predicateOffsets.size(); p++) {
    const Signature::Symbol* sym = sig.getPredicate(p);
    if (sym->introduced()) {
      continue;
    }
    const vstring& name = sym->name();
    DArray<unsigned> tuple(sym->arity());
    if (sym->arity() == 0) {
      unsigned v = predicateValue(p, tuple);
      out += v ? "fof(" + name + "_definition,axiom," + (v == 2 ? "" : "~") + name + ").\n"
               : "% " + name + " undefined\n";
      continue;
    }
    if (domainSize == 0) {
      continue;
    }
    for (unsigned& a : tuple) {
      a = 1;
    }
    vstring entries;
    bool any = false;
    do {
      unsigned v = predicateValue(p, tuple);
      if (!v) {
        entries += "%         " + application(name, tuple) + " undefined in model\n";
        continue;
      }
      entries += (any ? "         & " : "           ") + vstring(v == 2 ? "" : "~") + application(name, tuple) + "\n";
      any = true;
    } while (nextTuple(tuple, domainSize));
    out += any ? "fof(predicate_" + name + ",axiom,\n" + entries + ").\n" : entries;
  }
  return out;
}

} // namespace FMB
