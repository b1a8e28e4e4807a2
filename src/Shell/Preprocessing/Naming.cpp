/*
 * Keeps clause counts down by replacing costly subformulas with fresh atoms and collecting a
 * definition for each. An iterative post-order walk delivers every operand's formula and estimated
 * counts before its parent is decided. Junctions and equivalence-like nodes have separate decision
 * methods, and both make definitions through one routine, which pushes them onto a member list.
 * The entry point clears that list before the walk and hands it over afterwards, so one object
 * handles one unit at a time.
 */
#include "Shell/Preprocessing/Naming.hpp"

#include <algorithm>
#include <cstdint>

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

struct Naming::Result {
  Formula* formula;
  int pos; // estimated clauses of the formula, capped at T
  int neg; // the same of its negation; meaningful under an equivalence
};

// T is the first count that is too large: with a threshold of 8, T is 9, and a formula estimated
// at 8 clauses is left alone.
Naming::Naming(int threshold, bool preserveEpr) : _threshold(threshold + 1), _preserveEpr(preserveEpr), _defs(nullptr)
{
}

FormulaUnit* Naming::apply(FormulaUnit* unit, Lib::List<Unit*>*& defs)
{
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] naming args: " << unit->toString() << "\n";
    env.endOutput();
  }
  defs = nullptr;
  Formula* f = unit->formula();
  if (f->connective() == TRUE || f->connective() == FALSE) {
    return unit;
  }
  _defs = nullptr;
  Formula* g = apply_iter(f);
  // Pointer equality also proves that no definition was made, since a name is a new formula and
  // forces every node above it to be rebuilt.
  if (g == f) {
    return unit;
  }
  defs = _defs;
  // The inference gets its own copy of the list cells, because the original list goes to the
  // caller through defs.
  Lib::List<Unit*>* premises = new Lib::List<Unit*>(unit, Lib::List<Unit*>::copy(_defs));
  _defs = nullptr;
  return new FormulaUnit(g, FormulaTransformationMany(InferenceRule::DEFINITION_FOLDING, premises));
}

// The walk: each task is entered (its operands are scheduled) and then left
// (it decides over its operands' results, which lie on top of the result
// stack in operand order).
Formula* Naming::apply_iter(Formula* root)
{
  Lib::TimeCounter tc(Lib::TC_NAMING);
  struct Task {
    Formula* formula;
    Where where;
    bool leaving;
  };
  Lib::Stack<Task> tasks;
  Lib::Stack<Result> results;
  tasks.push({root, TOP, false});
  while (tasks.isNonEmpty()) {
    Task task = tasks.pop();
    Formula* f = task.formula;
    Connective c = f->connective();
    if (!task.leaving) {
      switch (c) {
      case FORALL:
      case EXISTS:
        tasks.push({f, task.where, true});
        tasks.push({f->qarg(), task.where, false});
        break;
      case AND:
      case OR: {
        tasks.push({f, task.where, true});
        // UNDER_IFF is passed on to everything below. TOP survives only through quantifiers and
        // conjunctions; under a disjunction it turns into OTHER.
        Where inner = task.where == UNDER_IFF ? UNDER_IFF : (c == AND && task.where == TOP ? TOP : OTHER);
        Lib::Stack<Formula*> members;
        for (FormulaList* m = f->args(); m; m = m->tail()) {
          members.push(m->head());
        }
        // Popping the members puts the last one deepest on the task stack, so the first member
        // runs first and the results end up in operand order.
        while (members.isNonEmpty()) {
          tasks.push({members.pop(), inner, false});
        }
        break;
      }
      case IFF:
      case XOR:
        tasks.push({f, task.where, true});
        // The right side is pushed first so that the left one runs first. When the node is left,
        // the right result is therefore on top.
        tasks.push({f->right(), UNDER_IFF, false});
        tasks.push({f->left(), UNDER_IFF, false});
        break;
      default:
        results.push({f, 1, 1});
        break;
      }
      continue;
    }
    switch (c) {
    case FORALL:
    case EXISTS: {
      Result body = results.pop();
      Formula* g = body.formula == f->qarg() ? f : new QuantifiedFormula(c, f->vars(), f->sorts(), body.formula);
      results.push({g, body.pos, body.neg});
      break;
    }
    case AND:
    case OR: {
      unsigned n = static_cast<unsigned>(FormulaList::length(f->args()));
      // Points into the result stack, and nameJunction overwrites these entries, so nothing may be
      // pushed until the operands have been cut off below.
      Result* args = results.end() - n;
      Result res = nameJunction(f, task.where, args, n);
      results.truncate(results.size() - n);
      results.push(res);
      break;
    }
    default: {
      Result r = results.pop();
      Result l = results.pop();
      results.push(nameBinary(f, task.where, l, r));
      break;
    }
    }
  }
  return results.pop().formula;
}

