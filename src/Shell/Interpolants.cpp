/*
 * Reads an interpolant off a coloured refutation, and prepares and checks the refutation for that.
 * The walk goes depth first from the root to the premises; on the way back each unit hands the
 * unit that used it lists of pairs, each a formula that crossed between the sides and the
 * interpolant built for it. The root's interpolant is then simplified and returned. Inherited
 * colours carry the side of an input, so checkSections, which fills them in where sections gave
 * none, has to run before the conjecture removal and the fake premises, which copy them.
 */
#include "Shell/Interpolants.hpp"

#include <iostream>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"

namespace Shell {

using namespace Kernel;
using Lib::DHMap;
using Lib::env;
using Lib::DHSet;
using Lib::Stack;
using Lib::VirtualIterator;

// Orders pairs by the addresses of their formulas, so equal means the same two objects, not the
// same text. The order only has to hold within one run; addresses, and with them the order of
// conjuncts, may differ in the next.
int compareUIP(const UIPair& a, const UIPair& b)
{
  if (a.first != b.first) {
    return a.first < b.first ? -1 : 1;
  }
  if (a.second != b.second) {
    return a.second < b.second ? -1 : 1;
  }
  return 0;
}

// Both lists must be sorted by compareUIP without duplicates; empty lists, singletons and results
// of this function are, so the walk keeps that rule by itself. The source keeps its cells and the
// target gets new ones, since the two are destroyed separately. With target 10, 40 and source 20,
// 40 the cursor passes 10, links 20 in before 40 and skips the second 40, giving 10, 20, 40.
void mergeCopy(UIPairList*& target, UIPairList* source)
{
  if (!target) {
    target = UIPairList::copy(source);
    return;
  }
  // The cursor points at a link, not at a cell, so inserting at the head or the end needs no
  // special case. It never moves back, which is right only because the source is sorted too.
  UIPairList** cursor = &target;
  for (UIPairList* s = source; s; s = s->tail()) {
    const UIPair& p = s->head();
    while (*cursor && compareUIP((*cursor)->head(), p) < 0) {
      cursor = (*cursor)->tailRef();
    }
    if (*cursor && compareUIP((*cursor)->head(), p) == 0) {
      cursor = (*cursor)->tailRef();
      continue;
    }
    *cursor = new UIPairList(p, *cursor);
    cursor = (*cursor)->tailRef();
  }
}

namespace {

VirtualIterator<Unit*> storeParents(Unit* u) { return InferenceStore::instance()->getParents(u); }

void replaceInference(Unit* u, const Inference& inf)
{
  u->inference().destroy();
  u->inference() = inf;
}

// Visits every unit reachable from root through premises once, depth
// first with the last premise handled first; the premises a unit has after
// its visit are the ones walked on. The walk ends when a visit returns false.
template <class Visit> void eachUnitOnce(Unit* root, Visit visit)
{
  Stack<Unit*> todo;
  DHSet<Unit*> seen;
  todo.push(root);
  while (todo.isNonEmpty()) {
    Unit* u = todo.pop();
    // Units are marked when popped, not when pushed, so a shared premise may lie on the stack
    // several times; the later copies are dropped here.
    if (!seen.insert(u)) {
      continue;
    }
    if (!visit(u)) {
      return;
    }
    VirtualIterator<Unit*> ps = storeParents(u);
    while (ps.hasNext()) {
      todo.push(ps.next());
    }
  }
}

Formula* conjunction(FormulaList* members) { return JunctionFormula::generalJunction(AND, members); }

Formula* disjunction2(Formula* a, Formula* b)
{
  return JunctionFormula::generalJunction(OR, FormulaList::cons(a, FormulaList::singleton(b)));
}

} // namespace

// ---------------------------------------------------------------- preparation

void Interpolants::removeConjectureNodesFromRefutation(Unit* refutation)
{
  eachUnitOnce(refutation, [](Unit* u) {
    if (u->inference().rule() == InferenceRule::NEGATED_CONJECTURE) {
      // The side is taken from the first premise before the inference is replaced, as the premise
      // can't be reached from this unit afterwards.
      VirtualIterator<Unit*> ps = storeParents(u);
      if (ps.hasNext()) {
        u->setInheritedColor(ps.next()->inheritedColor());
      }
      replaceInference(u, Inference(NonspecificInference0(UnitInputType::NEGATED_CONJECTURE,
                                                           InferenceRule::NEGATED_CONJECTURE)));
    }
    return true;
  });
}

// Copies premises before conclusions, with an explicit stack instead of recursion. The map makes a
// shared premise one shared copy, so the result stays a graph and does not unfold into a tree. A
// unit that is no clause stands for itself, and its premises are not walked.
Unit* Interpolants::formulifyRefutation(Unit* refutation)
{
  Stack<Unit*> todo;
  DHMap<Unit*, Unit*> copies;
  todo.push(refutation);
  while (todo.isNonEmpty()) {
    Unit* u = todo.top();
    if (copies.find(u)) {
      todo.pop();
      continue;
    }
    if (!u->isClause()) {
      todo.pop();
      copies.insert(u, u);
      continue;
    }
    const Inference& inf = u->inference();
    bool missing = false;
    Inference::Iterator it = inf.iterator();
    while (inf.hasNext(it)) {
      if (!copies.find(inf.next(it))) {
        missing = true;
        break;
      }
    }
    // The unit stays on the stack below its premises and is looked at again once they have copies.
    if (missing) {
      it = inf.iterator();
      while (inf.hasNext(it)) {
        todo.push(inf.next(it));
      }
      continue;
    }
    todo.pop();
    Lib::List<Unit*>* premises = nullptr;
    // Appending through the tail link keeps the premises in their order; pushing to the front
    // would reverse them.
    Lib::List<Unit*>** link = &premises;
    it = inf.iterator();
    while (inf.hasNext(it)) {
      *link = new Lib::List<Unit*>(copies.get(inf.next(it)), nullptr);
      link = (*link)->tailRef();
    }
    Formula* f = Formula::fromClause(u->asClause());
    FormulaUnit* copy = new FormulaUnit(f, Inference(NonspecificInferenceMany(inf.rule(), premises)));
    copy->setInheritedColor(u->inheritedColor());
    copies.insert(u, copy);
  }
  return copies.get(refutation);
}

void Interpolants::fakeNodesFromRightButGrayInputsRefutation(Unit* refutation)
{
  // An input with a side but no coloured symbol gets an empty clause of that side as its premise.
  // Its side then shows as an inference from a coloured premise, and its own inherited colour is
  // cleared.
  eachUnitOnce(refutation, [](Unit* u) {
    Color inherited = u->inheritedColor();
    if (!storeParents(u).hasNext() && (inherited == COLOR_LEFT || inherited == COLOR_RIGHT) &&
        u->getColor() == COLOR_TRANSPARENT) {
      Stack<Literal*> none;
      Clause* fake =
          Clause::fromStack(none, NonspecificInference0(u->inputType(), InferenceRule::INPUT));
      fake->setInheritedColor(inherited);
      // The fake is walked next, because premises are read after the visit. It needs a colour of
      // its own: if it were transparent, the condition above would hold for it as well, and fakes
      // would be added without end.
      fake->updateColor(inherited);
      replaceInference(u, Inference(NonspecificInference1(InferenceRule::INPUT, fake)));
      u->setInheritedColor(COLOR_INVALID);
    }
    return true;
  });
}

// ---------------------------------------------------------------- the walk

Interpolants::ItemState::ItemState(Unit* u, VirtualIterator<Unit*> parents)
    : parentIterator(std::move(parents)), unit(u), color(u->getColor())
{
}

// Replaces each sliced-off premise by its own premises, repeatedly, until only kept units remain.
// If A is sliced off, u has the premises A and B, and A has C and D, the result is B, C, D. A unit
// reached along two paths is listed twice, which mergeCopy later evens out.
VirtualIterator<Unit*> Interpolants::getParents(Unit* u)
{
  if (!_slicedOff) {
    return storeParents(u);
  }
  // reused by every call so that no walk allocates them anew; not reentrant
  static Stack<Unit*> toDo;
  static Stack<Unit*> parents;
  toDo.reset();
  parents.reset();
  for (;;) {
    VirtualIterator<Unit*> ps = storeParents(u);
    while (ps.hasNext()) {
      Unit* p = ps.next();
      if (_slicedOff->contains(p)) {
        toDo.push(p);
      } else {
        parents.push(p);
      }
    }
    if (toDo.isEmpty()) {
      break;
    }
    u = toDo.pop();
  }
  // The walk holds iterators of many units at once while the static stacks are reset by the next
  // call, so the result may not read from them.
  return Lib::getPersistentIterator(Stack<Unit*>::BottomFirstIterator(parents));
}

// Runs once the pairs of all premises have been merged into the state. A unit with split
// assumptions stands for its formula or the negation of one of its components: with levels 3 and 5
// it becomes f | ~C3 | ~C5, in some order.
void Interpolants::generateInterpolant(ItemState& st)
{
  Unit* u = st.unit;
  Formula* f = u->getFormula();
  if (u->isClause() && u->asClause()->splits() && !u->asClause()->splits()->isEmpty()) {
    FormulaList* members = nullptr;
    for (unsigned level : *u->asClause()->splits()) {
      Clause* component = nullptr;
      if (!_components.find(level, component)) {
        // a formula without this split's assumption would be too strong
        _failure = "the refutation holds no component clause for split level " + Lib::Int::toString(level);
        continue;
      }
      FormulaList::push(new NegatedFormula(Formula::fromClause(component)), members);
    }
    FormulaList::push(f, members);
    f = JunctionFormula::generalJunction(OR, members);
  }

  // A leaf on the right gets the pair (f, ~f), one on the left (f, f). A leaf of neither side is
  // its own interpolant and adds no pair.
  if (st.parentCount == 0) {
    if (st.effectiveColor == COLOR_RIGHT) {
      st.interpolant = new NegatedFormula(f);
      UIPairList::destroy(st.rightPairs);
      st.rightPairs = UIPairList::singleton(UIPair(f, st.interpolant));
    } else {
      st.interpolant = f;
      if (st.effectiveColor == COLOR_LEFT) {
        UIPairList::destroy(st.leftPairs);
        st.leftPairs = UIPairList::singleton(UIPair(f, f));
      }
    }
    return;
  }

  // For right pairs (f1, I1) to (fn, In) the interpolant is ~(f1 & ... & fn) & (I1 | f1) & ... &
  // (In | fn). With the single pair (f1, ~f1) of a right leaf this is ~f1 & (~f1 | f1), which
  // amounts to ~f1: the left side derived f under the assumption f1.
  if (st.effectiveColor == COLOR_LEFT) {
    // building by pushing reverses the list order, as wanted
    FormulaList* formulas = nullptr;
    FormulaList* conjuncts = nullptr;
    for (UIPairList* l = st.rightPairs; l; l = l->tail()) {
      FormulaList::push(l->head().first, formulas);
      FormulaList::push(disjunction2(l->head().second, l->head().first), conjuncts);
    }
    FormulaList::push(new NegatedFormula(conjunction(formulas)), conjuncts);
    st.interpolant = conjunction(conjuncts);
    UIPairList::destroy(st.leftPairs);
    st.leftPairs = UIPairList::singleton(UIPair(f, st.interpolant));
    return;
  }

  // A right step, or a root of neither side, takes I | g for each left pair (g, I). Continuing the
  // example above, the pair (f, ~f1) gives ~f1 | f, that is, f1 implies f.
  FormulaList* conjuncts = nullptr;
  for (UIPairList* l = st.leftPairs; l; l = l->tail()) {
    FormulaList::push(disjunction2(l->head().second, l->head().first), conjuncts);
  }
  st.interpolant = conjunction(conjuncts);
  if (st.effectiveColor == COLOR_RIGHT) {
    UIPairList::destroy(st.rightPairs);
    st.rightPairs = UIPairList::singleton(UIPair(f, st.interpolant));
  }
}

Formula* Interpolants::getInterpolant(Unit* refutation)
{
  Stack<ItemState> sts;
  DHMap<Unit*, ItemState> processed;
  Unit* u = refutation;
  ItemState finished;

  for (;;) {
    // visit u
    ItemState st;
    // A unit met again comes back with its finished state: its iterator is used up and its
    // processed flag set, so it is popped at once and only hands its pairs on.
    if (!processed.find(u, st)) {
      st = ItemState(u, getParents(u));
    }
    Color inherited = u->inheritedColor();
    // Colours join as bits: a transparent unit from a left section counts as left.
    st.effectiveColor = inherited == COLOR_INVALID ? st.color : (st.color | inherited);
    if (sts.isNonEmpty()) {
      ItemState& top = sts.top();
      // The user of this unit must be updated before the push below, which makes this unit the
      // top. The count later tells leaves from inferences.
      top.parentCount++;
      // The first coloured premise decides the side of a transparent conclusion; later ones don't
      // change it.
      if (top.effectiveColor == COLOR_TRANSPARENT) {
        top.effectiveColor = st.color;
      }
    }
    // Components are registered on entry, so they are known by the time the units derived from
    // them are finished. The first split level of a component is taken as its own, and the first
    // clause seen for a level is kept.
    if (u->isClause() && u->asClause()->isComponent()) {
      const Lib::SharedSet<unsigned>* splits = u->asClause()->splits();
      if (splits && !splits->isEmpty() && !_components.find((*splits)[0])) {
        _components.insert((*splits)[0], u->asClause());
      }
    }
    sts.push(st);

    bool descended = false;
    while (sts.isNonEmpty()) {
      ItemState& top = sts.top();
      if (top.parentIterator.hasNext()) {
        u = top.parentIterator.next();
        descended = true;
        break;
      }
      ItemState s = sts.pop();
      if (!s.processed) {
        // An interpolant is built just where the proof leaves a coloured part, that is, where a
        // unit's side differs from its own colour, and at the root.
        if (s.effectiveColor != s.color || sts.isEmpty()) {
          generateInterpolant(s);
        }
        s.processed = true;
        processed.insert(s.unit, s);
      }
      if (sts.isEmpty()) {
        finished = s;
        break;
      }
      ItemState& t = sts.top();
      // The unit's own colour counts here, not its side. A left unit is used within the left part,
      // so its left pairs are dropped and its right ones go on; a transparent one may be used by
      // either side and hands on both.
      switch (s.color) {
      case COLOR_LEFT:
        mergeCopy(t.rightPairs, s.rightPairs);
        break;
      case COLOR_RIGHT:
        mergeCopy(t.leftPairs, s.leftPairs);
        break;
      default:
        mergeCopy(t.leftPairs, s.leftPairs);
        mergeCopy(t.rightPairs, s.rightPairs);
        break;
      }
    }
    if (!descended) {
      break;
    }
  }

  Formula* interpolant = finished.interpolant;
  // The map owns the pair lists, since every state ends up in it once. The formulas in them live
  // on in the interpolant, and a failure is reported only after this clean-up.
  auto items = processed.items();
  while (items.hasNext()) {
    ItemState& done = processed.get(items.next().first);
    UIPairList::destroy(done.leftPairs);
    UIPairList::destroy(done.rightPairs);
  }
  if (!_failure.empty()) {
    return nullptr;
  }
  std::cout << "Before simplification: " << interpolant->toString() << std::endl;
  std::cout << "Weight before simplification: " << interpolant->weight() << std::endl;

  // Flattening is done again at the end because the normal form can nest junctions anew.
  Formula* result =
      Flattening::flatten(NNF::ennf(Flattening::flatten(SimplifyFalseTrue::simplify(interpolant)), true));
  return result;
}

// ---------------------------------------------------------------- checks

namespace {

// Every colour but left yields the right section, so callers pass only left or right.
const char* sectionName(Color c) { return c == COLOR_LEFT ? "left_formula" : "right_formula"; }

// The first symbol of unit whose colour is other, as its name.
vstring symbolOfColor(Unit* unit, Color other)
{
  Stack<Literal*> atoms;
  unit->collectAtoms(atoms);
  for (Literal* lit : atoms) {
    Signature::Symbol* p = env.signature->getPredicate(lit->functor());
    if (p->color() == other) {
      return "predicate " + p->name();
    }
    NonVariableIterator nvi(lit);
    while (nvi.hasNext()) {
      Term* t = nvi.next().term();
      // A special term is skipped before the lookup, as its functor is not the number of a
      // function in the signature.
      if (!t->isSpecial() && env.signature->getFunction(t->functor())->color() == other) {
        return "function " + env.signature->getFunction(t->functor())->name();
      }
    }
  }
  return "";
}

} // namespace

void Interpolants::switchOffSatCombinedSteps(Options& opts)
{
  auto off = [&](const char* name, const char* what) {
    // The option is changed even when output is not allowed; only the warning depends on that.
    opts.set(name, "off");
    if (outputAllowed()) {
      env.beginOutput();
      addCommentSignForSZS(env.out()) << "WARNING: " << what << " is switched off: interpolants cannot be read off "
                                      << "its SAT-combined steps\n";
      env.endOutput();
    }
  };
  if (opts.avatar()) {
    off("avatar", "AVATAR (option avatar)");
  }
  if (opts.globalSubsumption()) {
    off("global_subsumption", "Global subsumption (option global_subsumption)");
  }
}

void Interpolants::checkSections(Lib::List<Unit*>* units)
{
  for (Lib::List<Unit*>* l = units; l; l = l->tail()) {
    Unit* u = l->head();
    Color side = u->inheritedColor();
    vstring leftSymbol = symbolOfColor(u, COLOR_LEFT);
    vstring rightSymbol = symbolOfColor(u, COLOR_RIGHT);
    // Holds for every section: such a formula can't be given to either side. As a result, the
    // colour read for a unit without a section below is left, right or transparent.
    if (!leftSymbol.empty() && !rightSymbol.empty()) {
      throw Lib::UserErrorException("input formula ", u->number(), " holds the left ", leftSymbol, " and the right ",
                                    rightSymbol, "; no interpolant can be computed for such input");
    }
    if (side == COLOR_INVALID) {
      // read without sections (SMT-LIB 2): an input unit stands on the side
      // of its own colour, else in the background; a negated conjecture
      // gets its conjecture's side later
      if (u->inference().premiseCount() == 0) {
        u->setInheritedColor(u->getColor());
      }
      continue;
    }
    // Background units may hold symbols of one side; only left and right sections are compared
    // with the colours of their symbols.
    if (side != COLOR_LEFT && side != COLOR_RIGHT) {
      continue;
    }
    Color other = side == COLOR_LEFT ? COLOR_RIGHT : COLOR_LEFT;
    vstring symbol = symbolOfColor(u, other);
    if (!symbol.empty()) {
      throw Lib::UserErrorException("the ", symbol, " is coloured ", other == COLOR_LEFT ? "left" : "right",
                                    " but stands in a ", sectionName(side),
                                    " section; no interpolant can be computed for such input");
    }
  }
}

vstring Interpolants::unreadableStep(Unit* refutation)
{
  vstring reason;
  eachUnitOnce(refutation, [&reason](Unit* u) {
    InferenceRule rule = u->inference().rule();
    if (rule == InferenceRule::MODEL_NOT_FOUND) {
      reason = "the refutation is a " + ruleName(rule) + " step, which has no premises to read one from";
      return false;
    }
    // Joins the colours of the premises: left and right together make COLOR_INVALID, while
    // transparent ones add nothing. The conclusion's own colour is not looked at, and the first
    // reason found ends the walk.
    unsigned sides = COLOR_TRANSPARENT;
    VirtualIterator<Unit*> ps = storeParents(u);
    while (ps.hasNext()) {
      sides |= ps.next()->getColor();
    }
    if (sides == COLOR_INVALID) {
      reason = "the refutation holds a " + ruleName(rule) + " step whose premises hold symbols of both sides";
      return false;
    }
    return true;
  });
  return reason;
}

namespace {

// What keeps the symbol out of an interpolant, or empty.
vstring foreignness(Signature::Symbol* s)
{
  // Colour is tested first, so an introduced symbol that is also coloured is reported by its side.
  if (s->color() == COLOR_LEFT) {
    return "left symbol " + s->name();
  }
  if (s->color() == COLOR_RIGHT) {
    return "right symbol " + s->name();
  }
  if (s->introduced() || s->skolem()) {
    return "introduced symbol " + s->name();
  }
  return "";
}

} // namespace

// Names the first symbol that both sides don't share, looking at each atom's predicate before the
// functions inside it, nested ones included.
vstring Interpolants::foreignSymbol(Formula* f)
{
  Stack<Literal*> atoms;
  f->collectAtoms(atoms);
  for (Literal* lit : atoms) {
    vstring why = foreignness(env.signature->getPredicate(lit->functor()));
    if (!why.empty()) {
      return why;
    }
    NonVariableIterator nvi(lit);
    while (nvi.hasNext()) {
      Term* t = nvi.next().term();
      if (t->isSpecial()) {
        continue;
      }
      why = foreignness(env.signature->getFunction(t->functor()));
      if (!why.empty()) {
        return why;
      }
    }
  }
  return "";
}

} // namespace Shell
