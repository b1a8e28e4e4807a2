/*
 * NewCNF: quantifiers and Skolemisation, the naming of subformulas, the
 * variable sorts and fresh variables of a unit, and the binding stores.
 *
 * Skolemisation never rewrites a formula: it puts bindings from the
 * quantified variables to Skolem terms in front of the binding lists of the
 * occurrences' generalised clauses. Within one quantified formula, the
 * occurrences with the same binding lists, or with the same argument set,
 * share their Skolem terms; the caches for that live only while that one
 * formula is processed.
 */
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"
#include "Shell/Preprocessing/Skolem.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Shell {

using namespace Kernel;
using namespace Lib;

// ------------------------------------------------------------------ binding stores

NewCNF::BindingStore::~BindingStore()
{
  while (_stored.isNonEmpty()) {
    delete _stored.pop();
  }
}

void NewCNF::BindingStore::pushAndRemember(Binding b, BindingList*& lst)
{
  BindingList::push(b, lst);
  _stored.push(lst);
  _boundVariables.insert(b.first);
}

void NewCNF::BindingStore::pushAndRememberWhileApplying(Binding b, BindingList*& lst)
{
  Substitution& subst = _applied;
  Stack<BindingList*>& st = _cells;
  // a call that threw may have left them filled
  subst.reset();
  st.reset();

  subst.bind(b.first, b.second);
  for (BindingList* cell = lst; cell; cell = cell->tail()) {
    st.push(cell);
  }
  // rebuilt from the deepest cell up: the cells below the deepest changed
  // one stay shared, every cell above it is copied
  BindingList* result = nullptr;
  bool changed = false;
  while (st.isNonEmpty()) {
    BindingList* cell = st.pop();
    Term* old = cell->head().second;
    Term* now = SubstHelper::apply(old, subst);
    if (!changed && now != old) {
      changed = true;
      result = cell->tail();
    }
    if (changed) {
      result = new BindingList(Binding(cell->head().first, now), result);
      _stored.push(result);
      _boundVariables.insert(cell->head().first);
    } else {
      result = cell;
    }
  }
  lst = result;
  pushAndRemember(b, lst);
  subst.reset();
}

// ------------------------------------------------------------------ variable sorts

void NewCNF::ensureHavingVarSorts()
{
  if (_collectedVarSorts) {
    return;
  }
  SortHelper::collectVariableSorts(_beingClausified->formula(), _varSorts);
  _collectedVarSorts = true;
  _maxVar = 0;
  auto it = _varSorts.domain();
  while (it.hasNext()) {
    unsigned v = it.next();
    if (v > _maxVar) {
      _maxVar = v;
    }
  }
}

// The default sort for a variable nothing recorded
unsigned NewCNF::varSort(unsigned var)
{
  unsigned sort = Sorts::SRT_DEFAULT;
  _varSorts.find(var, sort);
  return sort;
}

unsigned NewCNF::createFreshVariable(unsigned sort)
{
  ensureHavingVarSorts();
  _maxVar++;
  _varSorts.set(_maxVar, sort);
  return _maxVar;
}

void NewCNF::createFreshVariableRenaming(unsigned oldVar, unsigned freshVar)
{
  ensureHavingVarSorts();
  _varSorts.set(freshVar, varSort(oldVar));
  if (freshVar > _maxVar) {
    _maxVar = freshVar;
  }
}

// ------------------------------------------------------------------ quantifiers

namespace {

const Lib::SharedSet<unsigned>* toSet(VList* vars, Stack<unsigned>& scratch)
{
  for (VList* v = vars; v; v = v->tail()) {
    scratch.push(static_cast<unsigned>(v->head()));
  }
  const Lib::SharedSet<unsigned>* res = Lib::SharedSet<unsigned>::getFromArray(scratch.begin(), scratch.size());
  scratch.reset();
  return res;
}

} // namespace

