/*
 * Renumbers the variables of a formula unit in one walk, keeping a stack of bindings for each
 * input variable. A binder pushes fresh numbers before its body is visited, an occurrence takes
 * the innermost number and marks it used, and after the body the binder's list is rebuilt from
 * those numbers and marks before the bindings are popped. Formulas go through FormulaWalk, terms
 * through rectifyOrdinary and rectifySpecialTerm, which calls back into the formula walk, so all
 * share one Renaming. Change is detected by comparing pointers, so a step that alters nothing must
 * return its input object.
 */
#include "Shell/Preprocessing/Rectify.hpp"

#include <algorithm>

#include "Kernel/FormulaTransformer.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/EmptyStruct.hpp"
#include "Runtime/Stack.hpp"

using namespace Kernel;

namespace Shell {

typedef Lib::List<std::pair<int, bool>> BindingList;

// ---------------------------------------------------------------- renaming

Rectify::Renaming::~Renaming()
{
  // Bindings made for free variables are not undone by the walk, so their cells are still here to
  // delete.
  for (size_t i = 0; i < _capacity; i++) {
    BindingList::destroy(_array[i]);
  }
}

void Rectify::Renaming::fillInterval(size_t from, size_t to)
{
  // A null slot is how tryGetBoundAndMarkUsed recognises an unbound variable, so new slots must
  // start as null.
  for (size_t i = from; i < to; i++) {
    _array[i] = nullptr;
  }
}

int Rectify::Renaming::bind(int var)
{
  // The number is spent even if the variable is later dropped as unused; reusing it could give two
  // binders the same number.
  int n = _nextVar++;
  BindingList*& slot = (*this)[static_cast<size_t>(var)];
  slot = new BindingList(std::make_pair(n, false), slot);
  return n;
}

void Rectify::Renaming::undoBinding(int var)
{
  // Pops the innermost binding, which makes an outer binding of the same variable visible again.
  // The list must not be empty, so each call has to match an earlier bind of var.
  BindingList*& slot = (*this)[static_cast<size_t>(var)];
  BindingList* cell = slot;
  slot = cell->tail();
  delete cell;
}

bool Rectify::Renaming::tryGetBoundAndMarkUsed(int var, int& boundTo)
{
  // Slots from _capacity on do not exist yet, so the range is tested before the array is read.
  if (static_cast<size_t>(var) >= _capacity || !_array[var]) {
    return false;
  }
  // The mark goes to the innermost binding alone: in ![X0]: ?[X0]: p(X0) the outer quantifier
  // stays unused and can be dropped.
  _array[var]->head().second = true;
  boundTo = _array[var]->head().first;
  return true;
}

std::pair<int, bool> Rectify::Renaming::getBoundAndUsage(int var) const { return get(static_cast<size_t>(var))->head(); }

// ---------------------------------------------------------------- units

FormulaUnit* Rectify::rectify(FormulaUnit* unit, bool removeUnusedVars)
{
  Rectify r(removeUnusedVars);
  Formula* f = unit->formula();
  Formula* g = r.rectify(f);
  FormulaUnit* rectified = unit;
  if (g != f) {
    rectified = new FormulaUnit(g, FormulaTransformation(InferenceRule::RECTIFY, unit));
  }
  // The walk has already put the numbers in _free into g. For p(X0) it maps X0 to 0 and g is still
  // f, so no RECTIFY unit is made, but the CLOSURE unit ![X0]: p(X0) is.
  if (!r._free) {
    return rectified;
  }
  Formula* closed = new QuantifiedFormula(FORALL, r._free, nullptr, g);
  return new FormulaUnit(closed, FormulaTransformation(InferenceRule::CLOSURE, rectified));
}

void Rectify::rectify(Lib::List<Unit*>*& units)
{
  for (Lib::List<Unit*>* cell = units; cell; cell = cell->tail()) {
    Unit* u = cell->head();
    if (u->isClause()) {
      continue;
    }
    FormulaUnit* v = rectify(u->asFormulaUnit(), true);
    if (v != u) {
      cell->setHead(v);
    }
  }
}

// ---------------------------------------------------------------- formulas

// The formula walk: a quantifier binds its variables when it is entered and
// rectifies them once its body is done, so numbers go out in visiting order.
class Rectify::FormulaWalk : public FormulaTransformer {
public:
  explicit FormulaWalk(Rectify& owner) : _owner(owner) {}

protected:
  Formula* applyLiteral(Formula* g) override
  {
    Literal* l = g->literal();
    Literal* m = _owner.rectify(l);
    return m == l ? g : new LiteralFormula(m);
  }

  Formula* applyBoolTerm(Formula* g) override { return new BoolTermFormula(_owner.rectify(g->getBooleanTerm())); }

