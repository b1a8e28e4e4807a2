/*
 * Rewrites formulas bottom-up over explicit stacks and carries changed results up to unit lists
 * and the problem. A walk enters a formula, passes leaves straight to their hook, and opens a
 * frame for an inner formula that stays until its children's results are in or a hook ends it
 * early. Change is detected by comparing pointers at each level, so a hook that returns its
 * argument keeps the old node and, further up, the old unit. The current polarity is a member
 * shared by the hooks and by nested walks, which is why each walk restores it. The scan-and-apply
 * part scans the whole list first, then rewrites unit by unit, and adds introduced units last.
 */
#include "Kernel/FormulaTransformer.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/TermTransformer.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/UniquePersistentIterator.hpp"

namespace Kernel {

// ---------------------------------------------------------------- the frame

bool FormulaTransformer::Results::changed() const
{
  // Compares identity, not structure: a result that is a fresh but equal node counts as a change.
  for (size_t i = 0; i < _size; i++) {
    if (_results[i] != _children[i].formula) {
      return true;
    }
  }
  return false;
}

// An inner formula gets a frame when it is entered; its children are
// entered one at a time, and it is built once the last result is in (or
// endsEarly says so). Each frame's children and results sit on top of the
// shared stacks while it is open.
Formula* FormulaTransformer::apply(Formula* f, int polarity)
{
  struct Frame {
    Formula* f; // as preApply left it
    int polarity;
    size_t childBase; // its children's first entry in children
    size_t next; // its child to enter next
    size_t resultBase; // its children's first entry in results
    size_t seen; // results endsEarly was asked about
  };
  // These stacks are local to the call, so a hook may start another walk without disturbing the
  // frames of this one.
  Lib::Stack<Frame> frames;
  Lib::Stack<Child> children;
  Lib::Stack<Formula*> results;
  int outerPolarity = _polarity;

  auto enter = [&](Formula* g, int p) {
    _polarity = p;
    if (!preApply(g)) {
      // The formula still needs a result entry here, because the parent frame counts results to
      // know how many children are done.
      results.push(g);
      return;
    }
    Formula* res;
    switch (g->connective()) {
    case LITERAL: res = applyLiteral(g); break;
    case TRUE:
    case FALSE: res = applyTrueFalse(g); break;
    case BOOL_TERM: res = applyBoolTerm(g); break;
    case AND:
    case OR:
    case IMP:
    case IFF:
    case XOR:
    case NOT:
    case FORALL:
    case EXISTS: {
      // Both bases are taken before the children are listed. Entries below them belong to the
      // enclosing frames and must survive when this frame closes.
      size_t base = children.size();
      pushChildren(g, children);
      // The frame stores the member and not p, since preApply may have changed the polarity, and
      // pushChildren has already derived the children's polarities from the changed value.
      frames.push(Frame{g, _polarity, base, base, results.size(), 0});
      return;
    }
    default:
      // named formulas exist only after preprocessing: passed through
      res = g;
      break;
    }
    postApply(g, res);
    results.push(res);
  };

  enter(f, polarity);
  // Each round gives the top frame one step. For a => b: round one enters a, round two sees one
  // result, asks endsEarly and enters b, round three sees two results, asks again and calls
  // applyImp.
  while (frames.isNonEmpty()) {
    Frame& top = frames.top();
    // Entering a child overwrote the member, so it is set back before this frame's hooks run.
    _polarity = top.polarity;
    size_t n = results.size() - top.resultBase;
    // A view into the two stacks, not a copy. It is valid only until they are next pushed to or
    // truncated, so hooks must not keep it.
    Results sofar(children.begin() + top.childBase, results.begin() + top.resultBase, n);
    Formula* res = nullptr;
    bool ended = false;
    // Keeps endsEarly to one call per new result. It is not asked at n = 0, so a formula without
    // children goes straight to applyInner.
    if (n > top.seen) {
      top.seen = n;
      ended = endsEarly(top.f, sofar, res);
    }
    if (!ended) {
      // The top frame's children are the topmost entries, because frames opened above it have
      // already removed theirs. The stack's end is therefore also the end of its own list.
      if (top.next < children.size()) {
        // The child is copied and next advanced before entering, since enter may push to both
        // children and frames and so move what top refers to.
        Child c = children[top.next++];
        enter(c.formula, c.polarity);
        continue;
      }
      res = applyInner(top.f, sofar);
    }
    // The frame is copied out first because its bases are still needed. Truncating also discards
    // children that endsEarly left unvisited, and the single result then takes the place of the
    // children's results in the parent's count.
    Frame fr = frames.pop();
    children.truncate(fr.childBase);
    results.truncate(fr.resultBase);
    postApply(fr.f, res);
    results.push(res);
  }
  // A walk started from inside a hook, as for a boolean term, must leave the outer walk's polarity
  // as it was.
  _polarity = outerPolarity;
  return results.pop();
}

Formula* FormulaTransformer::applyInner(Formula* f, const Results& rs)
{
  switch (f->connective()) {
  case AND: return applyAnd(f, rs);
  case OR: return applyOr(f, rs);
  case IMP: return applyImp(f, rs);
  case IFF: return applyIff(f, rs);
  case XOR: return applyXor(f, rs);
  case NOT: return applyNot(f, rs);
  case FORALL: return applyForAll(f, rs);
  default: return applyExists(f, rs);
  }
}

void FormulaTransformer::pushChildren(Formula* f, Lib::Stack<Child>& out)
{
  // For a => b at polarity 1, a is met at -1 and b at 1. At polarity 0 negation changes nothing,
  // so everything below an equivalence stays at 0 under this rule.
  int p = _polarity;
  switch (f->connective()) {
  case AND:
  case OR:
    for (FormulaList* it = f->args(); it; it = it->tail()) {
      out.push(Child{it->head(), p});
    }
    break;
  case IMP:
    out.push(Child{f->left(), -p});
    out.push(Child{f->right(), p});
    break;
  case IFF:
  case XOR:
    out.push(Child{f->left(), 0});
    out.push(Child{f->right(), 0});
    break;
  case NOT:
    out.push(Child{f->uarg(), -p});
    break;
  default:
    out.push(Child{f->qarg(), p});
    break;
  }
}

Formula* FormulaTransformer::applyBoolTerm(Formula* f) { return new BoolTermFormula(apply(f->getBooleanTerm())); }

// Builds a new list, leaving the cells of the old formula untouched. Flattening happens only when
// some child changed: if b becomes c & d, then a & b gives a & c & d, whereas an unchanged a & (c
// & d) stays nested.
Formula* FormulaTransformer::applyJunction(Formula* f, const Results& rs)
{
  if (!rs.changed()) {
    return f;
  }
  FormulaList* result = nullptr;
  // Points at the tail slot to fill next, so members are appended in order without walking the
  // list again.
  FormulaList** link = &result;
  for (size_t i = 0; i < rs.size(); i++) {
    Formula* g = rs[i];
    if (g->connective() == f->connective()) {
      // one level of flattening
      for (FormulaList* sub = g->args(); sub; sub = sub->tail()) {
        *link = new FormulaList(sub->head());
        link = (*link)->tailRef();
      }
    } else {
      *link = new FormulaList(g);
      link = (*link)->tailRef();
    }
  }
  return new JunctionFormula(f->connective(), result);
}

Formula* FormulaTransformer::rebuildNot(Formula* f, Formula* newArg)
{
  if (newArg == f->uarg()) {
    return f;
  }
  // If p in ~p became ~q, the result is q itself rather than ~~q.
  if (newArg->connective() == NOT) {
    return newArg->uarg();
  }
  return new NegatedFormula(newArg);
}

Formula* FormulaTransformer::applyBinary(Formula* f, const Results& rs)
{
  if (rs[0] == f->left() && rs[1] == f->right()) {
    return f;
  }
  return new BinaryFormula(f->connective(), rs[0], rs[1]);
}

Formula* FormulaTransformer::applyQuantified(Formula* f, const Results& rs)
{
  if (rs[0] == f->qarg()) {
    return f;
  }
  // the variable list is shared; the sort list is dropped
  return new QuantifiedFormula(f->connective(), f->vars(), nullptr, rs[0]);
}

TermList FormulaTransformer::apply(TermList t)
{
  if (t.isVar()) {
    return t;
  }
  Term* trm = t.term();
  if (trm->isSpecial()) {
    Term::SpecialTermData* sd = trm->getSpecialData();
    switch (trm->functor()) {
    case Term::SF_ITE: {
      // The branches are walked before the condition, an order that hooks with side effects will
      // observe.
      TermList elseBranch = apply(*trm->nthArgument(1));
      TermList thenBranch = apply(*trm->nthArgument(0));
      Formula* cond = apply(sd->getCondition());
      return TermList(Term::createITE(cond, thenBranch, elseBranch, sd->getSort()));
    }
    case Term::SF_LET: {
      TermList body = apply(*trm->nthArgument(0));
      TermList binding = apply(sd->getBinding());
      return TermList(Term::createLet(sd->getFunctor(), sd->getVariables(), binding, body, sd->getSort()));
    }
    case Term::SF_LET_TUPLE: {
      TermList body = apply(*trm->nthArgument(0));
      TermList binding = apply(sd->getBinding());
      return TermList(Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort()));
    }
    case Term::SF_FORMULA:
      return TermList(Term::createFormula(apply(sd->getFormula())));
    case Term::SF_TUPLE:
      // The tuple's inner term is walked as an ordinary term, and the result is read back with
      // term(), so it must not be a variable.
      return TermList(Term::createTuple(apply(TermList(sd->getTupleTerm())).term()));
    default:
      return t;
    }
  }
  if (trm->shared()) {
    return t; // a shared term holds no special term
  }
  unsigned arity = trm->arity();
  Lib::Stack<TermList> args(arity);
  for (unsigned i = 0; i < arity; i++) {
    args.push(apply(*trm->nthArgument(i)));
  }
  // With arity 0 the stack is empty and has no first element to take the address of, hence the
  // null.
  return TermList(Term::create(trm, arity ? &args[0] : nullptr));
}

