/*
 * Replaces existentially quantified variables by Skolem terms and justifies each replaced block
 * with a choice axiom. A first walk finds, for each existential block, the outer variables that
 * occur inside it. A second walk goes from the outside in, turns these into function arguments,
 * binds the block's variables and rewrites the literals. The walks share maps keyed by variable
 * number or block, which are reset for each unit. New symbols and axioms are collected on the way
 * and attached to the resulting unit at the end.
 */
#include "Shell/Preprocessing/Skolem.hpp"

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SafeRecursion.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

// ---------------------------------------------------------------- symbols

namespace {

unsigned typeSymbol(bool function, unsigned number, unsigned arity, unsigned* domainSorts, unsigned rangeSort)
{
  // Slots 0 to arity - 1 of the key hold the argument sorts, and slot arity holds the range sort
  // or the predicate flag. rangeSort is ignored for a predicate, which is why addSkolemPredicate
  // can pass 0.
  OperatorType::OperatorKey* key = OperatorType::setupKey(arity, domainSorts);
  (*key)[arity] = function ? rangeSort : OperatorType::PREDICATE_FLAG;
  OperatorType* type = OperatorType::getTypeFromKey(key);
  Signature::Symbol* sym = function ? env.signature->getFunction(number) : env.signature->getPredicate(number);
  sym->setType(type);
  return number;
}

} // namespace

unsigned Skolem::addSkolemFunction(unsigned arity, unsigned* domainSorts, unsigned rangeSort, unsigned)
{
  return typeSymbol(true, env.signature->addSkolemFunction(arity), arity, domainSorts, rangeSort);
}

unsigned Skolem::addSkolemFunction(unsigned arity, unsigned* domainSorts, unsigned rangeSort, const char* suffix)
{
  return typeSymbol(true, env.signature->addSkolemFunction(arity, suffix), arity, domainSorts, rangeSort);
}

unsigned Skolem::addSkolemPredicate(unsigned arity, unsigned* domainSorts, unsigned)
{
  return typeSymbol(false, env.signature->addSkolemPredicate(arity), arity, domainSorts, 0);
}

// A Skolem symbol of a left or right unit takes the unit's side, so that
// the proof stays local and no interpolant can name it.
Color Skolem::sideOf(Unit* u)
{
  if (!env.colorUsed) {
    return COLOR_TRANSPARENT;
  }
  Color own = u->getColor();
  if (own == COLOR_LEFT || own == COLOR_RIGHT) {
    return own;
  }
  // The unit has no side of its own, so its derivation is searched depth first, from the unit back
  // through its premises, until one has a known inherited colour. If none has, the symbol stays
  // transparent.
  Lib::Stack<Unit*> todo;
  todo.push(u);
  while (todo.isNonEmpty()) {
    Unit* v = todo.pop();
    Color inherited = v->inheritedColor();
    if (inherited != COLOR_INVALID) {
      return inherited;
    }
    const Inference& inf = v->inference();
    Inference::Iterator it = inf.iterator();
    Lib::Stack<Unit*> premises;
    while (inf.hasNext(it)) {
      premises.push(inf.next(it));
    }
    // the first premise is looked at first
    while (premises.isNonEmpty()) {
      todo.push(premises.pop());
    }
  }
  return COLOR_TRANSPARENT;
}

// ---------------------------------------------------------------- units

FormulaUnit* Skolem::skolemise(FormulaUnit* unit)
{
  // Bindings and block maps are keyed by variable number for the whole unit, so no two quantifiers
  // may bind the same number. Rectifying first ensures that.
  FormulaUnit* u = Rectify::rectify(unit, true);
  Connective c = u->formula()->connective();
  if (c == TRUE || c == FALSE) {
    return u;
  }
  Skolem skol;
  return skol.skolemiseImpl(u);
}

