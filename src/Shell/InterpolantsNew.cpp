/*
 * Turns a refutation into one interpolant in three passes: each unit of the proof gets a side, the
 * units where a premise and its conclusion lie on different sides are collected, and their
 * formulas are joined into nested implications. The side map and the border sets are handed from
 * pass to pass. Premises are read afresh from the inference store in each pass, so the pruning of
 * theory premises must be finished before getInterpolant, which does not start it.
 */
#include "Shell/InterpolantsNew.hpp"

#include <iostream>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"

namespace Shell {

using namespace Kernel;
using Lib::Stack;
using Lib::VirtualIterator;

namespace {

VirtualIterator<Unit*> parentsOf(Unit* u) { return InferenceStore::instance()->getParents(u); }

Formula* conjunction(FormulaList* members) { return JunctionFormula::generalJunction(AND, members); }

} // namespace

// ---------------------------------------------------------------- iterators

Unit* ProofIteratorPostOrder::next()
{
  // A unit can lie on the stack several times, pushed by different conclusions before its first
  // visit; the later copies are dropped here. The root lies at the bottom and is returned last, so
  // an empty stack means exactly that the walk is done.
  while (_todo.isNonEmpty()) {
    Unit* u = _todo.top();
    if (_visited.contains(u)) {
      _todo.pop();
      continue;
    }
    bool pushed = false;
    VirtualIterator<Unit*> ps = parentsOf(u);
    while (ps.hasNext()) {
      Unit* p = ps.next();
      if (!_visited.contains(p)) {
        _todo.push(p);
        pushed = true;
      }
    }
    if (pushed) {
      continue;
    }
    _visited.insert(u);
    _todo.pop();
    return u;
  }
  return nullptr;
}

bool ProofIteratorBFSPreOrder::hasNext()
{
  // A queue holding nothing but repeats would otherwise promise a unit that next() cannot give.
  while (_todo.isNonEmpty() && _visited.contains(_todo.front())) {
    _todo.popFront();
  }
  return _todo.isNonEmpty();
}

Unit* ProofIteratorBFSPreOrder::next()
{
  while (_todo.isNonEmpty()) {
    Unit* u = _todo.popFront();
    if (_visited.contains(u)) {
      continue;
    }
    VirtualIterator<Unit*> ps = parentsOf(u);
    while (ps.hasNext()) {
      _todo.pushBack(ps.next());
    }
    _visited.insert(u);
    return u;
  }
  return nullptr;
}

// ---------------------------------------------------------------- the steps

void InterpolantsNew::removeTheoryInferences(Unit* refutation)
{
  // Premises come first, so a unit turned transparent here already counts as a theory premise when
  // its conclusions are reached.
  ProofIteratorPostOrder it(refutation);
  while (it.hasNext()) {
    Unit* u = it.next();
    bool theoryPremise = false;
    bool otherPremise = false;
    VirtualIterator<Unit*> ps = parentsOf(u);
    while (ps.hasNext()) {
      if (ps.next()->inheritedColor() == COLOR_TRANSPARENT) {
        theoryPremise = true;
      } else {
        otherPremise = true;
      }
    }
    if (u->inheritedColor() == COLOR_INVALID && !otherPremise) {
      u->setInheritedColor(COLOR_TRANSPARENT);
    } else if (theoryPremise && otherPremise) {
      // pushing reverses the old order
      Lib::List<Unit*>* kept = nullptr;
      ps = parentsOf(u);
      while (ps.hasNext()) {
        Unit* p = ps.next();
        if (p->inheritedColor() != COLOR_TRANSPARENT) {
          Lib::List<Unit*>::push(p, kept);
        }
      }
      InferenceRule rule = u->inference().rule();
      Inference replacement(NonspecificInferenceMany(rule, kept));
      u->inference().destroy();
      u->inference() = replacement;
    }
  }
}

double InterpolantsNew::weightForUnit(Unit* u, UnitWeight weight)
{
  return weight == UnitWeight::WEIGHT ? u->getWeight() : u->varCnt();
}

void InterpolantsNew::computeSplittingFunction(Unit* refutation, UnitWeight weight, SplittingFunction& result)
{
  ProofIteratorPostOrder it(refutation);
  while (it.hasNext()) {
    Unit* u = it.next();
    VirtualIterator<Unit*> ps = parentsOf(u);
    if (!ps.hasNext()) {
      // A leaf goes by its inherited colour, not its own. A transparent one counts as right
      // further on, where left is the only side tested for.
      result.set(u, u->inheritedColor());
      continue;
    }
    Color own = u->getColor();
    if (own == COLOR_LEFT || own == COLOR_RIGHT) {
      result.set(u, own);
      continue;
    }
    Stack<Unit*> premises;
    Color chosen = COLOR_TRANSPARENT;
    while (ps.hasNext()) {
      Unit* p = ps.next();
      premises.push(p);
      Color pc = p->getColor();
      if (chosen == COLOR_TRANSPARENT && (pc == COLOR_LEFT || pc == COLOR_RIGHT)) {
        chosen = pc;
      }
    }
    if (chosen == COLOR_TRANSPARENT) {
      // Left premises add their weight and the others subtract it: a left one of 7 against two of
      // 4 and 2 gives 1, so left; against 4 and 3 it gives 0, so right. The post-order ensures
      // that the premises have their sides by now.
      double sum = 0.0;
      for (Unit* p : premises) {
        double w = weightForUnit(p, weight);
        sum += result.get(p) == COLOR_LEFT ? w : -w;
      }
      // a tie goes right
      chosen = sum > 0 ? COLOR_LEFT : COLOR_RIGHT;
    }
    result.set(u, chosen);
  }
}

void InterpolantsNew::computeBoundary(Unit* refutation, SplittingFunction& splitting, Boundary& result)
{
  ProofIteratorBFSPreOrder it(refutation);
  while (it.hasNext()) {
    Unit* u = it.next();
    bool left = splitting.get(u) == COLOR_LEFT;
    VirtualIterator<Unit*> ps = parentsOf(u);
    while (ps.hasNext()) {
      Unit* p = ps.next();
      bool premiseLeft = splitting.get(p) == COLOR_LEFT;
      // Just left and non-left are told apart, so a unit can enter at most one of the two sets,
      // and the order of the walk does not matter.
      if (left && !premiseLeft) {
        result.first.insert(p);
      } else if (!left && premiseLeft) {
        result.second.insert(p);
      }
    }
  }
  // The refutation is no unit's premise, so the loop above cannot add it.
  if (splitting.get(refutation) == COLOR_LEFT) {
    result.second.insert(refutation);
  }
}

Formula* InterpolantsNew::generateInterpolant(Unit* refutation, Boundary& boundary)
{
  // reused by every call so that no walk allocates it anew; not reentrant
  static Stack<Unit*> buffer;
  buffer.reset();
  ProofIteratorPostOrder it(refutation);
  while (it.hasNext()) {
    buffer.push(it.next());
  }

  FormulaList* conjuncts = nullptr;
  Formula* consequent = nullptr;
  int lastKind = 1;
  unsigned implications = 0;
  // Read backwards, the buffer gives each conclusion before its premises. lastKind is 1 after an
  // outgoing unit and 2 after an incoming one, and a change from one to the other closes the
  // current conjunction. Outgoing A, incoming B, outgoing C give first A as consequent, then B =>
  // A, then C & (B => A), with one implication counted.
  for (size_t i = buffer.size(); i-- > 0;) {
    Unit* u = buffer[i];
    if (boundary.second.contains(u)) {
      if (lastKind == 2) {
        conjuncts = FormulaList::singleton(new BinaryFormula(IMP, conjunction(conjuncts), consequent));
        implications++;
      }
      FormulaList::push(u->getFormula(), conjuncts);
      lastKind = 1;
    } else if (boundary.first.contains(u)) {
      if (lastKind == 1) {
        consequent = conjunction(conjuncts);
        conjuncts = nullptr;
      }
      FormulaList::push(u->getFormula(), conjuncts);
      lastKind = 2;
    }
  }
  Formula* interpolant;
  if (lastKind == 1) {
    interpolant = conjunction(conjuncts);
  } else {
    interpolant = new BinaryFormula(IMP, conjunction(conjuncts), consequent);
    implications++;
  }

  std::cout << "Nestedness: " << implications << std::endl;
  std::cout << "Before simplification: " << interpolant->toString() << std::endl;
  std::cout << "Weight before simplification: " << interpolant->weight() << std::endl;
  // ennf turns implications into disjunctions that can sit directly inside others, so its result
  // is flattened once more.
  return Flattening::flatten(NNF::ennf(Flattening::flatten(SimplifyFalseTrue::simplify(interpolant)), true));
}

Formula* InterpolantsNew::getInterpolant(Unit* refutation, UnitWeight weight)
{
  SplittingFunction splitting;
  computeSplittingFunction(refutation, weight, splitting);
  Boundary boundary;
  computeBoundary(refutation, splitting, boundary);
  return generateInterpolant(refutation, boundary);
}

} // namespace Shell