// ---------------------------------------------------------------- term transformers on literals

Formula* TermTransformingFormulaTransformer::applyLiteral(Formula* f)
{
  Literal* lit = f->literal();
  Literal* res = _termTransformer.transform(lit);
  return res == lit ? f : new LiteralFormula(res);
}

Formula* TermTransformerTransformTransformedFormulaTransformer::applyLiteral(Formula* f)
{
  Literal* lit = f->literal();
  Literal* res = _termTransformer.transform(lit);
  return res == lit ? f : new LiteralFormula(res);
}

// ---------------------------------------------------------------- polarity

PolarityAwareFormulaTransformer::PolarityAwareFormulaTransformer() : _varSorts(nullptr)
{
  Lib::Recycler::get(_varSorts);
}

PolarityAwareFormulaTransformer::~PolarityAwareFormulaTransformer() { Lib::Recycler::release(_varSorts); }

Formula* PolarityAwareFormulaTransformer::transformWithPolarity(Formula* f, int polarity)
{
  // One map serves successive calls, so it is emptied first; otherwise sorts of equally numbered
  // variables from an earlier formula would remain.
  _varSorts->reset();
  SortHelper::collectVariableSorts(f, *_varSorts);
  return apply(f, polarity);
}

unsigned PolarityAwareFormulaTransformer::getVarSort(unsigned var) const
{
  unsigned sort;
  return _varSorts->find(var, sort) ? sort : 0;
}

