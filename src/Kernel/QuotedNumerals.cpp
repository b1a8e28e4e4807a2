#include "Kernel/QuotedNumerals.hpp"

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"

using namespace Lib;

namespace Kernel {

bool QuotedNumerals::quotes(unsigned function)
{
  Signature::Symbol* sym = env.signature->getFunction(function);
  return (sym->numericConstant() || sym->overflownConstant()) && !sym->interpreted() && sym->arity() == 0 &&
         sym->fnType()->result() == Sorts::SRT_DEFAULT;
}

bool QuotedNumerals::s_open = false;

QuotedNumerals::QuotedNumerals() : _outermost(!s_open)
{
  if (!_outermost) {
    return;
  }
  s_open = true;
  Signature& sig = *env.signature;
  // every printed name, of either kind: a reader may not tell a constant
  // from a proposition of the same name
  DHSet<vstring> taken;
  for (unsigned f = 0; f < sig.functions(); f++) {
    taken.insert(sig.getFunction(f)->name());
  }
  for (unsigned p = 0; p < sig.predicates(); p++) {
    taken.insert(sig.getPredicate(p)->name());
  }
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (!quotes(f)) {
      continue;
    }
    Signature::Symbol* sym = sig.getFunction(f);
    // a numeral's text holds no quote or backslash, so none needs escaping
    vstring name = "'" + sym->name() + "'";
    for (unsigned suffix = 1; taken.find(name); suffix++) {
      name = "'" + sym->name() + "_" + Int::toString(suffix) + "'";
    }
    taken.insert(name);
    _renamed.emplace_back(f, sym->name());
    sym->setPrintedName(name);
  }
}

QuotedNumerals::~QuotedNumerals()
{
  for (const std::pair<unsigned, vstring>& r : _renamed) {
    env.signature->getFunction(r.first)->setPrintedName(r.second);
  }
  if (_outermost) {
    s_open = false;
  }
}

} // namespace Kernel