Naming::Result Naming::nameJunction(Formula* f, Where where, Result* args, unsigned n)
{
  // Each round recomputes the counts and names at most one operand. A named operand counts 1 both
  // ways and cannot be chosen again, so the loop ends after at most n namings.
  const int64_t T = _threshold;
  bool conj = f->connective() == AND;
  bool underIff = where == UNDER_IFF;
  bool named = false;
  int pos;
  int neg = 0;
  for (;;) {
    // the junction's counts, capped as they are formed
    int64_t sum = 0;
    int64_t product = 1;
    int64_t sumNeg = 0;
    int64_t productNeg = 1;
    int maxPos = 0;
    int maxNeg = 0;
    unsigned posCandidate = 0;
    unsigned negCandidate = 0;
    for (unsigned i = 0; i < n; i++) {
      // Clauses add up over a conjunction and multiply over a disjunction. With T = 9, a
      // disjunction with counts 3, 3, 1 reaches 9; its first operand is named, and the next round
      // gives 1 * 3 * 1 = 3 and stops. Both factors are at most T, which came from an int, so 64
      // bits hold each product before it is capped.
      sum = std::min(T, sum + args[i].pos);
      product = std::min(T, product * args[i].pos);
      // The strict comparison picks the earliest of several equally large operands.
      if (args[i].pos > maxPos) {
        maxPos = args[i].pos;
        posCandidate = i;
      }
      if (underIff) {
        sumNeg = std::min(T, sumNeg + args[i].neg);
        productNeg = std::min(T, productNeg * args[i].neg);
        if (args[i].neg > maxNeg) {
          maxNeg = args[i].neg;
          negCandidate = i;
        }
      }
    }
    pos = static_cast<int>(conj ? sum : product);
    if (underIff) {
      // The negation of a conjunction is a disjunction of negations, so sum and product change
      // places.
      neg = static_cast<int>(conj ? productNeg : sumNeg);
    }
    int chosen = -1;
    if (underIff) {
      // The direction that multiplies. If it gives only 1, no operand is named, even when the sum
      // in the other direction has reached T.
      int productForm = conj ? neg : pos;
      if (productForm <= 1) {
        break;
      }
      if (pos >= T && maxPos > 1) {
        chosen = neg >= T && maxNeg > 1 ? static_cast<int>(negCandidate) : static_cast<int>(posCandidate);
      } else if (neg >= T && maxNeg > 1) {
        chosen = static_cast<int>(negCandidate);
      }
    } else if (conj) {
      // A conjunction at the top is never relieved by a name: its members' clauses stand side by
      // side whatever their number.
      if (where != TOP && maxPos > 1 && pos >= T) {
        chosen = static_cast<int>(posCandidate);
      }
    } else if (pos >= T && maxPos > 1) {
      chosen = static_cast<int>(posCandidate);
    }
    // A refused candidate ends the loop; no second choice is tried, and the counts stay as
    // computed.
    if (chosen < 0 || !canBeInDefinition(args[chosen].formula, where)) {
      break;
    }
    // Under an equivalence the operand is needed with both signs, so its definition must hold in
    // both directions. Elsewhere it occurs positively, and an implication is enough.
    args[chosen].formula = introduceDefinition(args[chosen].formula, underIff);
    args[chosen].pos = 1;
    args[chosen].neg = 1;
    named = true;
  }

  Formula* g = f;
  if (named) {
    FormulaList* list = nullptr;
    for (unsigned i = n; i > 0; i--) {
      list = new FormulaList(args[i - 1].formula, list);
    }
    g = new JunctionFormula(f->connective(), list);
  } else {
    // the new members over the longest unchanged tail of the input list
    Lib::Stack<FormulaList*> cells;
    for (FormulaList* m = f->args(); m; m = m->tail()) {
      cells.push(m);
    }
    FormulaList* list = nullptr;
    bool changed = false;
    for (unsigned i = n; i > 0; i--) {
      FormulaList* cell = cells[i - 1];
      if (!changed && args[i - 1].formula == cell->head()) {
        list = cell;
        continue;
      }
      changed = true;
      list = new FormulaList(args[i - 1].formula, list);
    }
    if (changed) {
      g = new JunctionFormula(f->connective(), list);
    }
  }
  return {g, pos, neg};
}