// ---------------------------------------------------------------- unit transformers

void FormulaUnitTransformer::transform(UnitList*& units)
{
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
    Unit* u = cell->head();
    if (u->isClause()) {
      link = cell->tailRef();
      continue;
    }
    FormulaUnit* res = transform(u->asFormulaUnit());
    // Unlinking leaves link where it is, since it now leads to the following cell. Only the list
    // cell is freed, not the unit.
    if (!res) {
      *link = cell->tail();
      delete cell;
      continue;
    }
    cell->setHead(res);
    link = cell->tailRef();
  }
}

FormulaUnit* LocalFormulaUnitTransformer::transform(FormulaUnit* u)
{
  Formula* f = u->formula();
  Formula* g = transform(f);
  if (g == f) {
    return u;
  }
  return new FormulaUnit(g, FormulaTransformation(_rule, u));
}

// ---------------------------------------------------------------- scan and apply

void ScanAndApplyFormulaUnitTransformer::apply(Problem& prb)
{
  if (apply(prb.unitList())) {
    updateModifiedProblem(prb);
  }
}

void ScanAndApplyFormulaUnitTransformer::updateModifiedProblem(Problem& prb) { prb.invalidateEverything(); }

bool ScanAndApplyFormulaUnitTransformer::apply(UnitList*& units)
{
  // The scan sees the list before any unit is rewritten or removed.
  scan(units);
  bool modified = false;
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
    // Left unset until the hook fills it, so an override that returns true must assign res, with
    // null meaning removal.
    Unit* res;
    if (!apply(cell->head(), res)) {
      link = cell->tailRef();
      continue;
    }
    modified = true;
    if (res) {
      cell->setHead(res);
      link = cell->tailRef();
    } else {
      *link = cell->tail();
      delete cell;
    }
  }

  // Asked for after the rewriting, so units created during it can be included. The introduced
  // units themselves are neither scanned nor rewritten in this pass.
  UnitList* introduced = getIntroducedFormulas();
  if (introduced) {
    modified = true;
    if (!units) {
      units = introduced;
    } else {
      // in front of the last remaining unit
      UnitList** lastLink = &units;
      // Stops at the slot holding the last cell: units a, b, c with introduced x, y become a, b,
      // x, y, c, and a lone a becomes x, y, a.
      while ((*lastLink)->tail()) {
        lastLink = (*lastLink)->tailRef();
      }
      // The last cell must be attached behind the introduced list before its slot is overwritten,
      // or it would be lost.
      introduced->lastCell()->setTail(*lastLink);
      *lastLink = introduced;
    }
  }
  return modified;
}

