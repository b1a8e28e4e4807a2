/*
 * Removes formulas, conditionals and lets that occur as terms, mainly by naming them with symbols
 * whose definitions go in front of the units. A formula's connectives are walked by FormulaWalk,
 * its leaves go to processLeaf, and terms go to process, which starts a new walk for a formula it
 * finds in a term. A flag tells process whether the place wants a formula or a term, and the
 * matching one of two results is filled. The walk relies on _currentUnit and _variableSorts, set
 * for each unit before it starts.
 */
#include "Shell/Preprocessing/FOOLElimination.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/SafeRecursion.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Preprocessing/SymbolOccurrenceReplacement.hpp"

using namespace Kernel;
using Lib::env;
using Shell::tracingPreprocessing;

const char* FOOLElimination::BOOL_PREFIX = "bG";
const char* FOOLElimination::ITE_PREFIX = "iG";
const char* FOOLElimination::LET_PREFIX = "lG";

// ---------------------------------------------------------------- problems and units

void FOOLElimination::apply(Problem& prb)
{
  apply(prb.unitList());
  prb.noteFOOLEliminated();
}

void FOOLElimination::apply(Lib::List<Unit*>*& units)
{
  for (Lib::List<Unit*>* cell = units; cell; cell = cell->tail()) {
    Unit* u = cell->head();
    if (u->isClause()) {
      Clause* c = u->asClause();
      // Clauses are checked, not rewritten: an unshared literal holds a special term, and that is
      // an input error here.
      for (unsigned i = 0; i < c->length(); i++) {
        if (!(*c)[i]->shared()) {
          throw Lib::UserErrorException("Input clauses (cnf) cannot use $ite, $let or $o terms. Error in ",
                                        c->literalsOnlyToString());
        }
      }
      continue;
    }
    FormulaUnit* v = apply(u->asFormulaUnit());
    if (v != u) {
      cell->setHead(v);
    }
  }
  // Added after the loop so that the walk does not visit them; they are built from processed
  // parts. Clearing _definitions hands the cells to the caller's list and leaves nothing to be
  // added twice.
  if (_definitions) {
    _definitions->lastCell()->setTail(units);
    units = _definitions;
    _definitions = nullptr;
  }
}

// A boolean term standing as a formula or an unshared literal is enough. Other units are returned
// untouched, without even being rectified.
bool FOOLElimination::needsElimination(FormulaUnit* unit)
{
  SubformulaIterator sfi(unit->formula());
  while (sfi.hasNext()) {
    Formula* f = sfi.next();
    if (f->connective() == BOOL_TERM || (f->connective() == LITERAL && !f->literal()->shared())) {
      return true;
    }
  }
  return false;
}

FormulaUnit* FOOLElimination::apply(FormulaUnit* unit)
{
  if (!needsElimination(unit)) {
    return unit;
  }
  // Rectified first because _variableSorts has one entry per variable number for the whole unit,
  // which needs each number to be bound once.
  FormulaUnit* u = Shell::Rectify::rectify(unit, true);
  _currentUnit = u;
  _variableSorts.reset();
  SortHelper::collectVariableSorts(u->formula(), _variableSorts);
  Formula* f = u->formula();
  // addDefinition puts new cells at the front, so the cells from _definitions up to this one are
  // those made for this unit.
  Lib::List<Unit*>* earlier = _definitions;
  Formula* g = process(f);
  if (g == f) {
    return u;
  }
  // the result follows from the unit only with the definitions of the
  // symbols it now holds
  Lib::List<Unit*>* premises = new Lib::List<Unit*>(u, nullptr);
  // Each is inserted right after u, which turns the newest-first list round: d2, d1 gives the
  // premises u, d1, d2.
  for (Lib::List<Unit*>* d = _definitions; d != earlier; d = d->tail()) {
    premises->setTail(new Lib::List<Unit*>(d->head(), premises->tail()));
  }
  FormulaUnit* res = new FormulaUnit(g, NonspecificInferenceMany(InferenceRule::FOOL_ELIMINATION, premises));
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] " << unit->toString() << "\n";
    env.out() << "[PP] " << res->toString() << "\n";
    env.endOutput();
  }
  return res;
}

