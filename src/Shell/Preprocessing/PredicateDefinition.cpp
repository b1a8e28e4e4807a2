/*
 * Drives predicate elimination as a worklist over occurrence counts. Scanning the units fills one
 * record per predicate and notes candidate definitions; check reads a record and may push its
 * predicate on the definition stack or the pure stack. collectReplacements drains both, and each
 * elimination enters its rewritten units in the replacement map and adjusts the counts, which
 * calls check again and may refill the stacks. The records, the stacks and _pureValues are the
 * shared state, so the scan has to be complete before the first check. The unit list is relinked
 * only when both stacks are empty.
 */
#include "Shell/Preprocessing/PredicateDefinition.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaTransformer.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Lib::env;
using Lib::Stack;

namespace Shell {

namespace {

// Looks at the top connective only: p | ~p is no constant here.
bool isTrue(const Formula* f) { return f->connective() == TRUE; }
bool isFalse(const Formula* f) { return f->connective() == FALSE; }
bool isConstant(const Formula* f) { return isTrue(f) || isFalse(f); }
// Builds the node without simplifying, so callers test for constants first.
Formula* negation(Formula* f) { return new NegatedFormula(f); }

// the formula, or the one under a top universal quantifier
Formula* underForall(Formula* f) { return f->connective() == FORALL ? f->qarg() : f; }

} // namespace

// ---------------------------------------------------------------- the records

void PredicateDefinition::PredData::addContainingUnit(Unit* u)
{
  if (!containingUnits) {
    containingUnits = new Lib::Set<Unit*>();
  }
  containingUnits->insert(u);
}

Lib::vstring PredicateDefinition::PredData::stateToString() const
{
  return env.signature->predicateName(predicate) + ": +(" + Lib::Int::toString(positiveCount) + ") -(" +
         Lib::Int::toString(negativeCount) + ") 0(" + Lib::Int::toString(doubleCount) + ")";
}

// A head under <=> is itself one double occurrence, so doubleCount == 1 beside a recorded
// definition means that the other two counts hold the uses outside it. With +(2) -(0) 0(1) the
// definition is pushed; with +(2) -(1) 0(1) it stays whole; with +(2) -(0) 0(0) the predicate is
// pure.
void PredicateDefinition::PredData::check(PredicateDefinition* owner)
{
  if (builtIn) {
    return;
  }
  if (!markedForDefinitionRemoval && definitionUnit && doubleCount == 1) {
    if (positiveCount && negativeCount) {
      return; // the definition is needed in both directions
    }
    owner->_definitionsToEliminate.push(predicate);
    // Marked at the push, not at the pop: further counting out may call check again while the
    // predicate still waits on the stack, and must not push it twice.
    markedForDefinitionRemoval = true;
    if (tracingPreprocessing()) {
      env.beginOutput();
      env.out() << "[PP] pred marked for removing unused predicate definition: "
                << env.signature->predicateName(predicate) << std::endl;
      env.endOutput();
    }
    return;
  }
  // Exactly one of the two counts must be zero; both zero means no occurrence is left to replace.
  // A predicate whose definition was handled earlier also gets here, so it can still become pure.
  if (markedPure || doubleCount != 0 || (positiveCount == 0) == (negativeCount == 0)) {
    return;
  }
  owner->_pureToReplace.push(predicate);
  markedPure = true;
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] " << stateToString() << " to be replaced by " << (negativeCount == 0 ? "$true" : "$false")
              << std::endl;
    env.endOutput();
  }
}

// The records are sized by the signature as it stands now and indexed by functor, so a predicate
// introduced later has none and must not be counted.
PredicateDefinition::PredicateDefinition()
    : _problem(nullptr), _predicateCount(env.signature->predicates()), _predData(_predicateCount)
{
  for (unsigned p = 0; p < _predicateCount; p++) {
    _predData[p].predicate = p;
  }
  for (unsigned p = 0; p < _predicateCount; p++) {
    if (env.signature->getPredicate(p)->isProtected()) {
      addBuiltInPredicate(p);
    }
  }
}

void PredicateDefinition::addBuiltInPredicate(unsigned p)
{
  _predData[p].builtIn = true;
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] pred marked as built-in: " << env.signature->predicateName(p) << std::endl;
    env.endOutput();
  }
}