  void pushChildren(Formula* g, Lib::Stack<Child>& out) override
  {
    // Whatever out held before must keep its place, so the reversal below starts at base.
    size_t base = out.size();
    if (g->connective() == FORALL || g->connective() == EXISTS) {
      // The bindings have to exist before the body is visited, or its occurrences would be taken
      // for free variables. applyQuantified pops them.
      _owner.bindVars(g->vars());
    }
    FormulaTransformer::pushChildren(g, out);
    if (g->connective() == AND || g->connective() == OR) {
      // the members are taken from the last to the first
      std::reverse(out.begin() + base, out.end());
    }
  }

  Formula* applyJunction(Formula* g, const Results& rs) override
  {
    // rs holds the members' results from the last member to the first; the
    // input's cells are kept for the unchanged tail
    Lib::Stack<FormulaList*> cells;
    for (FormulaList* c = g->args(); c; c = c->tail()) {
      cells.push(c);
    }
    FormulaList* result = nullptr;
    bool changed = false;
    size_t i = 0;
    // Popping the cells gives them in the same last-to-first order as rs. With members A, B, C of
    // which B alone changed, C's cell is reused, then new cells are made for B and A, since a cell
    // in front of a changed one needs a new tail.
    while (cells.isNonEmpty()) {
      FormulaList* cell = cells.pop();
      Formula* h = rs[i++];
      if (!changed && h == cell->head()) {
        result = cell;
        continue;
      }
      changed = true;
      result = new FormulaList(h, result);
    }
    return result == g->args() ? g : new JunctionFormula(g->connective(), result);
  }

  Formula* applyNot(Formula* g, const Results& rs) override
  {
    return rs[0] == g->uarg() ? g : new NegatedFormula(rs[0]);
  }