// ---------------------------------------------------------------- formulas

// A formula's connectives are walked with stacks of their own (a junction
// may nest deeper than the native stack allows), in the order of a
// recursive walk: new symbols are numbered as made.
struct FOOLElimination::FormulaWalk {
  FOOLElimination& elimination;

  // Such an IFF or XOR becomes an equality between terms, so its sides are not handed to the walk
  // as children.
  static bool booleanTermsOnly(Formula* f)
  {
    return f->left()->connective() == BOOL_TERM && f->right()->connective() == BOOL_TERM;
  }

  void getChildren(Formula* f, Lib::Stack<Formula*>& children)
  {
    switch (f->connective()) {
    case AND:
    case OR:
      for (FormulaList* c = f->args(); c; c = c->tail()) {
        children.push(c->head());
      }
      return;
    case IMP:
      // the right side first, as for IFF below
      children.push(f->right());
      children.push(f->left());
      return;
    case IFF:
    case XOR:
      if (!booleanTermsOnly(f)) {
        children.push(f->left());
        children.push(f->right());
      }
      return;
    case NOT:
      children.push(f->uarg());
      return;
    case FORALL:
    case EXISTS:
      children.push(f->qarg());
      return;
    default:
      return;
    }
  }

  Formula* post(Formula* f, size_t count, Formula** done)
  {
    switch (f->connective()) {
    case AND:
    case OR: {
      FormulaList* members = nullptr;
      for (size_t i = count; i > 0; i--) {
        members = new FormulaList(done[i - 1], members);
      }
      return new JunctionFormula(f->connective(), members);
    }
    case IMP:
      // getChildren gave the right side first, so done[0] is the right and done[1] the left.
      return new BinaryFormula(IMP, done[1], done[0]);
    case IFF:
    case XOR:
      return count ? new BinaryFormula(f->connective(), done[0], done[1]) : elimination.processLeaf(f);
    case NOT:
      return new NegatedFormula(done[0]);
    case FORALL:
    case EXISTS:
      return new QuantifiedFormula(f->connective(), f->vars(), f->sorts(), done[0]);
    default:
      return elimination.processLeaf(f);
    }
  }
};

Formula* FOOLElimination::process(Formula* f)
{
  FormulaWalk walk{*this};
  // The walk spares the native stack for connectives; nested terms, and formulas inside them,
  // still recurse through process.
  return Lib::SafeRecursion<Formula*, Formula*, FormulaWalk>(walk).apply(f);
}