// Relies on the order of the UnitInputType values: CONJECTURE and whatever compares greater is a
// goal.
bool PredicateDefinition::keptAsGiven(Unit* u)
{
  return u->inputType() >= UnitInputType::CONJECTURE && env.options->ignoreConjectureInPreprocessing();
}

// ---------------------------------------------------------------- counting

void PredicateDefinition::countLiteral(Literal* lit, int polarity, int add, Unit* u)
{
  PredData& pd = _predData[lit->functor()];
  // A negative literal flips the polarity, and 0 stays 0. In ~p => q the left side is walked with
  // -1, which the negative literal turns into 1: p is counted positive, as in p | q.
  int effective = lit->isPositive() ? polarity : -polarity;
  if (effective == 0) {
    pd.doubleCount += add;
  } else if (effective > 0) {
    pd.positiveCount += add;
  } else {
    pd.negativeCount += add;
  }
  // While units are counted in, the counts are partial: after its first positive occurrence a
  // predicate would look pure. So the check is made here only when counting out.
  if (add < 0) {
    pd.check(this);
  } else {
    pd.addContainingUnit(u);
  }
}

// One walk for formulas and the terms inside them, in the order of a
// recursive one: each node before what it contains, first argument first.
void PredicateDefinition::count(Formula* f, int polarity, int add, Unit* u)
{
  struct Item {
    Formula* formula; // null: term is the item
    TermList term;
    int polarity;
  };
  // Last in, first out: siblings are pushed in reverse to be visited left to right.
  Stack<Item> work;
  // Whatever lies inside a term is walked with polarity 0, so a formula found there adds to
  // doubleCount.
  auto pushTermArgs = [&work](Term* t) {
    for (unsigned i = t->arity(); i > 0; i--) {
      work.push(Item{nullptr, *t->nthArgument(i - 1), 0});
    }
  };
  work.push(Item{f, TermList(), polarity});
  while (work.isNonEmpty()) {
    Item it = work.pop();
    if (!it.formula) {
      TermList t = it.term;
      if (t.isVar() || t.term()->shared()) {
        continue; // no formula inside
      }
      Term* trm = t.term();
      // The arguments go on the stack before the special data, which is therefore visited first.
      pushTermArgs(trm);
      if (trm->isSpecial()) {
        Term::SpecialTermData* sd = trm->getSpecialData();
        switch (trm->functor()) {
        case Term::SF_ITE: work.push(Item{sd->getCondition(), TermList(), 0}); break;
        case Term::SF_FORMULA: work.push(Item{sd->getFormula(), TermList(), 0}); break;
        case Term::SF_TUPLE: work.push(Item{nullptr, TermList(sd->getTupleTerm()), 0}); break;
        case Term::SF_LET:
        case Term::SF_LET_TUPLE: work.push(Item{nullptr, sd->getBinding(), 0}); break;
        default: break;
        }
      }
      continue;
    }
    Formula* g = it.formula;
    int p = it.polarity;
    switch (g->connective()) {
    case LITERAL:
      countLiteral(g->literal(), p, add, u);
      pushTermArgs(g->literal());
      break;
    case AND:
    case OR: {
      Stack<Formula*> args;
      for (FormulaList* a = g->args(); a; a = a->tail()) {
        args.push(a->head());
      }
      while (args.isNonEmpty()) {
        work.push(Item{args.pop(), TermList(), p});
      }
      break;
    }
    case IMP:
      work.push(Item{g->right(), TermList(), p});
      work.push(Item{g->left(), TermList(), -p});
      break;
    // An equivalence uses each side both positively and negatively, hence 0; negating 0 keeps
    // everything below it double.
    case IFF:
    case XOR:
      work.push(Item{g->right(), TermList(), 0});
      work.push(Item{g->left(), TermList(), 0});
      break;
    case NOT: work.push(Item{g->uarg(), TermList(), -p}); break;
    case FORALL:
    case EXISTS: work.push(Item{g->qarg(), TermList(), p}); break;
    case BOOL_TERM: work.push(Item{nullptr, g->getBooleanTerm(), 0}); break;
    default: break;
    }
  }
}

void PredicateDefinition::count(TermList t, int add, Unit* u)
{
  if (t.isVar() || t.term()->shared()) {
    return;
  }
  // a boolean term as a formula walks the term with the formula walk
  BoolTermFormula wrapper(t);
  // The wrapper is a local: the walk only reads it and records u, not the formula.
  count(&wrapper, 0, add, u);
}