  Formula* applyQuantified(Formula* g, const Results& rs) override
  {
    Formula* body = rs[0];
    // The new list is read from the bindings and their used marks, so it must be built after the
    // body is done and before unbindVars removes them.
    VList* vs = _owner.rectifyBoundVars(g->vars());
    _owner.unbindVars(g->vars());
    if (vs == g->vars() && body == g->qarg()) {
      return g;
    }
    if (!vs) {
      return body;
    }
    return new QuantifiedFormula(g->connective(), vs, nullptr, body);
  }

private:
  Rectify& _owner;
};

Formula* Rectify::rectify(Formula* f)
{
  FormulaWalk walk(*this);
  return walk.transform(f);
}

void Rectify::bindVars(VList* vs)
{
  for (VList* v = vs; v; v = v->tail()) {
    _renaming.bind(v->head());
  }
}

void Rectify::unbindVars(VList* vs)
{
  for (VList* v = vs; v; v = v->tail()) {
    _renaming.undoBinding(v->head());
  }
}

VList* Rectify::rectifyBoundVars(VList* vs)
{
  if (!vs) {
    return nullptr;
  }
  // Walked from the last cell to the first, so that the result can be built by prepending and an
  // unchanged tail can be shared.
  Lib::Stack<VList*> cells;
  for (VList* c = vs; c; c = c->tail()) {
    cells.push(c);
  }
  Lib::DHMap<int, Lib::EmptyStruct> seen;
  VList* result = nullptr;
  while (cells.isNonEmpty()) {
    VList* cell = cells.pop();
    int v = cell->head();
    // In ![X0,X0]: p(X0) the two bindings get 0 and 1, and occurrences see 1. The last cell yields
    // X1 and the first is skipped, giving ![X1]: p(X1).
    if (!seen.insert(v, Lib::EmptyStruct())) {
      continue;
    }
    std::pair<int, bool> b = _renaming.getBoundAndUsage(v);
    if (!b.second && _removeUnusedVars) {
      continue;
    }
    // A cell is reused if both its number and its tail are unchanged. In ![X0,X1]: p(X1) the
    // unused X0 goes, and X1's own cell comes back as the result.
    if (b.first == v && result == cell->tail()) {
      result = cell;
    } else {
      result = new VList(b.first, result);
    }
  }
  return result;
}

// ---------------------------------------------------------------- terms

unsigned Rectify::rectifyVar(unsigned var)
{
  int n;
  if (_renaming.tryGetBoundAndMarkUsed(static_cast<int>(var), n)) {
    return static_cast<unsigned>(n);
  }
  // In p(X5) & ![X5]: q(X5) the last member comes first: its X5 gets 0 and is unbound again. The
  // X5 of p then finds no binding and gets 1, so the closure binds X1 and no number is both bound
  // and free.
  n = _renaming.bind(static_cast<int>(var));
  // the binding stays, so later free occurrences of var find it
  _free = new VList(n, _free);
  return static_cast<unsigned>(n);
}

TermList Rectify::apply(unsigned var) { return TermList(rectifyVar(var), false); }

TermList Rectify::rectify(TermList t)
{
  if (t.isOrdinaryVar()) {
    return TermList(rectifyVar(t.var()), false);
  }
  if (t.isSpecialVar()) {
    return t;
  }
  return TermList(rectify(t.term()));
}

Term* Rectify::rectify(Term* t)
{
  if (t->shared() && t->ground()) {
    return t;
  }
  if (t->isSpecial()) {
    return rectifySpecialTerm(t);
  }
  return rectifyOrdinary(t);
}

Literal* Rectify::rectify(Literal* l)
{
  if (l->shared() && l->ground()) {
    return l;
  }
  return static_cast<Literal*>(rectifyOrdinary(l));
}

// A literal or an ordinary term, walked with an explicit stack, since a term
// may be nested far deeper than the call stack allows; arguments are visited
// left to right, so variables are numbered in the order of a recursive walk.
Term* Rectify::rectifyOrdinary(Term* t)
{
  using Frame = OrdinaryFrame;
  Lib::Stack<Frame>& frames = _frames;
  Lib::Stack<TermList>& done = _doneArgs;
  // The stacks may already hold the frames of an outer walk that reached this one through a
  // special term. This walk ends when its own first frame is gone, leaving both stacks as it found
  // them.
  size_t frameBase = frames.size();
  frames.push(Frame{t, 0, done.size(), false});
  for (;;) {
    Frame& top = frames.top();
    if (top.next < top.term->arity()) {
      TermList a = *top.term->nthArgument(top.next++);
      TermList b;
      if (a.isOrdinaryVar()) {
        b = TermList(rectifyVar(a.var()), false);
      } else if (a.isSpecialVar() || (a.term()->shared() && a.term()->ground())) {
        b = a;
      } else if (a.term()->isSpecial()) {
        // special terms hold formulas, which have their own walk
        b = TermList(rectifySpecialTerm(a.term()));
      } else {
        frames.push(Frame{a.term(), 0, done.size(), false});
        continue;
      }
      // A nested walk inside rectifySpecialTerm pushes on the same stack and may move its storage,
      // so the frame is fetched again instead of using top.
      Frame& same = frames.top();
      same.changed |= a != b;
      done.push(b);
      continue;
    }
    Term* result = top.term;
    // A frame without arguments is never marked as changed, so done is not indexed where it holds
    // nothing for the frame.
    if (top.changed) {
      // only the first frame can be a literal
      result = top.term->isLiteral() ? Literal::create(static_cast<Literal*>(top.term), &done[top.base])
                                     : Term::create(top.term, &done[top.base]);
    }
    // Saved before the pop, because top refers to the frame that is removed.
    Term* original = top.term;
    // For f(X3,g(X3)) with X3 mapped to 0, done holds X0, X0 when g is finished. Truncating to g's
    // base leaves f's X0, and the new g(X0) is pushed as f's second argument.
    done.truncate(top.base);
    frames.pop();
    if (frames.size() == frameBase) {
      return result;
    }
    frames.top().changed |= result != original;
    done.push(TermList(result));
  }
}

Term* Rectify::rectifySpecialTerm(Term* t)
{
  Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_ITE: {
    Formula* c = rectify(sd->getCondition());
    TermList th = rectify(*t->nthArgument(0));
    TermList el = rectify(*t->nthArgument(1));
    if (c == sd->getCondition() && th == *t->nthArgument(0) && el == *t->nthArgument(1)) {
      return t;
    }
    return Term::createITE(c, th, el, sd->getSort());
  }
  case Term::SF_LET: {
    VList* vars = sd->getVariables();
    // The variables of a let scope over its binding but not its body, so they are unbound before
    // the body is visited.
    bindVars(vars);
    TermList binding = rectify(sd->getBinding());
    bool removal = _removeUnusedVars;
    // A let's variables are the argument places of the symbol it defines, so an unused one has to
    // stay. The flag is changed after the binding is done, so quantifiers inside the binding still
    // lose their unused variables.
    _removeUnusedVars = false;
    VList* newVars = rectifyBoundVars(vars);
    _removeUnusedVars = removal;
    unbindVars(vars);
    TermList body = rectify(*t->nthArgument(0));
    if (newVars == vars && binding == sd->getBinding() && body == *t->nthArgument(0)) {
      return t;
    }
    return Term::createLet(sd->getFunctor(), newVars, binding, body, sd->getSort());
  }
  case Term::SF_LET_TUPLE: {
    TermList binding = rectify(sd->getBinding());
    TermList body = rectify(*t->nthArgument(0));
    if (binding == sd->getBinding() && body == *t->nthArgument(0)) {
      return t;
    }
    return Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort());
  }
  case Term::SF_FORMULA: {
    Formula* f = rectify(sd->getFormula());
    return f == sd->getFormula() ? t : Term::createFormula(f);
  }
  case Term::SF_TUPLE: {
    Term* inner = sd->getTupleTerm();
    Term* r = inner->shared() && inner->ground() ? inner : rectify(inner);
    return r == inner ? t : Term::createTuple(r);
  }
  default:
    return t;
  }
}

} // namespace Shell