// A formula without connectives to walk: a literal, a boolean term, an
// equivalence of two boolean terms, a constant.
Formula* FOOLElimination::processLeaf(Formula* f)
{
  switch (f->connective()) {
  case LITERAL: {
    Literal* l = f->literal();
    // An equality with a boolean term on some side is an equivalence of formulas: X = (p & q)
    // becomes (X = $true) <=> (p & q), and X != (p & q) the same with XOR. Two variables are left
    // to the general case below, since isBoolean is asked of terms only.
    if (l->isEquality()) {
      TermList s = *l->nthArgument(0);
      TermList t = *l->nthArgument(1);
      bool sBool = s.isTerm() && s.term()->isBoolean();
      bool tBool = t.isTerm() && t.term()->isBoolean();
      Formula* f1 = nullptr;
      Formula* f2 = nullptr;
      if (s.isVar() && t.isTerm() && tBool) {
        f1 = toEquality(s);
        f2 = processAsFormula(t);
      } else if (t.isVar() && s.isTerm() && sBool) {
        f1 = processAsFormula(s);
        f2 = toEquality(t);
      } else if (s.isTerm() && t.isTerm() && (sBool || tBool)) {
        f1 = processAsFormula(s);
        f2 = processAsFormula(t);
      }
      if (f1) {
        Formula* res = new BinaryFormula(l->isPositive() ? IFF : XOR, f1, f2);
        if (tracingPreprocessing()) {
          reportProcessed(f->toString(), res->toString());
        }
        return res;
      }
    }
    Lib::Stack<TermList> args(l->arity());
    for (unsigned i = 0; i < l->arity(); i++) {
      args.push(process(*l->nthArgument(i)));
    }
    Formula* res = new LiteralFormula(Literal::create(l, args.begin()));
    if (tracingPreprocessing()) {
      reportProcessed(f->toString(), res->toString());
    }
    return res;
  }
  case IFF:
  case XOR: {
    // of two boolean terms (FormulaWalk takes the others apart)
    TermList right = process(f->right()->getBooleanTerm());
    TermList left = process(f->left()->getBooleanTerm());
    // Polarity carries the connective: IFF gives =, XOR gives !=, over the boolean sort.
    // Processing the right side first fixes the numbering of the symbols made.
    Formula* res = new LiteralFormula(Literal::createEquality(f->connective() == IFF, left, right, Sorts::SRT_BOOL));
    if (tracingPreprocessing()) {
      reportProcessed(f->toString(), res->toString());
    }
    return res;
  }
  case BOOL_TERM: {
    TermList t = f->getBooleanTerm();
    Formula* res = t.isVar() ? toEquality(t) : processAsFormula(t);
    if (tracingPreprocessing()) {
      reportProcessed(f->toString(), res->toString());
    }
    return res;
  }
  default:
    return f;
  }
}

FormulaList* FOOLElimination::process(FormulaList* fs)
{
  Lib::Stack<Formula*> done;
  for (FormulaList* c = fs; c; c = c->tail()) {
    done.push(process(c->head()));
  }
  // Rebuilt back to front to keep the order; an empty list gives null.
  FormulaList* out = nullptr;
  for (size_t i = done.size(); i > 0; i--) {
    out = new FormulaList(done[i - 1], out);
  }
  return out;
}

// ---------------------------------------------------------------- terms

TermList FOOLElimination::process(TermList t)
{
  TermList term;
  Formula* formula;
  process(t, false, term, formula);
  return term;
}

TermList FOOLElimination::process(Term* t)
{
  TermList term;
  Formula* formula;
  process(t, false, term, formula);
  return term;
}

Formula* FOOLElimination::processAsFormula(TermList t)
{
  TermList term;
  Formula* formula = nullptr;
  process(t, true, term, formula);
  return formula;
}

Formula* FOOLElimination::processAsFormula(Term* t)
{
  TermList term;
  Formula* formula = nullptr;
  process(t, true, term, formula);
  return formula;
}

void FOOLElimination::process(TermList t, bool formulaContext, TermList& termResult, Formula*& formulaResult)
{
  if (t.isVar()) {
    if (formulaContext) {
      formulaResult = toEquality(t);
    } else {
      termResult = t;
    }
    return;
  }
  process(t.term(), formulaContext, termResult, formulaResult);
}