bool ScanAndApplyFormulaUnitTransformer::apply(Unit* u, Unit*& res)
{
  if (u->isClause()) {
    return apply(u->asClause(), res);
  }
  return apply(u->asFormulaUnit(), res);
}

Formula* ScanAndApplyLiteralTransformer::LitFormulaTransformer::applyLiteral(Formula* f)
{
  Literal* lit = f->literal();
  Literal* res = _parent.apply(lit, _premAcc);
  return res == lit ? f : new LiteralFormula(res);
}

UnitList* ScanAndApplyLiteralTransformer::premiseList(Unit* unit, Lib::Stack<Unit*>& premAcc)
{
  Lib::makeUnique(premAcc);
  UnitList* premises = nullptr;
  // Pushing puts each unit in front, so going backwards keeps the stack's order: p, q after the
  // duplicates are gone gives unit, p, q.
  for (size_t i = premAcc.size(); i > 0; i--) {
    UnitList::push(premAcc[i - 1], premises);
  }
  UnitList::push(unit, premises);
  return premises;
}

bool ScanAndApplyLiteralTransformer::apply(FormulaUnit* unit, Unit*& res)
{
  Lib::Stack<Unit*> premAcc;
  LitFormulaTransformer ft(*this, premAcc);
  Formula* f = unit->formula();
  Formula* g = ft.transform(f);
  // Nothing was replaced, so res stays unset and whatever the hook collected is dropped with the
  // local stack.
  if (g == f) {
    return false;
  }
  res = new FormulaUnit(g, FormulaTransformationMany(_rule, premiseList(unit, premAcc)));
  return true;
}

bool ScanAndApplyLiteralTransformer::apply(Clause* cl, Unit*& res)
{
  Lib::Stack<Literal*> lits;
  Lib::Stack<Unit*> premAcc;

  bool changed = false;
  unsigned n = cl->length();
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*cl)[i];
    Literal* r = apply(lit, premAcc);
    // The hook is called on its own line, so every literal is offered to it even after a change
    // has been found.
    changed = changed || r != lit;
    lits.push(r);
  }
  if (!changed) {
    return false;
  }
  // the new clause holds the replacements last literal first
  Lib::Stack<Literal*> reversed(lits.size());
  // If b in the clause a, b is replaced by c, the stack passed on is c, a.
  for (size_t i = lits.size(); i > 0; i--) {
    reversed.push(lits[i - 1]);
  }
  res = Clause::fromStack(reversed, FormulaTransformationMany(_rule, premiseList(cl, premAcc)));
  return true;
}

} // namespace Kernel
