/*
 * Carries partial inferences as heap-allocated items through a list that is rewritten once per
 * literal position. The given clause becomes one item, and a given unit also starts an item for
 * each compatible partner in the non-unit index. Both ways meet in processAndGetClauses, which
 * takes over the item, runs processLiteral position by position and turns the survivors into
 * clauses. Positions before the current one are settled and those from it on still hold literals,
 * which the swapping of literals relies on. The indexes are fetched in attach, so that must come
 * before clauses are generated.
 */
#include "Inferences/URResolution.hpp"

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using Indexing::SLQueryResult;

// ---------------------------------------------------------------- items

URResolution::Item::Item(Clause* cl, bool mustResolveAll, URResolution& parent)
    : mustResolveAll(mustResolveAll), atMostOneNonGround(false), base(cl), color(cl->getColor()),
      premises(cl->length()), literals(cl->length()), activeLength(cl->length()), parent(parent)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    premises.push(nullptr);
    literals.push((*cl)[i]);
  }
  recomputeGroundness();
}

void URResolution::Item::recomputeGroundness()
{
  unsigned nonGround = 0;
  for (Literal* l : literals) {
    nonGround += l && !l->ground();
  }
  // With fewer than two non-ground literals, a binding made by resolving one of them cannot reach
  // another.
  atMostOneNonGround = nonGround < 2;
}

void URResolution::Item::bringBestLiteralTo(unsigned idx)
{
  // The last position leaves no choice. Further down only literals are swapped, which is enough
  // because the premises from idx on are still null.
  if (idx + 1 >= activeLength) {
    return;
  }
  unsigned best = idx;
  int bestGoodness = 0;
  for (unsigned i = idx; i < activeLength; i++) {
    Literal* l = literals[i];
    int goodness = static_cast<int>(l->weight()) - static_cast<int>(l->getDistinctVars());
    if (i == idx || goodness > bestGoodness) {
      best = i;
      bestGoodness = goodness;
    }
  }
  std::swap(literals[idx], literals[best]);
}

template <class Apply>
void URResolution::Item::resolve(unsigned idx, Clause* unit, Apply apply)
{
  literals[idx] = nullptr;
  premises[idx] = unit;
  color = static_cast<Color>(color | unit->getColor());
  // Either the resolved literal held all the variables, or it was ground and bound nothing in the
  // others, so the rest stays as it is. The flag remains true, since literals only disappear from
  // here on.
  if (atMostOneNonGround) {
    return;
  }
  for (Literal*& l : literals) {
    if (l) {
      l = apply(l);
    }
  }
  recomputeGroundness();
}

// ---------------------------------------------------------------- the engine

URResolution::URResolution() : _emptyClauseOnly(false), _unitIndex(nullptr), _nonUnitIndex(nullptr) {}

void URResolution::attach(EngineHost* salg)
{
  GeneratingInferenceEngine::attach(salg);
  Indexing::IndexManager* imgr = _salg->getIndexManager();
  _unitIndex = static_cast<Indexing::LiteralIndex*>(imgr->request(Indexing::GENERATING_UNIT_CLAUSE_INDEX));
  _nonUnitIndex = static_cast<Indexing::LiteralIndex*>(imgr->request(Indexing::GENERATING_NON_UNIT_CLAUSE_INDEX));
  _emptyClauseOnly = getOptions().unitResultingResolution() == Shell::Options::URResolution::EC_ONLY;
}

void URResolution::detach()
{
  Indexing::IndexManager* imgr = _salg->getIndexManager();
  _unitIndex = nullptr;
  imgr->release(Indexing::GENERATING_UNIT_CLAUSE_INDEX);
  _nonUnitIndex = nullptr;
  imgr->release(Indexing::GENERATING_NON_UNIT_CLAUSE_INDEX);
  GeneratingInferenceEngine::detach();
}

URResolution::Item* URResolution::newItem(Clause* cl)
{
  // A unit clause has to be resolved away, because leaving its only literal would just give the
  // clause back.
  return new Item(cl, _emptyClauseOnly || cl->length() <= 1, *this);
}

ClauseIterator URResolution::generateClauses(Clause* cl)
{
  if (cl->length() == 0) {
    return ClauseIterator::getEmpty();
  }
  Lib::TimeCounter tc(Lib::TC_UR_RESOLUTION);
  ClauseList* results = nullptr;
  processAndGetClauses(newItem(cl), 0, results);
  if (cl->length() == 1) {
    doBackwardInferences(cl, results);
  }
  return Lib::getPersistentIterator(ClauseList::DestructiveIterator(results));
}