// Writes its result to formulaResult when formulaContext holds, else to termResult; callers must
// read the matching one. Shared terms are taken whole, ordinary ones are rebuilt from processed
// arguments, special ones are replaced according to their functor.
void FOOLElimination::process(Term* t, bool formulaContext, TermList& termResult, Formula*& formulaResult)
{
  if (t->shared()) {
    // no special term below it, so that it stays as it is: taken whole, a
    // term of any depth costs no walk
    if (formulaContext) {
      formulaResult = toEquality(TermList(t));
    } else {
      termResult = TermList(t);
    }
    return;
  }
  if (!t->isSpecial()) {
    Lib::Stack<TermList> args(t->arity());
    // Arguments are processed as terms even when the whole is wanted as a formula; then the
    // rebuilt term is equated with $true.
    for (unsigned i = 0; i < t->arity(); i++) {
      args.push(process(*t->nthArgument(i)));
    }
    TermList rebuilt(Term::create(t, args.begin()));
    if (formulaContext) {
      formulaResult = toEquality(rebuilt);
    } else {
      termResult = rebuilt;
    }
    return;
  }

  // This one list gives the fresh symbol's argument sorts, the arguments of its application and
  // the variables its definition is quantified over, so the three agree in order. It is taken from
  // the term before anything in it is replaced.
  VList* freeVars = t->freeVariables();
  Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_FORMULA: {
    Formula* f = sd->getFormula();
    if (formulaContext) {
      formulaResult = process(f);
    } else if (f->connective() == TRUE) {
      termResult = TermList(Term::foolTrue());
    } else if (f->connective() == FALSE) {
      termResult = TermList(Term::foolFalse());
    } else {
      // The name is a function of boolean sort, not a predicate, because it stands where a term is
      // wanted: f(p(X) & q) becomes f(g(X)) with the definition (p(X) & q) <=> g(X) = $true, for
      // all X.
      Formula* processed = process(f);
      unsigned g = introduceFreshSymbol(false, BOOL_PREFIX, collectSorts(freeVars), Sorts::SRT_BOOL);
      TermList a = buildFunctionApplication(g, freeVars);
      Formula* def = new BinaryFormula(IFF, processed, toEquality(a));
      addDefinition(makeDefinition(def, freeVars, InferenceRule::FOOL_ELIMINATION, true, g));
      termResult = a;
    }
    break;
  }
  case Term::SF_ITE: {
    // Condition and branches come before the new symbol, so symbols and definitions inside them
    // are made earlier.
    Formula* condition = process(sd->getCondition());
    TermList thenTerm, elseTerm;
    Formula* thenFormula = nullptr;
    Formula* elseFormula = nullptr;
    process(*t->nthArgument(0), formulaContext, thenTerm, thenFormula);
    process(*t->nthArgument(1), formulaContext, elseTerm, elseFormula);
    // A predicate has no result sort, and introduceFreshSymbol does not use the 0. Otherwise the
    // then branch gives the sort for both.
    unsigned sort = formulaContext ? 0 : SortHelper::getResultSort(thenTerm, _variableSorts);
    unsigned g = introduceFreshSymbol(formulaContext, ITE_PREFIX, collectSorts(freeVars), sort);
    TermList appTerm;
    Formula* appFormula = nullptr;
    buildApplication(g, freeVars, formulaContext, appTerm, appFormula);
    Formula* thenEq = buildEq(formulaContext, appFormula, thenFormula, appTerm, thenTerm, sort);
    Formula* elseEq = buildEq(formulaContext, appFormula, elseFormula, appTerm, elseTerm, sort);
    // both branches in one definition, the one step that introduces g
    Formula* ifThen = new BinaryFormula(IMP, condition, thenEq);
    Formula* ifElse = new BinaryFormula(IMP, new NegatedFormula(condition), elseEq);
    // For $ite(c, a, b) as a term this is (c => g = a) & (~c => g = b); as a formula the equations
    // are equivalences.
    Formula* both = new JunctionFormula(AND, FormulaList::cons(ifThen, FormulaList::singleton(ifElse)));
    // makeDefinition's flag is true for a function, introduceFreshSymbol's for a predicate, hence
    // the negation.
    addDefinition(makeDefinition(both, freeVars, InferenceRule::FOOL_ITE_ELIMINATION, !formulaContext, g));
    termResult = appTerm;
    formulaResult = appFormula;
    break;
  }
  case Term::SF_LET:
    processLet(t, formulaContext, termResult, formulaResult, freeVars);
    break;
  default:
    throw Lib::UserErrorException("Tuples are only supported with option newcnf on; found in ", t->toString());
  }
  if (tracingPreprocessing()) {
    reportProcessed(t->toString(), formulaContext ? formulaResult->toString() : termResult.toString());
  }
}