// Clause literals stand at the top, so the sign alone decides and doubleCount is untouched.
// Arguments are not walked.
void PredicateDefinition::count(Clause* c, int add)
{
  for (unsigned i = 0; i < c->length(); i++) {
    Literal* lit = (*c)[i];
    PredData& pd = _predData[lit->functor()];
    if (lit->isPositive()) {
      pd.positiveCount += add;
    } else {
      pd.negativeCount += add;
    }
    if (add < 0) {
      pd.check(this);
    } else {
      pd.addContainingUnit(c);
    }
  }
}

void PredicateDefinition::count(Unit* u, int add)
{
  if (u->isClause()) {
    count(u->asClause(), add);
  } else {
    count(u->asFormulaUnit()->formula(), 1, add, u);
  }
}

void PredicateDefinition::scan(Unit* u)
{
  if (u->isClause()) {
    scan(u->asClause());
  } else {
    scan(u->asFormulaUnit());
  }
}

void PredicateDefinition::scan(Clause* c) { count(c, 1); }

void PredicateDefinition::scan(FormulaUnit* u)
{
  count(u->formula(), 1, 1, u);
  if (keptAsGiven(u)) {
    return; // a definition that may not be rewritten is none
  }
  Formula* g = underForall(u->formula());
  if (g->connective() != IFF) {
    return;
  }
  // The left side is tried first and a success ends the search, so a unit defines at most one
  // predicate: p(X) <=> q(X) is recorded for p, and for q only if p's side is refused.
  if (g->left()->connective() == LITERAL && tryGetDef(g->left()->literal(), g->right(), u)) {
    return;
  }
  if (g->right()->connective() == LITERAL) {
    tryGetDef(g->right()->literal(), g->left(), u);
  }
}

bool PredicateDefinition::tryGetDef(Literal* head, Formula* body, FormulaUnit* u)
{
  unsigned p = head->functor();
  // X = Y has two distinct variables as arguments and would pass the test below.
  if (head->isEquality()) {
    return false;
  }
  Lib::DHSet<unsigned> headVars;
  for (TermList* a = head->args(); !a->isEmpty(); a = a->next()) {
    // Distinct variables make the equivalence cover every argument tuple: p(X,Y) passes, while
    // p(X,X) and p(a) would fix p on some arguments only. insert gives false for a repeated
    // variable.
    if (!a->isVar() || !headVars.insert(a->var())) {
      return false;
    }
  }
  // A variable outside the head may still be bound within the body, so it only raises this flag,
  // and the exact test on free variables follows the loop. The loop goes on regardless, because
  // the recursion and boolean term tests must see the whole body.
  bool foreignVariable = false;
  SubformulaIterator sfi(body);
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    if (sf->connective() == BOOL_TERM) {
      // a $o variable or term, unclausified under the new clausifier: its
      // variables and symbols are not literals' (! [X : $o] : (X <=> p)
      // would pass for a definition of p)
      return false;
    }
    if (sf->connective() != LITERAL) {
      continue;
    }
    Literal* lit = sf->literal();
    if (lit->functor() == p) {
      return false; // definitions are not recursive
    }
    if (foreignVariable) {
      continue;
    }
    if (!lit->shared()) {
      foreignVariable = true; // special terms may bind variables of their own
      continue;
    }
    VariableIterator vars(lit);
    while (vars.hasNext()) {
      if (!headVars.find(vars.next().var())) {
        foreignVariable = true;
        break;
      }
    }
  }
  // For p(X) <=> ? [Y] : q(X,Y) the flag is up, but X is the only free variable and the definition
  // stands. In p(X) <=> q(X,Y) the free Y makes the body depend on more than the head's arguments.
  if (foreignVariable) {
    VList* free = body->freeVariables();
    bool ok = true;
    for (VList* v = free; v; v = v->tail()) {
      if (!headVars.find(static_cast<unsigned>(v->head()))) {
        ok = false;
        break;
      }
    }
    VList::destroy(free);
    if (!ok) {
      return false;
    }
  }
  // A later definition of p overwrites an earlier one, but then both heads count double, and check
  // holds back while doubleCount is 2.
  _predData[p].definitionUnit = u;
  return true;
}

// ---------------------------------------------------------------- the step