void URResolution::doBackwardInferences(Clause* unit, ClauseList*& results)
{
  Color unitColor = unit->getColor();
  Indexing::LiteralIndex::ResultIterator partners = _nonUnitIndex->getUnifications((*unit)[0], true, true);
  while (partners.hasNext()) {
    SLQueryResult qr = partners.next();
    Clause* d = qr.clause;
    // Colours are joined as bits, and a pair whose union is COLOR_INVALID must not meet in one
    // inference.
    if ((d->getColor() | unitColor) == COLOR_INVALID) {
      continue;
    }
    Item* item = newItem(d);
    unsigned w = d->getLiteralPosition(qr.literal);
    // Position 0 is the one the unit resolves, so literal 0 moves into the slot of the matched
    // literal. With A, B, C and a match on C, the item holds null, B, A after resolve, before
    // instantiation.
    item->literals[w] = item->literals[0];
    Indexing::ResultSubstitution& subst = *qr.substitution;
    // The unit was the query here, so the literals of d are the result side; in processLiteral the
    // item is the query side.
    item->resolve(0, unit, [&subst](Literal* l) { return subst.applyToResult(l); });
    processAndGetClauses(item, 1, results);
  }
}

void URResolution::processAndGetClauses(Item* item, unsigned startIdx, ClauseList*& results)
{
  // processLiteral replaces the item itself
  unsigned length = item->activeLength;
  ItemList* items = new ItemList(item, nullptr);
  for (unsigned idx = startIdx; idx < length; idx++) {
    processLiteral(items, idx);
    // An empty list means that each item had to resolve this position and found no unit for it.
    if (!items) {
      return;
    }
  }
  while (items) {
    Item* it = ItemList::pop(items);
    ClauseList::push(conclusion(it), results);
    Lib::env.statistics->unitResultingResolution++;
    delete it;
  }
}

Clause* URResolution::conclusion(Item* item)
{
  Lib::List<Unit*>* premises = new Lib::List<Unit*>(item->base, nullptr);
  Literal* remaining = nullptr;
  // At most one position still holds a literal, because leaving one sets mustResolveAll for the
  // rest of the item's life.
  for (unsigned i = 0; i < item->activeLength; i++) {
    if (item->literals[i]) {
      remaining = item->literals[i];
    } else {
      Lib::List<Unit*>::push(item->premises[i], premises);
    }
  }
  // process-wide and reused: conclusions are built one at a time
  static Lib::Stack<Literal*> lits;
  lits.reset();
  if (remaining) {
    lits.push(Renaming::normalize(remaining));
  }
  return Clause::fromStack(lits, Inference(GeneratingInferenceMany(InferenceRule::UNIT_RESULTING_RESOLUTION, premises)));
}

void URResolution::processLiteral(ItemList*& items, unsigned idx)
{
  ItemList* out = nullptr;
  // Appending through the tail keeps the order: for each item the copy that leaves the literal
  // comes before the resolved ones.
  ItemList** tail = &out;
  auto append = [&tail](Item* it) {
    *tail = new ItemList(it, nullptr);
    tail = (*tail)->tailRef();
  };

  while (items) {
    Item* item = ItemList::pop(items);
    item->bringBestLiteralTo(idx);

    // Take ground p | q with one matching unit for each literal. Position 0 gives a copy that
    // leaves p and one that resolves it; position 1 resolves q in the first, and both leaves and
    // resolves q in the second. The conclusions are p, q and the empty clause.
    if (!item->mustResolveAll) {
      Item* leave = new Item(*item);
      leave->mustResolveAll = true;
      append(leave);
    }

    Indexing::LiteralIndex::ResultIterator units = _unitIndex->getUnifications(item->literals[idx], true, true);
    while (units.hasNext()) {
      SLQueryResult qr = units.next();
      if ((item->color | qr.clause->getColor()) == COLOR_INVALID) {
        continue;
      }
      Item* copy = new Item(*item);
      Indexing::ResultSubstitution& subst = *qr.substitution;
      copy->resolve(idx, qr.clause, [&subst](Literal* l) { return subst.applyToQuery(l); });
      append(copy);
      if (item->atMostOneNonGround) {
        // the remaining literals are ground: every further unit gives the same ones
        break;
      }
    }
    // The copies replace the item. If it had to resolve this literal and no unit fitted, there are
    // none and the inference ends here.
    delete item;
  }
  items = out;
}

} // namespace Inferences