// Turns the let's binding into a definition of a global symbol, puts that symbol into the body
// where it differs, and goes on with the body, whose result is the let's. The binding is processed
// before the body, so its new symbols are numbered first.
void FOOLElimination::processLet(Term* t, bool formulaContext, TermList& termResult, Formula*& formulaResult,
                                 VList* freeVars)
{
  (void)freeVars;
  Term::SpecialTermData* sd = t->getSpecialData();
  unsigned symbol = sd->getFunctor();
  VList* argVars = sd->getVariables();
  TermList binding = sd->getBinding();
  TermList body = *t->nthArgument(0);

  bool isPredicate = binding.isTerm() && binding.term()->isBoolean();

  // the binding's own free variables W, then the let's arguments
  VList* bindingFree = binding.freeVariables();
  // Variables of the binding that the let's arguments do not bind must become arguments, or the
  // definition would lose its link to the place of use. $let f(X) := h(X,Y) in f(a) defines
  // lG(Y,X) = h(X,Y), and the body has to read lG(Y,a).
  VList* extra = nullptr;
  for (VList* v = bindingFree; v; v = v->tail()) {
    if (!VList::member(v->head(), argVars)) {
      extra = new VList(v->head(), extra);
    }
  }
  VList::destroy(bindingFree);
  // Copies, since extra is needed again for the body and argVars belongs to the let.
  VList* allVars = VList::concat(VList::copy(extra), VList::copy(argVars));
  Lib::Stack<unsigned> sorts = collectSorts(allVars);
  unsigned resultSort = SortHelper::getResultSort(binding, _variableSorts);

  Signature::Symbol* sym = isPredicate ? env.signature->getPredicate(symbol) : env.signature->getFunction(symbol);
  unsigned newSymbol = symbol;
  // The symbol is kept just when it is already marked introduced and needs no extra arguments; the
  // body can then stay as it is.
  bool renamed = !(sym->introduced() && !extra);
  if (renamed) {
    newSymbol = introduceFreshSymbol(isPredicate, LET_PREFIX, sorts, resultSort);
  }

  Formula* def;
  if (isPredicate) {
    Formula* b = processAsFormula(binding);
    def = new BinaryFormula(IFF, buildPredicateApplication(newSymbol, allVars), b);
  } else {
    TermList b = process(binding);
    def = new LiteralFormula(
        Literal::createEquality(true, buildFunctionApplication(newSymbol, allVars), b, resultSort));
  }
  // a symbol the let binds is not global in the input either: its
  // definition brings it, renamed or not
  addDefinition(makeDefinition(def, allVars, InferenceRule::FOOL_LET_ELIMINATION, !isPredicate, newSymbol));

  if (renamed) {
    // Done before the body is processed, while its special terms are still in place. The binding
    // is not rewritten, so the symbol's own name inside it keeps its outer meaning.
    SymbolOccurrenceReplacement replacement(isPredicate, symbol, newSymbol, extra);
    TermList replaced = replacement.process(body);
    if (tracingPreprocessing()) {
      env.beginOutput();
      env.out() << "[PP] FOOL replace in:  " << body.toString() << "\n";
      env.endOutput();
      env.beginOutput();
      env.out() << "[PP] FOOL replace out: " << replaced.toString() << "\n";
      env.endOutput();
    }
    body = replaced;
  }
  process(body, formulaContext, termResult, formulaResult);
}

// ---------------------------------------------------------------- building

Lib::Stack<unsigned> FOOLElimination::collectSorts(VList* vars)
{
  Lib::Stack<unsigned> sorts;
  for (VList* v = vars; v; v = v->tail()) {
    // Stays 0 when the variable has no recorded sort; the result has one entry per variable, in
    // list order.
    unsigned s = 0;
    _variableSorts.find(static_cast<unsigned>(v->head()), s);
    sorts.push(s);
  }
  return sorts;
}

