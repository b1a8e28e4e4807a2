#include "Shell/Preprocessing/AnswerExtractor.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/InterpretedLiteralEvaluator.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/BacktrackData.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

using namespace Kernel;

// ---------------------------------------------------------------- printing

namespace {

// The answer term with its arithmetic evaluated: the argument the evaluator
// leaves of a fresh unary predicate over it; the term itself when the
// folding overflows. One evaluator serves a whole tuple: it fills its
// tables for every symbol number up to the one it meets, which a fresh one
// for each member would do again for each.
TermList evaluated(TermList t, InterpretedLiteralEvaluator& ev)
{
  if (t.isVar() || t.term()->isSpecial()) {
    return t;
  }
  unsigned p = Lib::env.signature->addFreshPredicate(1, "answer_value");
  Lib::env.signature->getPredicate(p)->setType(OperatorType::getPredicateType({SortHelper::getResultSort(t.term())}));
  Literal* l = Literal::create1(p, true, t);
  bool isConstant = false;
  bool value = false;
  Literal* res = l;
  Lib::Stack<Literal*> sideConditions;
  try {
    ev.evaluate(l, isConstant, res, value, sideConditions);
  } catch (const MachineArithmeticException&) {
    return t;
  }
  return (*res)[0];
}

// Whether every symbol of the answer is the problem's own: a Skolem
// function or a name preprocessing made is no answer a user can read.
bool inProblemSymbols(const Lib::Stack<TermList>& answer)
{
  for (TermList t : answer) {
    if (t.isVar()) {
      continue;
    }
    if (t.term()->isSpecial()) {
      return false;
    }
    TermFunIterator functors(t.term());
    while (functors.hasNext()) {
      if (Lib::env.signature->getFunction(functors.next())->introduced()) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

void AnswerExtractor::tryOutputAnswer(Clause* refutation)
{
  Lib::Stack<TermList> answer;
  if (!AnswerLiteralManager::getInstance()->tryGetAnswer(refutation, answer) || !inProblemSymbols(answer)) {
    answer.reset();
    ConjunctionGoalAnswerExractor extractor;
    if (!extractor.tryGetAnswer(refutation, answer) || !inProblemSymbols(answer)) {
      return;
    }
  }
  Lib::env.beginOutput();
  std::ostream& out = Lib::env.out();
  out << "% SZS answers Tuple [[";
  InterpretedLiteralEvaluator ev(true);
  for (size_t i = 0; i < answer.size(); i++) {
    out << (i ? "," : "") << evaluated(answer[i], ev).toString();
  }
  out << "]|_] for " << Lib::env.options->problemName() << "\n";
  Lib::env.endOutput();
}

void AnswerExtractor::getNeededUnits(Clause* refutation, Lib::Stack<Clause*>& premiseClauses,
                                     Lib::Stack<Unit*>& conjectures)
{
  Lib::DHSet<Unit*> seen;
  Lib::Stack<Unit*> todo;
  todo.push(refutation);
  while (todo.isNonEmpty()) {
    Unit* u = todo.pop();
    if (!seen.insert(u)) {
      continue;
    }
    InferenceRule rule;
    Lib::VirtualIterator<Unit*> parents = InferenceStore::instance()->getParents(u, rule);
    if (rule == InferenceRule::NEGATED_CONJECTURE) {
      conjectures.push(u);
    }
    if (u->isClause() && (rule == InferenceRule::CLAUSIFY || rule == InferenceRule::INPUT ||
                          rule == InferenceRule::NEGATED_CONJECTURE)) {
      premiseClauses.push(u->asClause());
    }
    while (parents.hasNext()) {
      todo.push(parents.next());
    }
  }
}

// ---------------------------------------------------------------- from the proof

namespace {

// The goal literals of ~?[X]: G for G a literal or a conjunction of
// literals; false for any other shape.
bool goalLiterals(Formula* f, VList*& vars, Lib::Stack<Literal*>& goal)
{
  if (f->connective() != NOT || f->uarg()->connective() != EXISTS) {
    return false;
  }
  Formula* q = f->uarg();
  vars = q->vars();
  Formula* g = q->qarg();
  if (g->connective() == LITERAL) {
    goal.push(g->literal());
    return true;
  }
  if (g->connective() != AND) {
    return false;
  }
  for (FormulaList* args = g->args(); args; args = args->tail()) {
    if (args->head()->connective() != LITERAL) {
      return false;
    }
    goal.push(args->head()->literal());
  }
  return true;
}

// Whether one substitution makes goal[i], goal[i+1], ... instances of unit
// axioms, each goal literal read in bank 0 and its axiom in a bank of its
// own; the bindings of a success stay.
bool coverByUnits(RobSubstitution& subst, const Lib::Stack<Literal*>& goal, size_t i,
                  const Lib::Stack<Literal*>& units)
{
  if (i == goal.size()) {
    return true;
  }
  Literal* g = goal[i];
  for (Literal* u : units) {
    if (u->header() != g->header()) {
      continue;
    }
    Lib::BacktrackData bd;
    subst.startRecording(bd);
    bool ok = subst.unifyArgs(g, 0, u, static_cast<int>(i) + 1) && coverByUnits(subst, goal, i + 1, units);
    if (!ok && g->isEquality()) {
      bd.backtrack();
      ok = subst.unify((*g)[0], 0, (*u)[1], static_cast<int>(i) + 1) &&
           subst.unify((*g)[1], 0, (*u)[0], static_cast<int>(i) + 1) && coverByUnits(subst, goal, i + 1, units);
    }
    subst.stopRecording();
    if (ok) {
      subst.keepRecorded(bd);
      return true;
    }
    bd.backtrack();
  }
  return false;
}

// The literals of the unit clauses of the derivation of refutation that
// owe nothing to the conjecture: they follow from the axioms, so a goal
// instance made of their instances does too.
void axiomUnits(Clause* refutation, Lib::Stack<Literal*>& units)
{
  Lib::DHSet<Unit*> seen;
  Lib::Stack<Unit*> todo;
  todo.push(refutation);
  while (todo.isNonEmpty()) {
    Unit* u = todo.pop();
    if (!seen.insert(u)) {
      continue;
    }
    UnitInputType type = u->inputType();
    bool fromAxioms = type == UnitInputType::AXIOM || type == UnitInputType::HYPOTHESIS;
    if (u->isClause() && u->asClause()->length() == 1 && fromAxioms && u->asClause()->noSplits()) {
      units.push((*u->asClause())[0]);
    }
    Lib::VirtualIterator<Unit*> parents = InferenceStore::instance()->getParents(u);
    while (parents.hasNext()) {
      todo.push(parents.next());
    }
  }
}

} // namespace

bool ConjunctionGoalAnswerExractor::tryGetAnswer(Clause* refutation, Lib::Stack<TermList>& answer)
{
  if (!refutation) {
    return false;
  }
  Lib::Stack<Clause*> premises;
  Lib::Stack<Unit*> conjectures;
  getNeededUnits(refutation, premises, conjectures);
  if (conjectures.size() != 1 || conjectures[0]->isClause()) {
    return false;
  }
  Formula* f = Flattening::flatten(static_cast<FormulaUnit*>(conjectures[0])->formula());
  VList* vars = nullptr;
  Lib::Stack<Literal*> goal;
  if (!goalLiterals(f, vars, goal)) {
    return false;
  }
  Lib::Stack<Literal*> units;
  axiomUnits(refutation, units);
  RobSubstitution subst;
  if (!coverByUnits(subst, goal, 0, units)) {
    return false;
  }
  Lib::Stack<TermList> terms;
  for (VList* v = vars; v; v = v->tail()) {
    TermList t = subst.apply(TermList(static_cast<unsigned>(v->head()), false), 0);
    // a variable left free would hold for every term, but names none
    if (t.isVar() || !t.term()->ground()) {
      return false;
    }
    terms.push(t);
  }
  for (TermList t : terms) {
    answer.push(t);
  }
  return true;
}

// ---------------------------------------------------------------- answer literals

AnswerLiteralManager* AnswerLiteralManager::getInstance()
{
  // Process-wide: the loop and the result printer of every run meet here.
  static AnswerLiteralManager instance;
  return &instance;
}

bool AnswerLiteralManager::isAnswerLiteral(Literal* lit)
{
  return !lit->isEquality() && Lib::env.signature->getPredicate(lit->functor())->answerPredicate();
}

void AnswerLiteralManager::addAnswerLiterals(Problem& prb)
{
  bool changed = false;
  for (UnitList* cell = prb.unitList(); cell; cell = cell->tail()) {
    Unit* u = cell->head();
    Unit* v = tryAddingAnswerLiteral(u);
    if (v != u) {
      cell->setHead(v);
      changed = true;
    }
  }
  if (changed) {
    prb.markPropertyStale();
  }
}

Unit* AnswerLiteralManager::tryAddingAnswerLiteral(Unit* u)
{
  if (u->isClause() || u->inputType() != UnitInputType::CONJECTURE) {
    return u;
  }
  Formula* f = static_cast<FormulaUnit*>(u)->formula();
  if (f->connective() != NOT || f->uarg()->connective() != EXISTS) {
    return u;
  }
  Formula* q = f->uarg();
  Formula* body = q->qarg();
  Literal* ans = getAnswerLiteral(q->vars(), q->sorts(), body);
  FormulaList* conj = nullptr;
  FormulaList::push(body, conj);
  FormulaList::push(new LiteralFormula(ans), conj);
  // The sort list stays: a typed variable that occurs only in the answer
  // literal must not lose its sort.
  Formula* g = new NegatedFormula(new QuantifiedFormula(EXISTS, VList::copy(q->vars()), SList::copy(q->sorts()),
                                                         new JunctionFormula(AND, conj)));
  return new FormulaUnit(Flattening::flatten(g), FormulaTransformation(InferenceRule::ANSWER_LITERAL, u));
}

Literal* AnswerLiteralManager::getAnswerLiteral(VList* vars, SList* sorts, Formula* f)
{
  // Reused by every call; the literal is built before the next one.
  static Lib::Stack<TermList> args;
  static Lib::Stack<unsigned> argSorts;
  args.reset();
  argSorts.reset();
  // looked up in one walk, at the first variable without a sort
  SortHelper::VarSortMap found;
  bool looked = false;
  for (VList* v = vars; v; v = v->tail()) {
    unsigned var = static_cast<unsigned>(v->head());
    unsigned sort = Sorts::SRT_DEFAULT;
    if (sorts) {
      sort = sorts->head();
      sorts = sorts->tail();
    } else {
      if (!looked) {
        SortHelper::tryGetVariableSorts(vars, f, found);
        looked = true;
      }
      if (!found.find(var, sort)) {
        sort = Sorts::SRT_DEFAULT;
      }
    }
    args.push(TermList(var, false));
    argSorts.push(sort);
  }
  const unsigned arity = static_cast<unsigned>(args.size());
  unsigned p = Lib::env.signature->addFreshPredicate(arity, "ans");
  Signature::Symbol* sym = Lib::env.signature->getPredicate(p);
  sym->setType(OperatorType::getPredicateType(arity, argSorts.begin()));
  sym->markProtected();
  sym->markAnswerPredicate();
  return Literal::create(p, arity, true, false, args.begin());
}

void AnswerLiteralManager::onNewClause(Clause* c)
{
  if (!c->noSplits()) {
    return;
  }
  // the goal's answer literals are negative, resolved away by positive
  // units; a positive one (the equality proxy's congruence axioms make
  // them) would need the opposite unit, so such a clause is no answer
  for (unsigned i = 0; i < c->length(); i++) {
    if (!isAnswerLiteral((*c)[i]) || (*c)[i]->isPositive()) {
      return;
    }
  }
  c->incRefCnt();
  _answers.push(c);
  Clause* refutation = getRefutation(c);
  refutation->incRefCnt();
  _lastRefutation = refutation;
  _lastAnswer = c;
  throw MainLoop::RefutationFoundException(refutation);
}

Clause* AnswerLiteralManager::getRefutation(Clause* answerClause)
{
  Lib::List<Unit*>* premises = nullptr;
  Lib::List<Unit*>::push(answerClause, premises);
  for (unsigned i = 0; i < answerClause->length(); i++) {
    Lib::List<Unit*>::push(getResolverClause((*answerClause)[i]->functor()), premises);
  }
  return Clause::fromStack(Lib::Stack<Literal*>(),
                           GeneratingInferenceMany(InferenceRule::UNIT_RESULTING_RESOLUTION, premises));
}

Clause* AnswerLiteralManager::getResolverClause(unsigned predicate)
{
  // predicate numbers mean nothing in another signature
  if (_resolverSignature != Lib::env.signature) {
    _resolvers.reset();
    _resolverSignature = Lib::env.signature;
  }
  Clause* res;
  if (_resolvers.find(predicate, res)) {
    return res;
  }
  const unsigned arity = Lib::env.signature->getPredicate(predicate)->arity();
  Lib::Stack<TermList> args;
  for (unsigned i = 0; i < arity; i++) {
    args.push(TermList(i, false));
  }
  Lib::Stack<Literal*> lits;
  lits.push(Literal::create(predicate, arity, true, false, args.begin()));
  res = Clause::fromStack(lits, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::ANSWER_LITERAL_RESOLUTION));
  // the clause defines the answer predicate (true everywhere), so that a
  // proof says it only keeps satisfiability
  InferenceStore::instance()->recordIntroducedSymbol(res, false, predicate);
  res->incRefCnt();
  _resolvers.insert(predicate, res);
  return res;
}

bool AnswerLiteralManager::tryGetAnswer(Clause* refutation, Lib::Stack<TermList>& answer)
{
  // Only the clause that ended the run of this very refutation counts; a
  // disjunctive one gives no answer here.
  if (!refutation || refutation != _lastRefutation || _lastAnswer->length() != 1) {
    return false;
  }
  Literal* lit = (*_lastAnswer)[0];
  for (unsigned i = 0; i < lit->arity(); i++) {
    answer.push((*lit)[i]);
  }
  return true;
}

} // namespace Shell