void PredicateDefinition::removeUnusedDefinitionsAndPurePredicates(Problem& prb)
{
  // Set for the whole run so that eliminations can be reported to the problem, and put back on an
  // exception too, so that no pointer to prb outlives the call.
  Problem* saved = _problem;
  _problem = &prb;
  bool changed;
  try {
    changed = removeUnusedDefinitionsAndPurePredicates(prb.unitList());
  } catch (...) {
    _problem = saved;
    throw;
  }
  _problem = saved;
  if (changed) {
    prb.invalidateByRemoval();
  }
}

bool PredicateDefinition::removeUnusedDefinitionsAndPurePredicates(UnitList*& units)
{
  // process-wide, reused by every run and emptied at its start: not reentrant
  static ReplacementMap replacements;
  replacements.reset();

  collectReplacements(units, replacements);

  bool changed = false;
  // link is the pointer that leads to the current cell, so the first cell is removed like any
  // other. After a removal it stays put, as it already leads to the next cell.
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
    Unit* u = cell->head();
    Unit* r = getReplacement(u, replacements);
    if (r == u) {
      link = cell->tailRef();
      continue;
    }
    changed = true;
    // A formula unit that became $true says nothing and goes like a deleted one. One that became
    // $false is kept, since it makes the problem unsatisfiable.
    if (!r || (!r->isClause() && isTrue(r->asFormulaUnit()->formula()))) {
      *link = cell->tail();
      delete cell;
      continue;
    }
    cell->setHead(r);
    link = cell->tailRef();
  }
  return changed;
}

void PredicateDefinition::collectReplacements(UnitList* units, ReplacementMap& map)
{
  for (UnitList* cell = units; cell; cell = cell->tail()) {
    scan(cell->head());
  }
  bool trace = tracingPreprocessing();
  auto printStates = [this]() {
    env.beginOutput();
    for (unsigned p = 0; p < _predicateCount; p++) {
      const PredData& pd = _predData[p];
      if (pd.positiveCount || pd.negativeCount || pd.doubleCount) {
        env.out() << pd.stateToString() << std::endl;
      }
    }
    env.endOutput();
  };
  if (trace) {
    printStates();
  }

  for (unsigned p = 1; p < _predicateCount; p++) {
    _predData[p].check(this);
  }
  // Work on one stack may refill the other, so the end is reached only when the pure stack is
  // empty right after the definition stack was drained. The marks are never cleared, so a
  // predicate enters each stack at most once and the loop terminates.
  for (;;) {
    while (_definitionsToEliminate.isNonEmpty()) {
      eliminatePredicateDefinition(_definitionsToEliminate.pop(), map);
    }
    if (_pureToReplace.isEmpty()) {
      break;
    }
    while (_pureToReplace.isNonEmpty()) {
      replacePurePred(_pureToReplace.pop(), map);
    }
  }

  if (trace) {
    printStates();
  }
}

void PredicateDefinition::replacePurePred(unsigned p, ReplacementMap& map)
{
  PredData& pd = _predData[p];
  // Only negative occurrences give false. If the last occurrences were counted out while p waited,
  // both counts are 0 and the value is true, with nothing left to replace.
  bool value = pd.negativeCount == 0;
  // Must be entered before the walk below: the rewriting consults this map and is not told p.
  _pureValues.insert(p, value);
  if (_problem) {
    _problem->addTrivialPredicate(p, value);
  }

  bool trace = tracingPreprocessing();
  if (pd.containingUnits) {
    // taken first: counting the replacements in never adds to p's set, but
    // the walk should not depend on that
    Stack<Unit*> units(static_cast<size_t>(pd.containingUnits->size()));
    Lib::Set<Unit*>::Iterator it(*pd.containingUnits);
    while (it.hasNext()) {
      units.push(it.next());
    }
    for (Unit* u : units) {
      // A replacement that still holds p is in the set in its own right, since counting it in
      // added it.
      if (map.find(u) || keptAsGiven(u)) {
        continue;
      }
      Unit* r = replacePurePredicates(u);
      if (r == u) {
        continue;
      }
      // Null comes from the clause form alone, which is why asClause needs no test.
      if (!r) {
        if (trace) {
          env.beginOutput();
          env.out() << "unit " << u->toString() << " removed" << std::endl;
          env.endOutput();
        }
        count(u->asClause(), -1);
        map.insert(u, nullptr);
        continue;
      }
      if (trace) {
        env.beginOutput();
        env.out() << "unit " << u->toString() << " replaced by " << r->toString() << std::endl;
        env.endOutput();
      }
      // In before out. Suppose q occurs positively in u and r, and negatively elsewhere: counting
      // u out first would leave q at +(0) -(1), and check would mark it pure although r still
      // holds it.
      count(r, 1);
      count(u, -1);
      map.insert(u, r);
    }
  }
  env.statistics->purePredicates++;
}