// Quantifies body over vars, or leaves it bare when vars is null. The premise is _currentUnit, so
// apply must have set it, and the symbol is recorded as introduced by this very unit.
FormulaUnit* FOOLElimination::makeDefinition(Formula* body, VList* vars, InferenceRule rule, bool function,
                                             unsigned symbol)
{
  Formula* f = vars ? new QuantifiedFormula(FORALL, vars, nullptr, body) : body;
  FormulaUnit* def = new FormulaUnit(f, NonspecificInference1(rule, _currentUnit));
  InferenceStore::instance()->recordIntroducedSymbol(def, function, symbol);
  return def;
}

void FOOLElimination::addDefinition(FormulaUnit* def)
{
  // The front position matters: apply finds a unit's own definitions by walking from here to the
  // earlier head.
  _definitions = new Lib::List<Unit*>(def, _definitions);
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] FOOL added definition: " << def->toString() << "\n";
    env.endOutput();
  }
}

Formula* FOOLElimination::toEquality(TermList t)
{
  // How a boolean term is read as a formula: b becomes b = $true.
  return new LiteralFormula(Literal::createEquality(true, t, TermList(Term::foolTrue()), Sorts::SRT_BOOL));
}

Formula* FOOLElimination::buildEq(bool formulaContext, Formula* f1, Formula* f2, TermList t1, TermList t2,
                                  unsigned sort)
{
  // Just the pair matching the context is read; the other may be null or empty.
  if (formulaContext) {
    return new BinaryFormula(IFF, f1, f2);
  }
  return new LiteralFormula(Literal::createEquality(true, t1, t2, sort));
}

void FOOLElimination::buildApplication(unsigned symbol, VList* vars, bool formulaContext, TermList& term,
                                       Formula*& formula)
{
  if (formulaContext) {
    formula = buildPredicateApplication(symbol, vars);
  } else {
    term = buildFunctionApplication(symbol, vars);
  }
}

TermList FOOLElimination::buildFunctionApplication(unsigned function, VList* vars)
{
  Lib::Stack<TermList> args;
  for (VList* v = vars; v; v = v->tail()) {
    args.push(TermList(static_cast<unsigned>(v->head()), false));
  }
  return TermList(Term::create(function, static_cast<unsigned>(args.size()), args.begin()));
}

Formula* FOOLElimination::buildPredicateApplication(unsigned predicate, VList* vars)
{
  Lib::Stack<TermList> args;
  for (VList* v = vars; v; v = v->tail()) {
    args.push(TermList(static_cast<unsigned>(v->head()), false));
  }
  return new LiteralFormula(
      Literal::create(predicate, static_cast<unsigned>(args.size()), true, false, args.begin()));
}

unsigned FOOLElimination::introduceFreshSymbol(bool formulaContext, const char* prefix,
                                               const Lib::Stack<unsigned>& argumentSorts, unsigned resultSort)
{
  unsigned arity = static_cast<unsigned>(argumentSorts.size());
  unsigned symbol;
  OperatorType* type;
  Signature::Symbol* sym;
  // Here formulaContext means a predicate is made, and resultSort is then ignored. The type is set
  // before returning, so that the symbol has its sorts when an application is built.
  if (formulaContext) {
    symbol = env.signature->addFreshPredicate(arity, prefix);
    type = OperatorType::getPredicateType(arity, argumentSorts.begin());
    sym = env.signature->getPredicate(symbol);
  } else {
    symbol = env.signature->addFreshFunction(arity, prefix);
    type = OperatorType::getFunctionType(arity, argumentSorts.begin(), resultSort);
    sym = env.signature->getFunction(symbol);
  }
  sym->setType(type);
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] FOOL: introduced fresh " << (formulaContext ? "predicate symbol " : "function symbol ")
              << sym->name() << " of the sort " << type->toString() << "\n";
    env.endOutput();
  }
  return symbol;
}

void FOOLElimination::reportProcessed(const vstring& before, const vstring& after)
{
  // Unchanged text is not reported; callers test for tracing first, which spares building the
  // strings.
  if (before == after) {
    return;
  }
  env.beginOutput();
  env.out() << "[PP] FOOL in:  " << before << "\n";
  env.out() << "[PP] FOOL out: " << after << "\n";
  env.endOutput();
}