FormulaUnit* Skolem::skolemiseImpl(FormulaUnit* u)
{
  _currentUnit = u;
  _choiceAxiomUnits = nullptr;
  _occurrences.reset();
  _inScope.reset();
  _sortOfVariable.reset();
  _bindings.reset();
  _blockDependencies.reset();
  _blockOfVariable.reset();

  Formula* f = u->formula();
  // This walk must finish first: skolemise looks up the dependencies it stores for each block.
  preskolemise(f);
  Formula* g = skolemise(f);
  _currentUnit = nullptr;
  // An existential block is replaced by its body, so an unchanged pointer means there was none,
  // and no symbols or axioms are pending.
  if (g == f) {
    return u;
  }
  // The source unit heads the premises, followed by the choice axioms, latest first. The new list
  // takes over their cells, so the member is cleared.
  Lib::List<Unit*>* premises = new Lib::List<Unit*>(u, _choiceAxiomUnits);
  _choiceAxiomUnits = nullptr;
  FormulaUnit* res = new FormulaUnit(g, FormulaTransformationMany(InferenceRule::SKOLEMIZE, premises));
  bool goal = u->inputType() >= UnitInputType::CONJECTURE;
  // Recording has to wait until res exists, since each symbol is recorded against it. Popping also
  // leaves the stack empty for the next unit.
  while (_newSymbols.isNonEmpty()) {
    unsigned fn = _newSymbols.pop();
    InferenceStore::instance()->recordIntroducedSymbol(res, true, fn);
    if (goal) {
      env.signature->getFunction(fn)->markInGoal();
    }
  }
  return res;
}

void Skolem::ensureHavingVarSorts()
{
  // Filled on reaching the first existential block, so a unit without one skips the collection.
  if (_sortOfVariable.isEmpty()) {
    SortHelper::collectVariableSorts(_currentUnit->formula(), _sortOfVariable);
  }
}

// ---------------------------------------------------------------- dependency analysis

// Both walks keep their own stacks (a formula may nest deeper than the
// native stack) and visit the subformulas in the order of a walk that calls
// itself: a quantifier is entered when it is reached and left once its body
// is done.
struct Skolem::PreskolemiseWalk {
  Skolem& skolem;

  void getChildren(Formula* f, Lib::Stack<Formula*>& children)
  {
    switch (f->connective()) {
    case LITERAL: {
      // belowFlags has one cell for each open existential block entered since the variable was
      // bound, innermost first. An occurrence marks the innermost cell only; leaveQuantifier
      // carries the mark outwards. Free variables have no entry and are passed over.
      VariableIterator vit(f->literal());
      while (vit.hasNext()) {
        TermList v = vit.next();
        VarOccInfo* info = skolem._occurrences.findEntry(v.var()) ? &skolem._occurrences.get(v.var()) : nullptr;
        if (info && info->belowFlags) {
          info->belowFlags->setHead(true);
        }
      }
      return;
    }
    case AND:
    case OR:
      for (FormulaList* c = f->args(); c; c = c->tail()) {
        children.push(c->head());
      }
      return;
    case FORALL:
    case EXISTS:
      skolem.enterQuantifier(f);
      children.push(f->qarg());
      return;
    // Only conjunctions, disjunctions and quantifiers are entered, here and in SkolemiseWalk, so
    // quantifiers must not stand below any other connective.
    default:
      return;
    }
  }

  bool post(Formula* f, size_t, bool*)
  {
    if (f->connective() == FORALL || f->connective() == EXISTS) {
      skolem.leaveQuantifier(f);
    }
    return true;
  }
};

void Skolem::preskolemise(Formula* f)
{
  PreskolemiseWalk walk{*this};
  Lib::SafeRecursion<Formula*, bool, PreskolemiseWalk>(walk).apply(f);
}

void Skolem::enterQuantifier(Formula* f)
{
  bool existential = f->connective() == EXISTS;
  // The cells are added before the block's own variables join the scope, so a block never counts
  // its own variables as dependencies.
  if (existential) {
    for (unsigned var : _inScope) {
      VarOccInfo& info = _occurrences.get(var);
      info.belowFlags = new Lib::List<bool>(false, info.belowFlags);
    }
  }
  for (VList* v = f->vars(); v; v = v->tail()) {
    unsigned var = static_cast<unsigned>(v->head());
    _occurrences.insert(var, VarOccInfo{existential, nullptr});
    _inScope.push(var);
    if (existential) {
      _blockOfVariable.insert(var, f);
    }
  }
}