// The formula rules of pure replacement: $true and $false are carried up
// and simplified away, junction members of the parent's connective are
// spliced into it. A member that decides a junction, and the right side of
// an implication that became $true, end the walk over the rest.
class PredicateDefinition::PureReplacer : public FormulaTransformer {
public:
  // Keeps a reference, so the map must outlive the replacer.
  explicit PureReplacer(const Lib::DHMap<unsigned, bool>& values) : _values(values) {}

protected:
  Formula* applyLiteral(Formula* f) override
  {
    // The value is the atom's, and a negative literal inverts it. With only negative occurrences
    // the value is false: ~p becomes $true, and the p in p => q becomes $false, which makes the
    // implication $true.
    bool value;
    if (!_values.find(f->literal()->functor(), value)) {
      return f;
    }
    return value == f->literal()->isPositive() ? Formula::trueFormula() : Formula::falseFormula();
  }

  // Occurrences inside terms count double, so a pure predicate has none here.
  Formula* applyBoolTerm(Formula* f) override { return f; }

  void pushChildren(Formula* f, Stack<Child>& out) override
  {
    // The right side goes first so that endsEarly can settle a => $true before the left side is
    // walked. applyImp reads its results in this order.
    if (f->connective() == IMP) {
      out.push(Child{f->right(), 0});
      out.push(Child{f->left(), 0});
      return;
    }
    FormulaTransformer::pushChildren(f, out);
  }

  bool endsEarly(Formula* f, const Results& sofar, Formula*& result) override
  {
    // Only the newest result needs a look, as earlier ones were tested when they arrived. sofar
    // must not be empty.
    Formula* last = sofar[sofar.size() - 1];
    switch (f->connective()) {
    case AND:
      if (isFalse(last)) {
        result = Formula::falseFormula();
        return true;
      }
      return false;
    case OR:
      if (isTrue(last)) {
        result = Formula::trueFormula();
        return true;
      }
      return false;
    case IMP:
      // The size test singles out the right side; a left side that is $true does not decide the
      // implication.
      if (sofar.size() == 1 && isTrue(last)) {
        result = Formula::trueFormula();
        return true;
      }
      return false;
    default: return false;
    }
  }

  Formula* applyJunction(Formula* f, const Results& rs) override
  {
    Connective c = f->connective();
    bool dropped = false;
    Stack<Formula*> kept;
    Stack<Formula*> spliced;
    for (size_t i = 0; i < rs.size(); i++) {
      Formula* g = rs[i];
      // Drops the neutral member: $true in a conjunction, $false in a disjunction. The opposite
      // constant has already ended the walk in endsEarly.
      if (c == AND ? isTrue(g) : isFalse(g)) {
        dropped = true;
      } else if (g->connective() == c) {
        spliced.push(g);
      } else {
        kept.push(g);
      }
    }
    // A nested junction of the same connective is reason enough to rebuild, even if no atom
    // changed.
    if (!dropped && spliced.isEmpty() && !rs.changed()) {
      return f;
    }
    FormulaList* args = nullptr;
    FormulaList** link = &args;
    size_t n = 0;
    auto append = [&](Formula* g) {
      *link = new FormulaList(g);
      link = (*link)->tailRef();
      n++;
    };
    for (Formula* g : kept) {
      append(g);
    }
    // Spliced groups follow the kept members, last group first: a & (b & c) & d & (e & f) becomes
    // a, d, e, f, b, c. The members get new cells, so the nested lists stay intact.
    for (size_t i = spliced.size(); i > 0; i--) {
      for (FormulaList* a = spliced[i - 1]->args(); a; a = a->tail()) {
        append(a->head());
      }
    }
    // All members were neutral: an empty conjunction is $true, an empty disjunction $false.
    if (n == 0) {
      return c == AND ? Formula::trueFormula() : Formula::falseFormula();
    }
    if (n == 1) {
      Formula* only = args->head();
      FormulaList::destroy(args);
      return only;
    }
    return new JunctionFormula(c, args);
  }

