/*
 * Collects the sorts and symbols that chosen units use, and prints tff type declarations either
 * for the whole signature or cut down to such a collection. Collecting descends from a unit
 * through its literals to its terms, and each symbol met brings in the sorts of its type. Marks
 * are only ever added, so one collector can take several units in turn. The printers query it
 * while they print, so the units to be covered must be added beforehand. Marks are plain sort and
 * symbol numbers, so they hold only for the environment tables they were collected against.
 */
#include "Kernel/TypeDeclarations.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

using Lib::env;
using Shell::Options;

namespace Kernel {

namespace {

void mark(std::vector<bool>& used, unsigned number)
{
  // Grows the vector just far enough: marking 5 in an empty vector leaves six entries, the first
  // five false.
  if (used.size() <= number) {
    used.resize(number + 1, false);
  }
  used[number] = true;
}

} // namespace

// ---------------------------------------------------------------- uses

void TypeUses::add(Unit* unit)
{
  if (unit->isClause()) {
    Clause* clause = unit->asClause();
    for (unsigned i = 0; i < clause->length(); i++) {
      addLiteral((*clause)[i]);
    }
  } else {
    addFormula(unit->asFormulaUnit()->formula());
  }
  // The term walk skips variables, so their sorts are gathered here for the unit as a whole. A
  // clause has no quantifiers to name them, and a sort borne only by variables could otherwise be
  // missed.
  Lib::Recycled<SortHelper::VarSortMap> sorts;
  SortHelper::collectVariableSorts(unit, *sorts);
  for (SortHelper::VarSortMap::RangeIterator it(*sorts); it.hasNext();) {
    addSort(it.next());
  }
}

bool TypeUses::typed() const
{
  // Once everything counts as used, the marks may be incomplete, so the answer comes from the flag
  // kept for the whole run.
  if (_everything) {
    return env.statistics->hasTypes;
  }
  for (unsigned s = 0; s < _sorts.size(); s++) {
    if (_sorts[s] && s != Sorts::SRT_DEFAULT) {
      return true;
    }
  }
  return false;
}

bool TypeUses::usesSymbol(bool function, unsigned number) const
{
  const std::vector<bool>& used = function ? _functions : _predicates;
  return _everything || (number < used.size() && used[number]);
}

void TypeUses::addSort(unsigned sort)
{
  Sorts::SortInfo* info = env.sorts->getSortInfo(sort);
  // the parts of an array or tuple sort are not taken apart here
  if (info->isOfStructuredSort(Sorts::StructuredSort::ARRAY) ||
      info->isOfStructuredSort(Sorts::StructuredSort::TUPLE)) {
    // With this set, the sorts inside the array or tuple get declared too, although they are not
    // marked one by one.
    _everything = true;
  }
  mark(_sorts, sort);
}

void TypeUses::addSymbol(bool function, unsigned number)
{
  std::vector<bool>& used = function ? _functions : _predicates;
  // A marked symbol has already brought in its argument and result sorts, so a repeat costs one
  // lookup.
  if (number < used.size() && used[number]) {
    return;
  }
  mark(used, number);
  Signature::Symbol* sym = function ? env.signature->getFunction(number) : env.signature->getPredicate(number);
  OperatorType* type = function ? sym->fnType() : sym->predType();
  for (unsigned i = 0; i < type->arity(); i++) {
    addSort(type->arg(i));
  }
  if (function) {
    addSort(type->result());
  }
}

void TypeUses::addTerm(TermList t)
{
  // An explicit stack keeps deeply nested terms from using up the call stack. The order of visits
  // does not matter, as marks are only set.
  Lib::Stack<TermList> todo;
  todo.push(t);
  while (todo.isNonEmpty()) {
    TermList s = todo.pop();
    if (s.isVar()) {
      continue;
    }
    Term* term = s.term();
    // This test must precede addSymbol, which uses the functor as an index into the signature.
    if (term->isSpecial()) {
      _everything = true;
      continue;
    }
    addSymbol(true, term->functor());
    for (unsigned i = 0; i < term->arity(); i++) {
      todo.push(*term->nthArgument(i));
    }
  }
}

void TypeUses::addLiteral(Literal* lit)
{
  addSymbol(false, lit->functor());
  for (unsigned j = 0; j < lit->arity(); j++) {
    addTerm(*lit->nthArgument(j));
  }
}

void TypeUses::addFormula(Formula* formula)
{
  // The iterator also yields nested subformulas, so connectives such as conjunction need no case
  // of their own.
  for (SubformulaIterator sub(formula); sub.hasNext();) {
    Formula* f = sub.next();
    switch (f->connective()) {
    case LITERAL:
      addLiteral(f->literal());
      break;
    case FORALL:
    case EXISTS:
      // The list may be empty; add() collects the variables' sorts from the unit in any case.
      for (SList* sorts = f->sorts(); sorts; sorts = sorts->tail()) {
        addSort(sorts->head());
      }
      break;
    case BOOL_TERM:
      addTerm(f->getBooleanTerm());
      break;
    default:
      break;
    }
  }
}

// ---------------------------------------------------------------- printing

void TypeDeclarations::outputSortDeclarations(std::ostream& out, const TypeUses* only)
{
  const Options& opts = *env.options;
  Sorts& sorts = *env.sorts;
  for (unsigned s = 1; s < sorts.count(); s++) {
    if (s == Sorts::SRT_INTEGER || s == Sorts::SRT_RATIONAL || s == Sorts::SRT_REAL) {
      continue;
    }
    if (s == Sorts::SRT_BOOL && !opts.showEverything() && !opts.showFool()) {
      continue;
    }
    Sorts::SortInfo* info = sorts.getSortInfo(s);
    if (info->isOfStructuredSort(Sorts::StructuredSort::ARRAY) ||
        info->isOfStructuredSort(Sorts::StructuredSort::TUPLE) || (only && !only->usesSort(s))) {
      continue;
    }
    out << "tff(type_def_" << s << ", type, " << sorts.sortName(s) << ": $tType).\n";
  }
}

void TypeDeclarations::outputSymbolDeclarations(std::ostream& out, const TypeUses* only)
{
  const Options& opts = *env.options;
  Signature& sig = *env.signature;
  // The last condition guards the loop below: foolTrue() and foolFalse() are asked for only once
  // those constants are defined.
  bool hideFoolConstants = !opts.showEverything() && !opts.showFool() && sig.foolConstantsDefined();
  for (unsigned f = 0; f < sig.functions(); f++) {
    if ((hideFoolConstants && (f == sig.foolTrue() || f == sig.foolFalse())) ||
        (only && !only->usesSymbol(true, f))) {
      continue;
    }
    outputSymbolTypeDeclarationIfNeeded(out, true, f);
  }
  for (unsigned p = 0; p < sig.predicates(); p++) {
    if (!only || only->usesSymbol(false, p)) {
      outputSymbolTypeDeclarationIfNeeded(out, false, p);
    }
  }
}

void TypeDeclarations::outputSymbolTypeDeclarationIfNeeded(std::ostream& out, bool function, unsigned number)
{
  Signature& sig = *env.signature;
  Signature::Symbol* sym = function ? sig.getFunction(number) : sig.getPredicate(number);
  unsigned projection;
  // findProjection wants to know whether the number is a predicate's, hence the negation; the
  // index it reports is not needed here.
  if (sym->interpreted() || sym->overflownConstant() ||
      Theory::tuples()->findProjection(number, !function, projection)) {
    return;
  }
  OperatorType* type = function ? sym->fnType() : sym->predType();
  if (function && env.sorts->getSortInfo(type->result())->isOfStructuredSort(Sorts::StructuredSort::TUPLE)) {
    return;
  }
  if (typeGuessed(function, number)) {
    return;
  }
  // Function 7 named f, taking s1 and s2 to s3, prints as "tff(func_def_7, type, f: (s1 * s2) >
  // s3)." The func or pred prefix keeps a function and a predicate with the same number apart.
  out << "tff(" << (function ? "func" : "pred") << "_def_" << number << ", type, " << sym->name() << ": ";
  outputArgumentSorts(out, type);
  out << (function ? env.sorts->sortName(type->result()) : vstring("$o")) << ").\n";
}

bool TypeDeclarations::typeGuessed(bool function, unsigned number)
{
  Signature& sig = *env.signature;
  Signature::Symbol* sym = function ? sig.getFunction(number) : sig.getPredicate(number);
  OperatorType* type = function ? sym->fnType() : sym->predType();
  return type->isSingleSortType(Sorts::SRT_DEFAULT) && (function || !sym->usedAsTerm());
}

void TypeDeclarations::outputArgumentSorts(std::ostream& out, OperatorType* type)
{
  unsigned arity = type->arity();
  if (arity == 1) {
    out << env.sorts->sortName(type->arg(0)) << " > ";
  } else if (arity > 1) {
    // TPTP requires parentheses around a product of argument sorts, while a single sort stands
    // bare.
    out << "(";
    for (unsigned i = 0; i < arity; i++) {
      out << (i ? " * " : "") << env.sorts->sortName(type->arg(i));
    }
    out << ") > ";
  }
}

} // namespace Kernel
