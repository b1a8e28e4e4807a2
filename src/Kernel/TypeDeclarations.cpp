#include "Kernel/TypeDeclarations.hpp"

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Options/Options.hpp"

using Lib::env;
using Shell::Options;

namespace Kernel {

void TypeDeclarations::outputSortDeclarations(std::ostream& out)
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
        info->isOfStructuredSort(Sorts::StructuredSort::TUPLE)) {
      continue;
    }
    out << "tff(type_def_" << s << ", type, " << sorts.sortName(s) << ": $tType).\n";
  }
}

void TypeDeclarations::outputSymbolDeclarations(std::ostream& out)
{
  const Options& opts = *env.options;
  Signature& sig = *env.signature;
  bool hideFoolConstants = !opts.showEverything() && !opts.showFool() && sig.foolConstantsDefined();
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (hideFoolConstants && (f == sig.foolTrue() || f == sig.foolFalse())) {
      continue;
    }
    outputSymbolTypeDeclarationIfNeeded(out, true, f);
  }
  for (unsigned p = 0; p < sig.predicates(); p++) {
    outputSymbolTypeDeclarationIfNeeded(out, false, p);
  }
}

void TypeDeclarations::outputSymbolTypeDeclarationIfNeeded(std::ostream& out, bool function, unsigned number)
{
  Signature& sig = *env.signature;
  Signature::Symbol* sym = function ? sig.getFunction(number) : sig.getPredicate(number);
  unsigned projection;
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
    out << "(";
    for (unsigned i = 0; i < arity; i++) {
      out << (i ? " * " : "") << env.sorts->sortName(type->arg(i));
    }
    out << ") > ";
  }
}

} // namespace Kernel