  Formula* applyNot(Formula* f, const Results& rs) override
  {
    Formula* a = rs[0];
    if (isTrue(a)) {
      return Formula::falseFormula();
    }
    if (isFalse(a)) {
      return Formula::trueFormula();
    }
    return a == f->uarg() ? f : negation(a);
  }

  // the right side came first
  Formula* applyImp(Formula* f, const Results& rs) override
  {
    Formula* b = rs[0];
    Formula* a = rs[1];
    // A right side that is $true needs no case here, as endsEarly has settled it.
    if (isFalse(a)) {
      return Formula::trueFormula();
    }
    if (isTrue(a)) {
      return b;
    }
    if (isFalse(b)) {
      return negation(a);
    }
    return a == f->left() && b == f->right() ? f : new BinaryFormula(IMP, a, b);
  }

  Formula* applyIff(Formula* f, const Results& rs) override
  {
    Formula* a = rs[0];
    Formula* b = rs[1];
    // Pairs of constants come first: with $false on both sides the single tests below would give
    // an unsimplified ~$false.
    if (isConstant(a) && isConstant(b)) {
      return isTrue(a) == isTrue(b) ? Formula::trueFormula() : Formula::falseFormula();
    }
    if (isTrue(a)) {
      return b;
    }
    if (isTrue(b)) {
      return a;
    }
    if (isFalse(a)) {
      return negation(b);
    }
    if (isFalse(b)) {
      return negation(a);
    }
    return a == f->left() && b == f->right() ? f : new BinaryFormula(IFF, a, b);
  }

  Formula* applyXor(Formula* f, const Results& rs) override
  {
    Formula* a = rs[0];
    Formula* b = rs[1];
    // The roles are swapped against applyIff: $false is neutral and $true negates, so here it is
    // two $true sides that would end as ~$true without this test.
    if (isConstant(a) && isConstant(b)) {
      return isTrue(a) != isTrue(b) ? Formula::trueFormula() : Formula::falseFormula();
    }
    if (isFalse(a)) {
      return b;
    }
    if (isFalse(b)) {
      return a;
    }
    if (isTrue(a)) {
      return negation(b);
    }
    if (isTrue(b)) {
      return negation(a);
    }
    return a == f->left() && b == f->right() ? f : new BinaryFormula(XOR, a, b);
  }

  // A quantifier over one of its own kind binds both lists in one: the
  // outer variables first, last first, then the inner ones.
  Formula* applyQuantified(Formula* f, const Results& rs) override
  {
    Formula* a = rs[0];
    // A constant holds no variable, and first-order domains are not empty, so either kind of
    // quantifier can go.
    if (isConstant(a)) {
      return a;
    }
    if (a->connective() == f->connective()) {
      // ! [X,Y] : ! [Z] : F starts from a copy of [Z] and pushes X, then Y, which gives [Y,X,Z].
      VList* vars = VList::copy(a->vars());
      for (VList* v = f->vars(); v; v = v->tail()) {
        VList::push(v->head(), vars);
      }
      SList* sorts = nullptr;
      // Sorts are pushed in the same order to stay aligned with the variables. If either list is
      // missing, the merged quantifier gets none.
      if (f->sorts() && a->sorts()) {
        sorts = SList::copy(a->sorts());
        for (SList* s = f->sorts(); s; s = s->tail()) {
          SList::push(s->head(), sorts);
        }
      }
      return new QuantifiedFormula(f->connective(), vars, sorts, a->qarg());
    }
    return a == f->qarg() ? f : new QuantifiedFormula(f->connective(), f->vars(), f->sorts(), a);
  }

private:
  const Lib::DHMap<unsigned, bool>& _values;
};

Formula* PredicateDefinition::replacePurePredicates(Formula* f) { return PureReplacer(_pureValues).transform(f); }

FormulaUnit* PredicateDefinition::replacePurePredicates(FormulaUnit* u)
{
  Formula* f = u->formula();
  Formula* g = replacePurePredicates(f);
  // Pointer identity is the test for change, so the replacer's methods have to hand back f itself
  // when no part differs.
  if (g == f) {
    return u;
  }
  return new FormulaUnit(g, NonspecificInference1(InferenceRule::PURE_PREDICATE_REMOVAL, u));
}