void Skolem::leaveQuantifier(Formula* f)
{
  // Once the quantifier's own variables are gone, those left in scope are exactly the ones that
  // got a cell when this block was entered, so the cell read below is not null.
  for (VList* v = f->vars(); v; v = v->tail()) {
    _occurrences.remove(static_cast<unsigned>(v->head()));
    _inScope.pop();
  }
  if (f->connective() != EXISTS) {
    return;
  }
  Lib::Stack<unsigned>& univ_dep_stack = _universalDeps;
  Lib::Stack<unsigned>& exists_deps_stack = _existentialDeps;
  for (unsigned var : _inScope) {
    VarOccInfo& info = _occurrences.get(var);
    Lib::List<bool>* cell = info.belowFlags;
    bool h = cell->head();
    info.belowFlags = cell->tail();
    delete cell;
    // An occurrence inside this block also lies inside the next enclosing one. In "for all x,
    // exists y, exists z, p(x, z)" with separate blocks, leaving z passes the mark of x on, so the
    // block of y depends on x too.
    if (h && info.belowFlags) {
      info.belowFlags->setHead(true);
    }
    if (h) {
      (info.isExistential ? exists_deps_stack : univ_dep_stack).push(var);
    }
  }
  ExVarDepInfo deps;
  deps.universalDeps = VarSet::getFromArray(univ_dep_stack.begin(), univ_dep_stack.size());
  univ_dep_stack.reset();
  deps.existentialDeps = VarSet::getFromArray(exists_deps_stack.begin(), exists_deps_stack.size());
  exists_deps_stack.reset();
  _blockDependencies.insert(f, deps);
}

const Skolem::VarSet* Skolem::argumentSet(Formula* block)
{
  // An enclosing existential variable that occurs in the block becomes a Skolem term, whose
  // arguments are then needed here as well. In "for all x exists y (q(x, y) and for all u exists z
  // r(y, u, z))" the block of z has u directly and y as existential; y brings in x, so the
  // function for z takes u and x.
  ExVarDepInfo& deps = _blockDependencies.get(block);
  const VarSet* r = deps.universalDeps;
  for (const unsigned* e = deps.existentialDeps->begin(); e != deps.existentialDeps->end(); e++) {
    Formula* enclosing = _blockOfVariable.get(*e);
    const VarSet* s = _blockDependencies.get(enclosing).universalDeps;
    if (s != r && !s->isEmpty()) {
      r = r->isEmpty() ? s : r->getUnion(s);
    }
  }
  // The completed set replaces the direct one, and inner blocks read it from here. This relies on
  // the second walk reaching outer blocks before inner ones.
  deps.universalDeps = r;
  return r;
}

// ---------------------------------------------------------------- replacement

// A junction's members are walked from the last to the first, so the last
// member's Skolem functions come first; the cells after the last changed
// member are kept. A block is Skolemised when it is reached, and its body
// stands for it.
struct Skolem::SkolemiseWalk {
  Skolem& skolem;
  Lib::Stack<FormulaList*> cells; // post's, of the junction at hand

  void getChildren(Formula* f, Lib::Stack<Formula*>& children)
  {
    switch (f->connective()) {
    case AND:
    case OR:
      SubstHelper::pushMembersLastFirst(f->args(), children);
      return;
    case EXISTS:
      // The bindings must exist before the body is walked, because post applies them to its
      // literals.
      skolem.skolemiseBlock(f);
      children.push(f->qarg());
      return;
    case FORALL:
      children.push(f->qarg());
      return;
    default:
      return;
    }
  }