// Computed bottom-up over the connectives with every subformula's set
// cached, so that the names of nested subformulas cost time linear in the
// formula, not quadratic; atoms are asked directly.
const NewCNF::VarSet* NewCNF::freeVars(Formula* f)
{
  const VarSet* res;
  if (_freeVars.find(f, res)) {
    return res;
  }
  Stack<std::pair<Formula*, bool>>& todo = _freeVarsToDo;
  todo.reset();
  todo.push({f, false});
  while (todo.isNonEmpty()) {
    auto [g, expanded] = todo.top();
    if (_freeVars.find(g)) {
      todo.pop();
      continue;
    }
    Connective c = g->connective();
    if (c == AND || c == OR || c == IFF || c == XOR || c == IMP || c == NOT || c == FORALL || c == EXISTS) {
      Formula* children[2] = {nullptr, nullptr};
      FormulaList* members = nullptr;
      switch (c) {
      case AND:
      case OR:
        members = g->args();
        break;
      case NOT:
        children[0] = g->uarg();
        break;
      case FORALL:
      case EXISTS:
        children[0] = g->qarg();
        break;
      default:
        children[0] = g->left();
        children[1] = g->right();
      }
      if (!expanded) {
        todo.top().second = true;
        for (Formula* ch : children) {
          if (ch) {
            todo.push({ch, false});
          }
        }
        for (FormulaList* m = members; m; m = m->tail()) {
          todo.push({m->head(), false});
        }
        continue;
      }
      const VarSet* set = VarSet::getEmpty();
      for (Formula* ch : children) {
        if (ch) {
          set = set->getUnion(_freeVars.get(ch));
        }
      }
      for (FormulaList* m = members; m; m = m->tail()) {
        set = set->getUnion(_freeVars.get(m->head()));
      }
      if (c == FORALL || c == EXISTS) {
        set = set->subtract(toSet(g->vars(), _freeVarsScratch));
      }
      res = set;
    } else {
      VList* fvs = g->freeVariables();
      res = toSet(fvs, _freeVarsScratch);
      VList::destroy(fvs);
    }
    _freeVars.insert(g, res);
    todo.pop();
  }
  return _freeVars.get(f);
}

void NewCNF::process(QuantifiedFormula* g, Occurrences& occurrences)
{
  bool existential = g->connective() == EXISTS;
  Occurrences::Iterator it(occurrences);
  while (it.hasNext()) {
    Occurrence& occ = it.occurrence();
    if (occ.sign() == existential) {
      skolemise(g, occ.gc->bindings, occ.gc->foolBindings);
    }
  }

  _skolemsByBindings.reset();
  _foolSkolemsByBindings.reset();
  for (auto* cache : {&_skolemsByFreeVars, &_foolSkolemsByFreeVars}) {
    auto lists = cache->range();
    while (lists.hasNext()) {
      BindingList::destroy(lists.next());
    }
    cache->reset();
  }

  // the body takes the quantifier's place; variables not Skolemised are now
  // free variables of the clauses
  Formula* body = g->qarg();
  occurrences.replaceBy(body);
  enqueue(body, occurrences);
}

void NewCNF::skolemise(QuantifiedFormula* g, BindingList*& bindings, BindingList*& foolBindings)
{
  BindingList* skolems;
  BindingList* foolSkolems;
  if (!_skolemsByBindings.find(bindings, skolems) || !_foolSkolemsByBindings.find(foolBindings, foolSkolems)) {
    Stack<unsigned>& toSubtract = _skolemSubtracted;
    Stack<unsigned>& toAddOnTop = _skolemAdded;

    // the argument set: the free variables of g, where a variable that is
    // bound already gives way to the variables of its value
    const VarSet* free = freeVars(g);
    toSubtract.reset();
    toAddOnTop.reset();
    // only a free variable that some binding names can be bound in the
    // lists: without one, the walk over every binding in scope, which would
    // make a chain of quantifiers quadratic, finds nothing and is skipped
    bool someBound = false;
    for (unsigned v : *free) {
      if (_bindingStore.boundVariables().contains(v) || _foolBindingStore.boundVariables().contains(v)) {
        someBound = true;
        break;
      }
    }
    for (BindingList* lst : {bindings, foolBindings}) {
      for (BindingList* b = someBound ? lst : nullptr; b; b = b->tail()) {
        if (!free->member(b->head().first)) {
          continue;
        }
        toSubtract.push(b->head().first);
        VariableIterator vit(b->head().second);
        while (vit.hasNext()) {
          toAddOnTop.push(vit.next().var());
        }
      }
    }
    const VarSet* subtracted = VarSet::getFromArray(toSubtract.begin(), toSubtract.size());
    const VarSet* added = VarSet::getFromArray(toAddOnTop.begin(), toAddOnTop.size());
    const VarSet* rest = free == subtracted ? VarSet::getEmpty() : free->subtract(subtracted);
    const VarSet* args = rest->getUnion(added);

    if (!_skolemsByFreeVars.find(args, skolems) || !_foolSkolemsByFreeVars.find(args, foolSkolems)) {
      skolems = nullptr;
      foolSkolems = nullptr;
      for (VList* v = g->vars(); v; v = v->tail()) {
        unsigned var = static_cast<unsigned>(v->head());
        Term* skolem = createSkolemTerm(var, args);
        env.statistics->introducedSkolems++;
        if (skolem->isSpecial()) {
          BindingList::push(Binding(var, skolem), foolSkolems);
        } else {
          BindingList::push(Binding(var, skolem), skolems);
        }
      }
      _skolemsByFreeVars.insert(args, skolems);
      _foolSkolemsByFreeVars.insert(args, foolSkolems);
    }
    _skolemsByBindings.insert(bindings, skolems);
    _foolSkolemsByBindings.insert(foolBindings, foolSkolems);
  }

  // the templates hold their bindings in reverse quantifier order, so the
  // copies stand in quantifier order in front of the old cells
  for (BindingList* b = skolems; b; b = b->tail()) {
    _bindingStore.pushAndRemember(b->head(), bindings);
  }
  for (BindingList* b = foolSkolems; b; b = b->tail()) {
    _foolBindingStore.pushAndRemember(b->head(), foolBindings);
  }
}

