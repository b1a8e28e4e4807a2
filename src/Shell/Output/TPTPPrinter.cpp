/*
 * Turns formulas, clauses and units into TPTP text. The static conversions return strings, walking
 * a formula with an explicit stack and wrapping a unit as cnf, tff or fof; a separate check notes
 * what a clause would lose if it were read back without types. The printer object writes tff units
 * to a stream instead: it builds the body, opens the output, makes sure the declarations are out,
 * writes the unit and closes the output. _headersPrinted keeps the sort and symbol declarations to
 * one time per object.
 */
#include "Shell/Output/TPTPPrinter.hpp"

#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/QuotedNumerals.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Kernel/TypeDeclarations.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/Stack.hpp"

#include "Parsing/TPTP.hpp"

using namespace Lib;
using namespace Kernel;

namespace Shell {

namespace {

// The name the unit had in the input, when the reader recorded one, quoted
// as a TPTP name where it needs to be.
bool findInputName(const Unit* unit, vstring& name)
{
  if (!Parse::TPTP::findAxiomName(unit, name)) {
    return false;
  }
  name = InferenceStore::TPTPProofPrinter::quoteAxiomName(name);
  return true;
}

// Connective texts by connective; index 13 writes nothing.
const vstring& connectiveText(unsigned connective)
{
  // Indexed by the value of the Connective enum, so the entries must stay in the enum's order.
  static const vstring names[14] = {"",   " & ", " | ",   " => ",    " <=> ",  " <~> ", "~",
                                    "!",  "?",   "$term", "$false", "$true", "",      ""};
  return names[connective];
}

// Role for the text that toString builds. A conjecture held as a clause is already the negated
// goal and is labelled so, while a formula is turned back by conjectureBody and keeps the role
// conjecture.
const char* roleInUnitText(const Unit* unit)
{
  switch (unit->inputType()) {
  case UnitInputType::AXIOM: return "axiom";
  case UnitInputType::HYPOTHESIS: return "hypothesis";
  case UnitInputType::CONJECTURE: return unit->isClause() ? "negated_conjecture" : "conjecture";
  case UnitInputType::NEGATED_CONJECTURE: return "negated_conjecture";
  case UnitInputType::CLAIM: return "axiom";
  case UnitInputType::EXTENSIONALITY: return "extensionality";
  case UnitInputType::MODEL_DEFINITION: return "axiom";
  }
  return "axiom";
}

// Role for what the printer object writes. Unlike roleInUnitText it keeps claim, and a conjecture
// keeps its role whether or not the unit is a clause.
const char* roleInTffWrapper(const Unit* unit)
{
  switch (unit->inputType()) {
  case UnitInputType::AXIOM: return "axiom";
  case UnitInputType::HYPOTHESIS: return "hypothesis";
  case UnitInputType::CONJECTURE: return "conjecture";
  case UnitInputType::NEGATED_CONJECTURE: return "negated_conjecture";
  case UnitInputType::CLAIM: return "claim";
  case UnitInputType::EXTENSIONALITY: return "extensionality";
  // no caller hands a model definition to the printer object
  case UnitInputType::MODEL_DEFINITION: return "axiom";
  }
  return "axiom";
}

// The disjunction gets no parentheses of its own, so a caller that puts a quantifier in front must
// add them. An empty clause is an empty disjunction, hence $false.
vstring literalsText(const Clause* clause)
{
  if (clause->isEmpty()) {
    return "$false";
  }
  vstring res;
  for (unsigned i = 0; i < clause->length(); i++) {
    if (i) {
      res += " | ";
    }
    res += (*clause)[i]->toString();
  }
  return res;
}

// A numeral of the default sort comes only from fof or cnf text: a formula
// holding one is written as fof, as it was read. (Bare, such a numeral
// reads back as one only there, in tff it is a number; printed problems
// quote it, see QuotedNumerals.)
bool holdsDefaultSortNumeral(Formula* formula)
{
  Stack<TermList> todo;
  for (SubformulaIterator sub(formula); sub.hasNext();) {
    Formula* f = sub.next();
    if (f->connective() != LITERAL) {
      continue;
    }
    for (unsigned i = 0; i < f->literal()->arity(); i++) {
      todo.push(*f->literal()->nthArgument(i));
    }
    while (todo.isNonEmpty()) {
      TermList t = todo.pop();
      // special terms (if-then-else, let, formulas) come from typed input
      if (t.isVar() || t.term()->isSpecial()) {
        continue;
      }
      if (QuotedNumerals::quotes(t.term()->functor())) {
        return true;
      }
      for (unsigned i = 0; i < t.term()->arity(); i++) {
        todo.push(*t.term()->nthArgument(i));
      }
    }
  }
  return false;
}

// The negated conjecture as stored, turned back into the conjecture.
vstring conjectureBody(Formula* stored, bool spellDefaultSort)
{
  // The closure has to come before the negation: for a stored p(X0) the conjecture is the negation
  // of ![X0] : p(X0), which is not the same as negating p(X0) and closing it afterwards.
  Formula* closure = Formula::quantify(stored);
  vstring body;
  // A negation already on top is taken off instead of being doubled: a stored ~(a & b) prints as
  // the conjunction alone, and a negative literal as its positive complement.
  if (closure->connective() == NOT) {
    body = TPTPPrinter::toString(closure->uarg(), spellDefaultSort);
  } else if (closure->connective() == LITERAL && closure->literal()->isNegative()) {
    body = Literal::complementaryLiteral(closure->literal())->toString();
  } else {
    NegatedFormula negation(closure);
    body = TPTPPrinter::toString(&negation, spellDefaultSort);
  }
  // A closure that differs from the stored formula was made by quantify above and is freed here;
  // when it is the stored formula itself, it belongs to the unit and must stay.
  if (closure != stored) {
    VList::destroy(closure->vars());
    closure->destroy();
  }
  return body;
}

} // namespace

// ---------------------------------------------------------------- conversions

vstring TPTPPrinter::toString(const Formula* formula) { return toString(formula, false); }

// Each stack item is a connective to write, followed by a formula or, for null, a closing
// parenthesis. What is pushed last is written first, so the parts of a formula are pushed back to
// front. With spellDefaultSort, quantified variables show their sort even when it is the default
// one.
vstring TPTPPrinter::toString(const Formula* formula, bool spellDefaultSort)
{
  // (connective whose text comes first, formula or null for ")")
  typedef std::pair<unsigned, const Formula*> Item;
  Stack<Item> work(8);
  work.push(Item(NO_CONNECTIVE, formula));
  vstring res;
  while (work.isNonEmpty()) {
    Item item = work.pop();
    res += connectiveText(item.first);
    const Formula* f = item.second;
    if (!f) {
      res += ")";
      continue;
    }
    switch (f->connective()) {
    case LITERAL: {
      Literal* lit = f->literal();
      // An equality is written infix, so its own parentheses keep it a single operand under ~ or
      // another connective.
      res += lit->isEquality() ? "(" + lit->toString() + ")" : lit->toString();
      break;
    }
    case AND:
    case OR: {
      res += "(";
      work.push(Item(NO_CONNECTIVE, nullptr));
      // pushed in list order, so written in reverse
      for (FormulaList* members = f->args(); members; members = members->tail()) {
        // For the list a, b, c the items are (&, a), (&, b), (none, c), popped from the end: the
        // text is (c & b & a). The last member carries no connective because it is written first.
        work.push(Item(members->tail() ? f->connective() : NO_CONNECTIVE, members->head()));
      }
      break;
    }
    case IMP:
    case IFF:
    case XOR:
      res += "(";
      work.push(Item(NO_CONNECTIVE, nullptr));
      // The right operand lies below the left one and brings the connective with it, which gives
      // (left => right).
      work.push(Item(f->connective(), f->right()));
      work.push(Item(NO_CONNECTIVE, f->left()));
      break;
    case NOT:
      res += "(";
      work.push(Item(NO_CONNECTIVE, nullptr));
      work.push(Item(NOT, f->uarg()));
      break;
    case FORALL:
    case EXISTS: {
      vstring prefix = "(";
      prefix += connectiveText(f->connective());
      prefix += "[";
      // The sort list is stepped along with the variable list; where it is missing or has run out,
      // the sort is looked up from the formula instead.
      SList* sorts = f->sorts();
      // looked up in one walk, at the first variable without a sort
      SortHelper::VarSortMap found;
      bool looked = false;
      bool first = true;
      for (VList* vars = f->vars(); vars; vars = vars->tail()) {
        int var = vars->head();
        if (!first) {
          prefix += ", ";
        }
        first = false;
        prefix += "X" + Int::toString(var);
        unsigned sort = Sorts::SRT_DEFAULT;
        bool known = false;
        if (sorts) {
          sort = sorts->head();
          sorts = sorts->tail();
          known = true;
        } else {
          if (!looked) {
            SortHelper::tryGetVariableSorts(f->vars(), const_cast<Formula*>(f), found);
            looked = true;
          }
          known = found.find(static_cast<unsigned>(var), sort);
        }
        if (spellDefaultSort || (known && sort != Sorts::SRT_DEFAULT)) {
          prefix += " : " + env.sorts->sortName(sort);
        }
      }
      prefix += "] : (";
      res += prefix;
      // Two closings, for the parenthesis after the colon and the one before the quantifier, as in
      // (![X0] : (p(X0))).
      work.push(Item(NO_CONNECTIVE, nullptr));
      work.push(Item(NO_CONNECTIVE, nullptr));
      work.push(Item(NO_CONNECTIVE, f->qarg()));
      break;
    }
    case BOOL_TERM:
      res += f->getBooleanTerm().toString();
      break;
    case TRUE:
      res += "$true";
      break;
    case FALSE:
      res += "$false";
      break;
    case NAME:
    case NO_CONNECTIVE:
      break;
    }
  }
  return res;
}

vstring TPTPPrinter::toString(const Unit* unit) { return toString(unit, false); }

// A clause becomes cnf, where variables are implicitly universal and free stays null, or with
// typedClause a tff formula that quantifies them with their sorts. A formula becomes tff or fof
// and has its free variables closed in front.
vstring TPTPPrinter::toString(const Unit* unit, bool typedClause)
{
  vstring name;
  if (!findInputName(unit, name)) {
    name = "u" + Int::toString(unit->number());
  }
  vstring body;
  const char* kind = "cnf";
  // the variables the body leaves free, closed in front of it with their sorts
  VList* free = nullptr;
  Lib::Recycled<SortHelper::VarSortMap> held;
  if (unit->isClause()) {
    body = literalsText(unit->asClause());
    if (typedClause) {
      kind = "tff";
      SortHelper::collectVariableSorts(const_cast<Unit*>(unit), *held);
      // Counts down with an offset of one, so the unsigned counter stops at 0 without wrapping.
      // Pushing at the front leaves the list ascending: with maxVar 2 and sorts held for 0 and 2,
      // it pushes 2, then 0, and the prefix names X0 before X2.
      for (unsigned var = unit->asClause()->maxVar() + 1; var > 0; var--) {
        if (held->find(var - 1)) {
          VList::push(static_cast<int>(var - 1), free);
        }
      }
    }
  } else {
    Formula* f = const_cast<Unit*>(unit)->asFormulaUnit()->formula();
    kind = holdsDefaultSortNumeral(f) ? "fof" : "tff";
    // conjectureBody closes the formula itself before negating it, so a conjecture must not get a
    // second quantifier below.
    bool conjecture = unit->inputType() == UnitInputType::CONJECTURE;
    body = conjecture ? conjectureBody(f, typedClause) : toString(f, typedClause);
    // an SMT-LIB definition's parameters are free: closed here, the
    // formula reads back with its variables' sorts
    free = conjecture ? nullptr : f->freeVariables();
    if (free) {
      SortHelper::collectVariableSorts(f, *held);
    }
  }
  if (free) {
    vstring vars;
    for (VList* v = free; v; v = v->tail()) {
      unsigned var = static_cast<unsigned>(v->head());
      vars += (vars.empty() ? "X" : ",X") + Int::toString(var);
      unsigned sort;
      if (!held->find(var, sort)) {
        sort = Sorts::SRT_DEFAULT;
      }
      if (typedClause || sort != Sorts::SRT_DEFAULT) {
        vars += " : " + env.sorts->sortName(sort);
      }
    }
    VList::destroy(free);
    body = "![" + vars + "]: (" + body + ")";
  }
  return vstring(kind) + "(" + name + "," + roleInUnitText(unit) + ",\n    " + body +
         ").\n";
}

// ---------------------------------------------------------------- untyped reading

void TPTPPrinter::noteUntypedReading(const Clause* clause, UntypedReading& reading)
{
  // The flags are raised but never cleared here, so one reading can gather the findings of many
  // clauses.
  Signature& sig = *env.signature;
  Stack<Term*> todo;
  for (unsigned i = 0; i < clause->length(); i++) {
    Literal* lit = (*clause)[i];
    // equality means in cnf what it means here
    if (!lit->isEquality() && sig.getPredicate(lit->functor())->interpreted()) {
      reading.meaningLost = true;
    }
    // One variable side is enough: X0 = a counts as well as X0 = X1, but a negated equality does
    // not.
    if (lit->isEquality() && lit->isPositive() && (lit->nthArgument(0)->isVar() || lit->nthArgument(1)->isVar())) {
      reading.equatedVariables = true;
    }
    // The literal goes on the stack as a term, so the loop below checks the sorts of its own
    // arguments too.
    todo.push(lit);
  }
  while (todo.isNonEmpty()) {
    Term* t = todo.pop();
    for (unsigned i = 0; i < t->arity(); i++) {
      TermList arg = *t->nthArgument(i);
      unsigned sort = SortHelper::getArgSort(t, i);
      reading.sortedVariables |= arg.isVar() && sort != Sorts::SRT_DEFAULT;
      // $true and $false are two constants of $i there, which the FOOL
      // axioms, left out of some texts, do not tie to truth
      reading.meaningLost |= sort == Sorts::SRT_BOOL;
      if (arg.isTerm() && !arg.term()->isSpecial()) {
        Signature::Symbol* sym = sig.getFunction(arg.term()->functor());
        // a numeral of a number sort reads back as a constant of $i
        if (sym->interpreted() || (sym->overflownConstant() && sym->fnType()->result() != Sorts::SRT_DEFAULT)) {
          reading.meaningLost = true;
          reading.undeclaredValues |= sort != Sorts::SRT_DEFAULT;
        }
        todo.push(arg.term());
      }
    }
  }
}

// ---------------------------------------------------------------- the object

TPTPPrinter::TPTPPrinter(std::ostream* tgtStream) : _tgtStream(tgtStream), _headersPrinted(false) {}

// Without a stream of its own the object writes to env.out(), and then beginOutput and endOutput
// bracket the writing; for a caller's stream those two do nothing.
std::ostream& TPTPPrinter::tgt() { return _tgtStream ? *_tgtStream : env.out(); }

void TPTPPrinter::beginOutput()
{
  if (!_tgtStream) {
    env.beginOutput();
  }
}

void TPTPPrinter::endOutput()
{
  if (!_tgtStream) {
    env.endOutput();
  }
}

void TPTPPrinter::print(Unit* unit)
{
  // Building the body writes nothing, so it can precede beginOutput; the declarations go through
  // tgt() and have to stay inside the bracket, ahead of the unit that uses them.
  vstring body = getBodyStr(unit, true);
  beginOutput();
  ensureHeadersPrinted(unit);
  printTffWrapper(unit, body);
  endOutput();
}

void TPTPPrinter::printAsClaim(vstring name, Unit* unit) { printWithRole(name, "claim", unit, true); }

void TPTPPrinter::printWithRole(vstring name, vstring role, Unit* unit, bool includeSplitLevels)
{
  vstring body = getBodyStr(unit, includeSplitLevels);
  beginOutput();
  ensureHeadersPrinted(unit);
  tgt() << "tff(" << name << ", " << role << ", " << body << ")." << std::endl;
  endOutput();
}

// Writes straight to tgt(), so the caller must have called beginOutput. Unit 12 without an input
// name is called u_12 here, but u12 in toString.
void TPTPPrinter::printTffWrapper(Unit* unit, vstring bodyStr)
{
  vstring name;
  if (!findInputName(unit, name)) {
    name = "u_" + Int::toString(unit->number());
  }
  tgt() << "tff(" << name << ", " << roleInTffWrapper(unit) << ", \n    " << bodyStr << " )." << std::endl;
}

vstring TPTPPrinter::getBodyStr(Unit* unit, bool includeSplitLevels)
{
  // from the pool, so that printing a clause builds no map
  Lib::Recycled<SortHelper::VarSortMap> held;
  SortHelper::VarSortMap& sorts = *held;
  if (!unit->isClause()) {
    Formula* f = unit->asFormulaUnit()->formula();
    SortHelper::collectVariableSorts(f, sorts);
    return f->toString();
  }
  Clause* clause = unit->asClause();
  for (unsigned i = 0; i < clause->length(); i++) {
    SortHelper::collectVariableSorts((*clause)[i], sorts);
  }
  vstring res;
  // A clause without variables gets no quantifier, as TPTP has no empty variable list.
  if (sorts.size() == 0) {
    res = literalsText(clause);
  } else {
    res = "![";
    bool first = true;
    SortHelper::VarSortMap::Iterator it(sorts);
    while (it.hasNext()) {
      unsigned var, sort;
      it.next(var, sort);
      if (!first) {
        res += ",";
      }
      first = false;
      res += "X" + Int::toString(var);
      if (sort != Sorts::SRT_DEFAULT) {
        res += " : " + env.sorts->sortName(sort);
      }
    }
    res += "]: (" + literalsText(clause) + ")";
  }
  // Split levels are added as further disjuncts outside the quantifier: p(X0) with splits 3 and 5
  // gives ![X0]: (p(X0)) | $splitLevel3 | $splitLevel5.
  if (includeSplitLevels && !clause->noSplits()) {
    const SharedSet<unsigned>* splits = clause->splits();
    for (size_t i = 0; i < splits->size(); i++) {
      res += " | $splitLevel" + Int::toString((*splits)[i]);
    }
  }
  return res;
}

// ---------------------------------------------------------------- declarations

void TPTPPrinter::ensureNecesarySorts()
{
  if (_headersPrinted) {
    return;
  }
  Signature& sig = *env.signature;
  DHSet<unsigned> used;
  // Sorts are gathered from the whole signature, not from the unit being printed, and a user sort
  // that no symbol mentions is left undeclared. Predicates contribute argument sorts only, since
  // their result is $o.
  for (unsigned f = 0; f < sig.functions(); f++) {
    OperatorType* type = sig.getFunction(f)->fnType();
    for (unsigned i = 0; i < type->arity(); i++) {
      used.insert(type->arg(i));
    }
    used.insert(type->result());
  }
  for (unsigned p = 0; p < sig.predicates(); p++) {
    OperatorType* type = sig.getPredicate(p)->predType();
    for (unsigned i = 0; i < type->arity(); i++) {
      used.insert(type->arg(i));
    }
  }
  Sorts& sorts = *env.sorts;
  if (sorts.count() <= Sorts::FIRST_USER_SORT) {
    return;
  }
  for (unsigned k = Sorts::FIRST_USER_SORT; k < sorts.count(); k++) {
    if (used.find(k)) {
      tgt() << "tff(sort_def_" << k << ",type, " << sorts.sortName(k) << ": $tType"
            << " )." << std::endl;
    }
  }
}

// Writes nothing for a symbol whose type was guessed, for numerals, or for interpreted symbols
// other than the three integer ones named below, which are declared like a user's symbol.
void TPTPPrinter::outputSymbolTypeDefinitions(unsigned symNumber, bool function)
{
  Signature& sig = *env.signature;
  Signature::Symbol* sym = function ? sig.getFunction(symNumber) : sig.getPredicate(symNumber);
  OperatorType* type = function ? sym->fnType() : sym->predType();
  if (Kernel::TypeDeclarations::typeGuessed(function, symNumber)) {
    return;
  }
  if (function && (theory->isInterpretedConstant(symNumber) || sym->overflownConstant())) {
    return;
  }
  if (sym->interpreted()) {
    // The cast relies on the interpreted() test just made.
    Theory::Interpretation interp = static_cast<Signature::InterpretedSymbol*>(sym)->interpretation();
    if (interp != Theory::INT_DIVIDES && interp != Theory::INT_SUCCESSOR && interp != Theory::INT_ABS) {
      return;
    }
  }
  std::ostream& out = tgt();
  out << "tff(" << (function ? "func" : "pred") << "_def_" << symNumber << ",type, " << sym->name() << ": ";
  Kernel::TypeDeclarations::outputArgumentSorts(out, type);
  out << (function ? env.sorts->sortName(type->result()) : vstring("$o")) << " )." << std::endl;
}

void TPTPPrinter::ensureHeadersPrinted(Unit*)
{
  if (_headersPrinted) {
    return;
  }
  // Sorts come first because the symbol types that follow name them.
  ensureNecesarySorts();
  Signature& sig = *env.signature;
  for (unsigned f = 0; f < sig.functions(); f++) {
    outputSymbolTypeDefinitions(f, true);
  }
  // Starts at 1, so predicate 0 gets no declaration, while the functions are taken from 0.
  for (unsigned p = 1; p < sig.predicates(); p++) {
    outputSymbolTypeDefinitions(p, false);
  }
  // Set last, because ensureNecesarySorts returns at once when the flag is up. The declarations
  // therefore cover the signature as it stands at the object's first print.
  _headersPrinted = true;
}

} // namespace Shell
