/*
 * The loop's events fill two maps, one from a clause to its parent and one from a root to its
 * colour. onParenthood and the check of input clauses both record roots through
 * onSymbolElimination; onNonRedundantClause follows the parent links back to a root to learn which
 * colour to print. Parent events must come before the non-redundancy event, because a clause
 * without a record is passed over silently.
 */
#include "Saturation/SymElOutput.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Output/TPTPPrinter.hpp"

namespace Saturation {

using namespace Kernel;
using Lib::env;

namespace {

Color colorOf(Clause* cl)
{
  if (cl->color() == COLOR_INVALID) {
    cl->computeColor();
  }
  return cl->color();
}

bool coloured(Clause* cl) { return colorOf(cl) != COLOR_TRANSPARENT; }

} // namespace

SymElOutput::SymElOutput()
    : _symElNextClauseNumber(0), _algorithm(nullptr), _printer(new Shell::TPTPPrinter(nullptr))
{
}

SymElOutput::~SymElOutput()
{
  onAllProcessed();
  delete _printer;
}

void SymElOutput::hold(Clause* cl)
{
  cl->incRefCnt();
  _held.push(cl);
}

void SymElOutput::onAllProcessed()
{
  // The maps go first: releasing a clause may free it, and its address must not stay behind as a
  // key. The name counter is kept, so the next drain continues the numbering.
  _symElParents.reset();
  _symElColors.reset();
  while (_held.isNonEmpty()) {
    _held.pop()->decRefCnt();
  }
}

void SymElOutput::onParenthood(Clause* child, Clause* parent)
{
  if (coloured(parent)) {
    if (!coloured(child)) {
      onSymbolElimination(colorOf(parent), child, false);
    }
    return;
  }
  if (!_symElParents.find(parent)) {
    return;
  }
  // The insert fails for a child that already has an entry, so its first link stays and it is held
  // once. A parent is recorded before its child, so the links form no cycle.
  if (_symElParents.insert(child, parent)) {
    hold(child);
  }
}

void SymElOutput::onSymbolElimination(Color eliminated, Clause* cl, bool nonRedundant)
{
  if (cl->skip() || !cl->noSplits()) {
    return;
  }
  // The first colour recorded for a clause wins; a later coloured premise changes nothing.
  if (!_symElColors.insert(cl, eliminated)) {
    return;
  }
  if (nonRedundant) {
    outputSymbolElimination(eliminated, cl);
    return;
  }
  if (_symElParents.insert(cl, nullptr)) {
    hold(cl);
  }
}

void SymElOutput::onNonRedundantClause(Clause* cl)
{
  if (coloured(cl) || cl->skip()) {
    return;
  }
  Clause* current = cl;
  for (;;) {
    Clause* parent;
    if (!_symElParents.find(current, parent)) {
      return;
    }
    if (!parent) {
      break;
    }
    current = parent;
  }
  // current is a root here, and its colour was stored before its null parent.
  outputSymbolElimination(_symElColors.get(current), cl);
}

void SymElOutput::outputSymbolElimination(Color eliminated, Clause* cl)
{
  env.beginOutput();
  env.out() << "%" << (eliminated == COLOR_LEFT ? "Left" : "Right") << " symbol elimination" << std::endl;
  vstring name = "inv" + Lib::Int::toString(_symElNextClauseNumber);
  // With a propositional inv0 in the signature, the first claim is named inv1.
  while (env.signature->predicateExists(name, 0)) {
    _symElNextClauseNumber++;
    name = "inv" + Lib::Int::toString(_symElNextClauseNumber);
  }
  _printer->printAsClaim(name, cl);
  _symElNextClauseNumber++;
  env.endOutput();
}

void SymElOutput::checkForPreprocessorSymbolElimination(Clause* cl)
{
  // process-wide caches of the derivation search, shared by every output
  // object; the search is never re-entered
  static Lib::DHMap<Unit*, Color> inputFormulaColors;
  static Lib::Stack<Unit*> units;

  if (!env.colorUsed || coloured(cl) || cl->skip()) {
    return;
  }
  units.reset();
  // Walks back depth first to units without premises; the first coloured one found decides the
  // colour.
  units.push(cl);
  while (units.isNonEmpty()) {
    Unit* u = units.pop();
    const Inference& inf = u->inference();
    Inference::Iterator it = inf.iterator();
    if (inf.hasNext(it)) {
      while (inf.hasNext(it)) {
        units.push(inf.next(it));
      }
      continue;
    }
    Color c;
    if (u->isClause()) {
      c = colorOf(u->asClause());
    } else if (!inputFormulaColors.find(u, c)) {
      c = u->asFormulaUnit()->getColor();
      inputFormulaColors.insert(u, c);
    }
    if (c != COLOR_TRANSPARENT) {
      onSymbolElimination(c, cl, false);
      return;
    }
  }
}

} // namespace Saturation