// A pure predicate only occurs with the polarity its value makes true, so
// any literal of one satisfies the clause.
Clause* PredicateDefinition::replacePurePredicates(Clause* c)
{
  for (unsigned i = 0; i < c->length(); i++) {
    if (_pureValues.find((*c)[i]->functor())) {
      return nullptr;
    }
  }
  return c;
}

Unit* PredicateDefinition::replacePurePredicates(Unit* u)
{
  if (u->isClause()) {
    return replacePurePredicates(u->asClause());
  }
  return replacePurePredicates(u->asFormulaUnit());
}

// ---------------------------------------------------------------- definitions

void PredicateDefinition::eliminatePredicateDefinition(unsigned p, ReplacementMap& map)
{
  PredData& pd = _predData[p];
  // Pure replacement may have rewritten the definition since the scan, so the work is done on the
  // end of its chain.
  FormulaUnit* d0 = pd.definitionUnit;
  // only this operation deletes a formula unit, for its own predicate
  FormulaUnit* d = getReplacement(d0, map)->asFormulaUnit();
  pd.definitionUnit = nullptr;
  bool trace = tracingPreprocessing();

  FormulaUnit* impl = nullptr;
  if (pd.positiveCount || pd.negativeCount) {
    // With p used as +(2) -(0), those uses need p => F; with +(0) -(2) they need F => p.
    impl = makeImplFromDef(d, p, pd.negativeCount == 0);
    // For example, p <=> q with q replaced by $true has shrunk to p. The unit then stays, and its
    // p is an ordinary positive occurrence.
    if (!impl) {
      if (trace) {
        env.beginOutput();
        env.out() << "[PP] Formula " << d->toString() << " is no longer in the shape of definition of "
                  << env.signature->predicateName(p) << ". The original definition was " << d0->toString() << "."
                  << std::endl;
        env.endOutput();
      }
      return;
    }
    _problem->addPartiallyEliminatedPredicate(p, d);
    if (trace) {
      env.beginOutput();
      env.out() << "[PP] definition " << d->toString() << " replaced by " << impl->toString() << std::endl;
      env.endOutput();
    }
    count(impl->formula(), 1, 1, impl);
  } else {
    if (trace) {
      env.beginOutput();
      env.out() << "[PP] definition " << d->toString() << " removed" << std::endl;
      env.endOutput();
    }
    _problem->addEliminatedPredicate(p, d);
  }
  // Follows the counting in of impl, so body predicates that impl still holds are not taken for
  // pure. It takes out p's double occurrence and those of the body, which may push further
  // predicates.
  count(d->formula(), 1, -1, d);
  // Keyed by d, not d0, which may already have an entry leading to d.
  map.insert(d, impl);
  env.statistics->unusedPredicateDefinitions++;
}

FormulaUnit* PredicateDefinition::makeImplFromDef(FormulaUnit* def, unsigned p, bool polarity)
{
  Formula* f = def->formula();
  Formula* g = underForall(f);
  if (g->connective() != IFF) {
    return nullptr;
  }
  auto isLiteralOfP = [p](Formula* h) { return h->connective() == LITERAL && h->literal()->functor() == p; };
  Formula* head;
  Formula* body;
  if (isLiteralOfP(g->left())) {
    head = g->left();
    body = g->right();
  } else if (isLiteralOfP(g->right())) {
    head = g->right();
    body = g->left();
  } else {
    return nullptr;
  }
  // The head's sign matters: ~p <=> F with polarity true gives F => ~p, which is p => ~F, the
  // direction a positive use of p needs.
  Formula* impl = head->literal()->isPositive() == polarity ? new BinaryFormula(IMP, head, body)
                                                            : new BinaryFormula(IMP, body, head);
  if (f != g) {
    impl = new QuantifiedFormula(FORALL, f->vars(), f->sorts(), impl);
  }
  return new FormulaUnit(impl, NonspecificInference1(InferenceRule::UNUSED_PREDICATE_DEFINITION_REMOVAL, def));
}

Unit* PredicateDefinition::getReplacement(Unit* u, ReplacementMap& map)
{
  Unit* next;
  // For u -> v -> null the walk ends with null. Replacements are newly built units, so a chain
  // cannot loop.
  while (u && map.find(u, next)) {
    u = next;
  }
  return u;
}

} // namespace Shell
