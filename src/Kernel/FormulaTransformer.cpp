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

namespace {

Formula* rebuildBinary(Formula* f, Formula* left, Formula* right)
{
  if (left == f->left() && right == f->right()) {
    return f;
  }
  return new BinaryFormula(f->connective(), left, right);
}

} // namespace

// ---------------------------------------------------------------- the frame

Formula* FormulaTransformer::apply(Formula* f)
{
  if (!preApply(f)) {
    return f;
  }
  Formula* res;
  switch (f->connective()) {
  case LITERAL: res = applyLiteral(f); break;
  case AND: res = applyAnd(f); break;
  case OR: res = applyOr(f); break;
  case IMP: res = applyImp(f); break;
  case IFF: res = applyIff(f); break;
  case XOR: res = applyXor(f); break;
  case NOT: res = applyNot(f); break;
  case FORALL: res = applyForAll(f); break;
  case EXISTS: res = applyExists(f); break;
  case TRUE:
  case FALSE: res = applyTrueFalse(f); break;
  case BOOL_TERM: res = new BoolTermFormula(apply(f->getBooleanTerm())); break;
  default:
    // named formulas exist only after preprocessing: passed through
    res = f;
    break;
  }
  postApply(f, res);
  return res;
}

Formula* FormulaTransformer::applyJunction(Formula* f)
{
  FormulaList* members = f->args();
  if (!members) {
    return f;
  }
  FormulaList* result = nullptr;
  FormulaList** link = &result;
  bool changed = false;
  for (FormulaList* it = members; it; it = it->tail()) {
    Formula* g = apply(it->head());
    if (g != it->head()) {
      changed = true;
    }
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
  if (!changed) {
    FormulaList::destroy(result);
    return f;
  }
  return new JunctionFormula(f->connective(), result);
}

Formula* FormulaTransformer::rebuildNot(Formula* f, Formula* newArg)
{
  if (newArg == f->uarg()) {
    return f;
  }
  if (newArg->connective() == NOT) {
    return newArg->uarg();
  }
  return new NegatedFormula(newArg);
}

Formula* FormulaTransformer::applyNot(Formula* f) { return rebuildNot(f, apply(f->uarg())); }

Formula* FormulaTransformer::applyBinary(Formula* f)
{
  Formula* left = apply(f->left());
  Formula* right = apply(f->right());
  return rebuildBinary(f, left, right);
}

Formula* FormulaTransformer::applyQuantified(Formula* f)
{
  Formula* g = apply(f->qarg());
  if (g == f->qarg()) {
    return f;
  }
  // the variable list is shared; the sort list is dropped
  return new QuantifiedFormula(f->connective(), f->vars(), nullptr, g);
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

PolarityAwareFormulaTransformer::PolarityAwareFormulaTransformer() : _varSorts(nullptr), _polarity(1)
{
  Lib::Recycler::get(_varSorts);
}

PolarityAwareFormulaTransformer::~PolarityAwareFormulaTransformer() { Lib::Recycler::release(_varSorts); }

Formula* PolarityAwareFormulaTransformer::transformWithPolarity(Formula* f, int polarity)
{
  _varSorts->reset();
  SortHelper::collectVariableSorts(f, *_varSorts);
  _polarity = polarity;
  return apply(f);
}

unsigned PolarityAwareFormulaTransformer::getVarSort(unsigned var) const
{
  unsigned sort;
  return _varSorts->find(var, sort) ? sort : 0;
}

Formula* PolarityAwareFormulaTransformer::applyNot(Formula* f)
{
  int saved = _polarity;
  _polarity = -saved;
  Formula* g = apply(f->uarg());
  _polarity = saved;
  return rebuildNot(f, g);
}

Formula* PolarityAwareFormulaTransformer::applyImp(Formula* f)
{
  int saved = _polarity;
  _polarity = -saved;
  Formula* left = apply(f->left());
  _polarity = saved;
  Formula* right = apply(f->right());
  return rebuildBinary(f, left, right);
}

Formula* PolarityAwareFormulaTransformer::applyBinary(Formula* f)
{
  int saved = _polarity;
  _polarity = 0;
  Formula* left = apply(f->left());
  Formula* right = apply(f->right());
  _polarity = saved;
  return rebuildBinary(f, left, right);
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
  scan(units);
  bool modified = false;
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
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

  UnitList* introduced = getIntroducedFormulas();
  if (introduced) {
    modified = true;
    if (!units) {
      units = introduced;
    } else {
      // in front of the last remaining unit
      UnitList** lastLink = &units;
      while ((*lastLink)->tail()) {
        lastLink = (*lastLink)->tailRef();
      }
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
  for (size_t i = premAcc.size(); i > 0; i--) {
    UnitList::push(premAcc[i - 1], premises);
  }
  UnitList::push(unit, premises);
  return premises;
}

bool ScanAndApplyLiteralTransformer::apply(FormulaUnit* unit, Unit*& res)
{
  static Lib::Stack<Unit*> premAcc;
  premAcc.reset();

  LitFormulaTransformer ft(*this, premAcc);
  Formula* f = unit->formula();
  Formula* g = ft.transform(f);
  if (g == f) {
    return false;
  }
  res = new FormulaUnit(g, FormulaTransformationMany(_rule, premiseList(unit, premAcc)));
  return true;
}

bool ScanAndApplyLiteralTransformer::apply(Clause* cl, Unit*& res)
{
  static Lib::Stack<Literal*> lits;
  static Lib::Stack<Unit*> premAcc;
  lits.reset();
  premAcc.reset();

  bool changed = false;
  unsigned n = cl->length();
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*cl)[i];
    Literal* r = apply(lit, premAcc);
    changed = changed || r != lit;
    lits.push(r);
  }
  if (!changed) {
    return false;
  }
  // the new clause holds the replacements last literal first
  static Lib::Stack<Literal*> reversed;
  reversed.reset();
  for (size_t i = lits.size(); i > 0; i--) {
    reversed.push(lits[i - 1]);
  }
  res = Clause::fromStack(reversed, FormulaTransformationMany(_rule, premiseList(cl, premAcc)));
  return true;
}

} // namespace Kernel