Term* NewCNF::createSkolemTerm(unsigned var, const VarSet* free)
{
  Stack<unsigned>& domainSorts = _newSymbolSorts;
  Stack<TermList>& fnArgs = _newSymbolArgs;

  unsigned arity = static_cast<unsigned>(free->size());
  ensureHavingVarSorts();
  unsigned rangeSort = varSort(var);

  domainSorts.reset();
  fnArgs.reset();
  for (unsigned u : *free) {
    domainSorts.push(varSort(u));
    fnArgs.push(TermList(u, false));
  }

  bool inGoal = static_cast<unsigned>(_beingClausified->inputType()) > 1;
  Term* res;
  if (rangeSort == Sorts::SRT_BOOL) {
    unsigned p = Skolem::addSkolemPredicate(arity, domainSorts.begin(), var);
    noteNewSymbol(false, p);
    if (Color side = Skolem::sideOf(_beingClausified)) {
      env.signature->getPredicate(p)->addColor(side);
    }
    if (inGoal) {
      env.signature->getPredicate(p)->markInGoal();
    }
    Literal* atom = Literal::create(p, arity, true, false, fnArgs.begin());
    res = Term::createFormula(new LiteralFormula(atom));
  } else {
    unsigned f = Skolem::addSkolemFunction(arity, domainSorts.begin(), rangeSort, var);
    noteNewSymbol(true, f);
    Signature::Symbol* sym = env.signature->getFunction(f);
    if (Color side = Skolem::sideOf(_beingClausified)) {
      sym->addColor(side);
    }
    if (inGoal) {
      sym->markInGoal();
    }
    if (forInduction) {
      sym->markInductionSkolem();
      sym->markSkolem();
    }
    res = Term::create(f, arity, fnArgs.begin());
  }
  domainSorts.reset();
  fnArgs.reset();
  return res;
}

// ------------------------------------------------------------------ naming

void NewCNF::nameSubformula(Formula* f, Occurrences& occurrences)
{
  const VarSet* free = freeVars(f);
  List<unsigned>* vars = nullptr;
  for (unsigned v : *free) {
    List<unsigned>::push(v, vars); // descending
  }
  Formula* name = new LiteralFormula(createNamingLiteral(f, vars));
  List<unsigned>::destroy(vars);
  env.statistics->introducedNames++;

  occurrences.replaceBy(name);
  // f comes back from the queue with the occurrences of its definition
  enqueue(f);

  bool negative = false;
  bool positive = false;
  Occurrences::Iterator it(occurrences);
  while (it.hasNext() && !(negative && positive)) {
    if (it.occurrence().sign()) {
      positive = true;
    } else {
      negative = true;
    }
  }
  // only the directions of the equivalence that the occurrences need
  if (negative) {
    introduceGenClause(GenLiteral(name, true), GenLiteral(f, false));
  }
  if (positive) {
    introduceGenClause(GenLiteral(name, false), GenLiteral(f, true));
  }
  // nothing else holds these cells: the positions now hold the name
  occurrences.destroy();
}

Literal* NewCNF::createNamingLiteral(Formula* f, List<unsigned>* vars)
{
  Stack<unsigned>& domainSorts = _newSymbolSorts;
  Stack<TermList>& predArgs = _newSymbolArgs;

  unsigned arity = static_cast<unsigned>(List<unsigned>::length(vars));
  unsigned p = env.signature->addNamePredicate(arity);
  noteNewSymbol(false, p);
  Signature::Symbol* sym = env.signature->getPredicate(p);
  if (env.colorUsed) {
    Color c = f->getColor();
    if (c != COLOR_TRANSPARENT) {
      sym->addColor(c);
    }
    if (f->getSkip()) {
      sym->markSkip();
    }
  }

  domainSorts.reset();
  predArgs.reset();
  ensureHavingVarSorts();
  for (List<unsigned>* v = vars; v; v = v->tail()) {
    domainSorts.push(varSort(v->head()));
    predArgs.push(TermList(v->head(), false));
  }
  sym->setType(OperatorType::getPredicateType(arity, domainSorts.begin()));
  Literal* res = Literal::create(p, arity, true, false, predArgs.begin());
  domainSorts.reset();
  predArgs.reset();
  return res;
}

} // namespace Shell