  // the members' results come last member first
  Formula* post(Formula* f, size_t, Formula** results)
  {
    switch (f->connective()) {
    case LITERAL: {
      Literal* l = f->literal();
      // Bindings of blocks already left are still present; they cannot touch unrelated literals
      // because each variable is bound by one quantifier. Keeping f when nothing changed lets the
      // callers detect that by pointer.
      Literal* m = l->apply(skolem._bindings);
      return m == l ? f : new LiteralFormula(m);
    }
    case AND:
    case OR: {
      FormulaList* args = SubstHelper::rebuiltMembers(f->args(), results, cells);
      return args == f->args() ? f : new JunctionFormula(f->connective(), args);
    }
    case FORALL:
      return results[0] == f->qarg() ? f : new QuantifiedFormula(FORALL, f->vars(), f->sorts(), results[0]);
    case EXISTS:
      return results[0];
    default:
      return f;
    }
  }
};

Formula* Skolem::skolemise(Formula* f)
{
  SkolemiseWalk walk{*this, Lib::Stack<FormulaList*>()};
  return Lib::SafeRecursion<Formula*, Formula*, SkolemiseWalk>(walk).apply(f);
}

// Binds the block's variables to their Skolem terms and makes its choice
// axiom; the walk goes on into its body, whose literals take the bindings.
void Skolem::skolemiseBlock(Formula* block)
{
  Lib::Stack<unsigned>& domainSorts = _blockSorts;
  Lib::Stack<TermList>& fnArgs = _blockArgs;
  ensureHavingVarSorts();
  domainSorts.reset();
  fnArgs.reset();

  // Taken before the block's own variables are bound: outer existential variables are already
  // Skolem terms, while this block's quantifier is still in place. It becomes the left side of the
  // choice axiom.
  Formula* before = SubstHelper::apply(block, _bindings);
  const VarSet* args = argumentSet(block);
  unsigned arity = static_cast<unsigned>(args->size());
  VList* argVars = nullptr;
  // All variables of the block share these arguments. argVars comes out in reverse order, which
  // makes no difference to a universal prefix.
  for (const unsigned* y = args->begin(); y != args->end(); y++) {
    unsigned sort = 0;
    _sortOfVariable.find(*y, sort);
    domainSorts.push(sort);
    fnArgs.push(TermList(*y, false));
    argVars = new VList(static_cast<int>(*y), argVars);
  }

  bool showAll = env.options->showSkolemisations() || env.options->showEverything();
  bool showNonconstant = env.options->showNonconstantSkolemFunctionTrace() && arity > 0;
  for (VList* v = block->vars(); v; v = v->tail()) {
    unsigned var = static_cast<unsigned>(v->head());
    unsigned sort = 0;
    _sortOfVariable.find(var, sort);
    // Each variable gets its own function; with an empty argument set it is a constant.
    unsigned fn = addSkolemFunction(arity, domainSorts.begin(), sort, var);
    if (Color side = sideOf(_currentUnit)) {
      env.signature->getFunction(fn)->addColor(side);
    }
    _newSymbols.push(fn);
    env.statistics->introducedSkolems++;
    Term* t = Term::create(fn, arity, fnArgs.begin());
    _bindings.bind(static_cast<int>(var), t);
    // The two traces are independent, so a symbol with arguments is printed twice when both are
    // switched on.
    for (int line = 0; line < 2; line++) {
      if (!(line == 0 ? showAll : showNonconstant)) {
        continue;
      }
      env.beginOutput();
      env.out() << (line == 0 ? "Skolemising: " : "Nonconstant skolem function introduced: ") << t->toString()
                << " for X" << var << " in " << block->toString() << " in formula " << _currentUnit->toString()
                << std::endl;
      env.endOutput();
    }
  }

  // The block's variables are bound by now, so this is the body with Skolem terms put in. For
  // "exists y p(x, y)" under a universal x the axiom reads: for all x, if exists y p(x, y) then
  // p(x, s(x)), where s is the new function.
  Formula* after = SubstHelper::apply(block->qarg(), _bindings);
  Formula* axiom = new BinaryFormula(IMP, before, after);
  if (arity > 0) {
    axiom = new QuantifiedFormula(FORALL, argVars, nullptr, axiom);
  }
  FormulaUnit* choice =
      new FormulaUnit(axiom, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::CHOICE_AXIOM));
  _choiceAxiomUnits = new Lib::List<Unit*>(choice, _choiceAxiomUnits);
}

} // namespace Shell