Naming::Result Naming::nameBinary(Formula* f, Where where, Result& l, Result& r)
{
  const int64_t T = _threshold;
  bool iff = f->connective() == IFF;
  // An equivalence is (l or not r) and (not l or r). With l.pos = 2, l.neg = 3, r.pos = 4 and
  // r.neg = 1, a to d are 2, 3, 1, 4, so pos is 2*1 + 3*4 = 14 and neg is 2*4 + 3*1 = 11 before
  // capping.
  int64_t a = iff ? l.pos : l.neg;
  int64_t b = iff ? l.neg : l.pos;
  int64_t c = iff ? r.neg : r.pos;
  int64_t d = iff ? r.pos : r.neg;
  Formula* left = l.formula;
  Formula* right = r.formula;
  int pos;
  int neg;
  bool nameLeft = false;
  bool nameRight = false;
  // At the top the parents are only quantifiers and conjunctions, which name nothing there, so the
  // 1 reported here triggers no decision.
  if (where == TOP && ((a == 1 && d == 1) || (b == 1 && c == 1))) {
    pos = neg = 1;
  } else {
    pos = static_cast<int>(std::min(T, a * c + b * d));
    neg = static_cast<int>(std::min(T, a * d + b * c));
    if (pos >= T) {
      // The larger product decides, and the side with the larger factor in it is named. In the
      // example with T = 9, 2 < 12 and b = 3 is below d = 4, so the right side is named; a + b = 5
      // is below T, so the left one stays.
      bool preferLeft = (a * c < b * d && b >= d) || (a * c >= b * d && a >= c);
      if (preferLeft) {
        nameLeft = true;
        nameRight = c + d >= T;
      } else {
        nameRight = true;
        nameLeft = a + b >= T;
      }
    } else if (neg >= T && where == UNDER_IFF) {
      bool preferLeft = (a * d > b * c && a >= d) || (a * d <= b * c && b >= c);
      (preferLeft ? nameLeft : nameRight) = true;
    }
    // Refusals are settled before any definition is made, so that none is left without a use.
    if (nameLeft && !canBeInDefinition(left, where)) {
      nameLeft = false;
    }
    if (nameRight && !canBeInDefinition(right, where)) {
      nameRight = false;
    }
    if (nameLeft) {
      // Each side occurs with both signs here, whatever the position of the node, so the
      // definition is always an equivalence.
      left = introduceDefinition(left, true);
    }
    if (nameRight) {
      right = introduceDefinition(right, true);
    }
    if (nameLeft && nameRight) {
      // A named side counts 1 both ways. Two names give 1*1 + 1*1 = 2; a single one leaves the sum
      // of the other side's counts, 5 in the example.
      pos = neg = 2;
    } else if (nameLeft) {
      pos = neg = static_cast<int>(std::min(T, c + d));
    } else if (nameRight) {
      pos = neg = static_cast<int>(std::min(T, a + b));
    }
  }
  if (left == f->left() && right == f->right()) {
    return {f, pos, neg};
  }
  return {new BinaryFormula(f->connective(), left, right), pos, neg};
}

bool Naming::canBeInDefinition(Formula* f, Where)
{
  // Keeping a problem effectively propositional forbids names over
  // variables; the pipeline never asks for that.
  if (!_preserveEpr) {
    return true;
  }
  VList* vars = f->freeVariables();
  bool none = vars == nullptr;
  VList::destroy(vars);
  return none;
}

Formula* Naming::introduceDefinition(Formula* f, bool iff)
{
  VList* vars = f->freeVariables();
  // The name's arguments and the quantifier below come from the same variable list, so the
  // definition has no free variables.
  Formula* name = getDefinitionLiteral(f, vars);
  Formula* body;
  if (iff) {
    body = new BinaryFormula(IFF, name, f);
  } else {
    // The members of a disjunction are spliced in directly, which keeps the definition flat: a or
    // b gives (not name) or a or b. The cells are shared with f, so they must not be altered.
    FormulaList* rest = f->connective() == OR ? f->args() : new FormulaList(f);
    body = new JunctionFormula(OR, new FormulaList(new NegatedFormula(name), rest));
  }
  Formula* def = vars ? new QuantifiedFormula(FORALL, vars, nullptr, body) : body;
  FormulaUnit* unit = new FormulaUnit(
      def, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::PREDICATE_DEFINITION));
  InferenceStore::instance()->recordIntroducedSymbol(unit, false, name->literal()->functor());
  env.statistics->introducedNames++;
  _defs = new Lib::List<Unit*>(unit, _defs);
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] naming defs: " << unit->toString() << "\n";
    env.endOutput();
  }
  return name;
}

Formula* Naming::getDefinitionLiteral(Formula* f, VList* vars)
{
  Lib::DHMap<unsigned, unsigned>& varSorts = _definitionVarSorts;
  Lib::Stack<unsigned>& sorts = _definitionSorts;
  Lib::Stack<TermList>& args = _definitionArgs;
  // These areas still hold the previous name's data and must be emptied first.
  varSorts.reset();
  sorts.reset();
  args.reset();
  unsigned arity = static_cast<unsigned>(VList::length(vars));
  unsigned pred = env.signature->addNamePredicate(arity);
  Signature::Symbol* sym = env.signature->getPredicate(pred);
  if (env.colorUsed) {
    Color color = f->getColor();
    if (color != COLOR_TRANSPARENT) {
      sym->addColor(color);
    }
    if (f->getSkip()) {
      sym->markSkip();
    }
  }
  SortHelper::collectVariableSorts(f, varSorts);
  for (VList* v = vars; v; v = v->tail()) {
    unsigned s = 0;
    varSorts.find(static_cast<unsigned>(v->head()), s);
    // Sorts and arguments grow in the same pass, so the i-th sort in the predicate's type belongs
    // to its i-th argument.
    sorts.push(s);
    args.push(TermList(static_cast<unsigned>(v->head()), false));
  }
  sym->setType(OperatorType::getPredicateType(arity, sorts.begin()));
  return new LiteralFormula(Literal::create(pred, arity, true, false, args.begin()));
}

} // namespace Shell
