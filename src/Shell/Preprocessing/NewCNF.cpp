/*
 * NewCNF: the data model, the queue and the main loop, the making of
 * generalised clauses, and the handlers of the connectives, the constants
 * and Boolean variables.
 */
#include "Shell/Preprocessing/NewCNF.hpp"

#include <cmath>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Substitution.hpp"

namespace Shell {

using namespace Kernel;
using namespace Lib;

namespace {

// Such literals are finished: they are not queued and stay in their clauses until the output is
// built.
bool isSharedLiteral(Formula* f) { return f->connective() == LITERAL && f->literal()->shared(); }

// ceil(log2(n)) in double precision; log2(0) is minus infinity, taken as 0
unsigned inliningThresholdFor(unsigned n)
{
  if (n == 0) {
    return 0;
  }
  return static_cast<unsigned>(std::ceil(std::log2(static_cast<double>(n))));
}

} // namespace

NewCNF::NewCNF(unsigned namingThreshold)
    : forInduction(false), _namingThreshold(namingThreshold),
      _iteInliningThreshold(inliningThresholdFor(namingThreshold)), _beingClausified(nullptr),
      _collectedVarSorts(false), _maxVar(0)
{
}

NewCNF::~NewCNF() {}

// ------------------------------------------------------------------ occurrences

bool NewCNF::Occurrences::isNonEmpty()
{
  // Invalid cells are freed once they reach the front. The size is left alone, because pop has
  // already taken them off the counts of waiting formulas. Call this before popFirst, which does
  // not check that the clause is valid.
  while (_occurrences && !_occurrences->head().gc->valid) {
    List<Occurrence>* cell = _occurrences;
    _occurrences = cell->tail();
    delete cell;
  }
  return _occurrences != nullptr;
}

NewCNF::Occurrence NewCNF::Occurrences::popFirst()
{
  _size--;
  return List<Occurrence>::pop(_occurrences);
}

bool NewCNF::Occurrences::Iterator::hasNext()
{
  // The step past the current cell waits until this call, so the caller can still edit the
  // occurrence. _link refers to the link leading to the next cell, which lets an invalid cell be
  // cut out without tracking its predecessor.
  if (_current) {
    _link = _current->tailRef();
    _current = nullptr;
  }
  while (*_link) {
    List<Occurrence>* cell = *_link;
    if (cell->head().gc->valid) {
      _current = cell;
      return true;
    }
    *_link = cell->tail();
    delete cell;
  }
  return false;
}

void NewCNF::Occurrences::invert(Formula* subformula)
{
  Iterator it(*this);
  while (it.hasNext()) {
    // The stored formula must be the negation of subformula; changing the formula and the sign
    // together then keeps the clause's meaning.
    GenLiteral& gl = it.occurrence().gc->literal(it.occurrence().position);
    gl.first = subformula;
    gl.second = !gl.second;
  }
}

void NewCNF::Occurrences::replaceBy(Formula* f)
{
  bool flip = false;
  // Clauses keep shared literals positive, with the polarity in the sign. Replacing a positive
  // occurrence by not p therefore stores p with sign false.
  if (f->connective() == LITERAL && f->literal()->shared() && f->literal()->isNegative()) {
    f = new LiteralFormula(Literal::complementaryLiteral(f->literal()));
    flip = true;
  }
  Iterator it(*this);
  while (it.hasNext()) {
    GenLiteral& gl = it.occurrence().gc->literal(it.occurrence().position);
    gl.first = f;
    if (flip) {
      gl.second = !gl.second;
    }
  }
}

void NewCNF::Occurrences::destroy()
{
  List<Occurrence>::destroy(_occurrences);
  _occurrences = nullptr;
  _size = 0;
}

// ------------------------------------------------------------------ main loop

void NewCNF::clausify(FormulaUnit* unit, Stack<Clause*>& output)
{
  _beingClausified = unit;
  Formula* f = unit->formula();

  // A constant as the whole formula never enters the queue: false gives the empty clause, true
  // gives no clause.
  if (f->connective() == FALSE) {
    Stack<Literal*> none;
    output.push(Clause::fromStack(none, FormulaTransformation(InferenceRule::CLAUSIFY, unit)));
    return;
  }
  if (f->connective() == TRUE) {
    return;
  }

  // Must come before the first clause is introduced, because registering a clause records
  // occurrences only for formulas that already have an entry.
  enqueue(f);
  GenLiteralList* top = GenLiteralList::singleton(GenLiteral(f, true));
  introduceGenClause(top);
  GenLiteralList::destroy(top);

  while (_queue.isNonEmpty()) {
    Formula* g = _queue.popFront();
    Occurrences occurrences;
    // The entry is removed before g is handled, so pop no longer finds g and lowers the counts of
    // the other formulas only.
    if (_occurrences.find(g, occurrences)) {
      _occurrences.remove(g);
    }
    // Naming takes strictly more occurrences than the threshold: with 8, the ninth tips it.
    // Thresholds 0 and 1 turn it off.
    if (_namingThreshold > 1 && occurrences.size() > _namingThreshold) {
      nameSubformula(g, occurrences);
    } else {
      process(g, occurrences);
    }
  }

  // The output may already hold clauses of earlier units; this marks where the current unit's
  // begin.
  size_t first = output.size();
  for (SmartPtr<GenClause>& gc : _genClauses) {
    toClauses(gc, output);
  }
  introduceNewSymbols(output, first);

  // ready for the next unit
  _genClauses.clear();
  _varSorts.reset();
  _collectedVarSorts = false;
  _maxVar = 0;
  _freeVars.reset();
  _newSymbols.reset();
}

// The caller never reads the occurrences passed after this call, so cells
// that nothing will visit any more can be freed here.
void NewCNF::enqueue(Formula* f, Occurrences occurrences)
{
  if (isSharedLiteral(f)) {
    // final: the occurrences' positions already hold it
    occurrences.destroy();
    return;
  }
  // pushLiteral strips a negation in the same way, so clause literals and the occurrence table use
  // the same formula as key.
  if (f->connective() == NOT) {
    f = f->uarg();
    occurrences.invert(f);
  }
  Occurrences* waiting = nullptr;
  // A formula that is already waiting is not queued again. The two lists are joined, so it is
  // expanded once for all its occurrences.
  if (auto* e = _occurrences.findEntry(f)) {
    waiting = &e->value;
  }
  if (waiting) {
    occurrences.append(*waiting);
    *waiting = occurrences;
    return;
  }
  _queue.pushBack(f);
  _occurrences.insert(f, occurrences);
}

NewCNF::Occurrence NewCNF::pop(Occurrences& occurrences)
{
  // Retires the clause: the flag makes cells held by other formulas get skipped, and the erase
  // keeps it out of the output. The returned occurrence still holds a pointer, so the caller can
  // read the old literals and bindings.
  Occurrence occ = occurrences.popFirst();
  GenClause* gc = occ.gc.ptr();
  gc->valid = false;
  _genClauses.erase(gc->listPosition);

  // the other waiting formulas of the clause lose an occurrence now, so that
  // the naming decision reads exact counts
  for (GenLiteral& gl : *gc) {
    Formula* f = gl.first;
    if (isSharedLiteral(f)) {
      continue;
    }
    if (auto* e = _occurrences.findEntry(f)) {
      e->value.decrement();
    }
  }
  return occ;
}

void NewCNF::process(Formula* g, Occurrences& occurrences)
{
  switch (g->connective()) {
  case LITERAL:
    process(g->literal(), occurrences);
    break;
  case AND:
  case OR:
    process(static_cast<JunctionFormula*>(g), occurrences);
    break;
  case IFF:
  case XOR:
    process(static_cast<BinaryFormula*>(g), occurrences);
    break;
  case NOT:
    // ENNF leaves negations only around Boolean variables
    if (g->uarg()->connective() != BOOL_TERM || !g->uarg()->getBooleanTerm().isVar()) {
      throw Exception("NewCNF: the formula is not in ENNF: " + g->toString());
    }
    processBoolVar(false, g->uarg()->getBooleanTerm().var(), occurrences);
    break;
  case FORALL:
  case EXISTS:
    process(static_cast<QuantifiedFormula*>(g), occurrences);
    break;
  case BOOL_TERM:
    processBoolterm(g->getBooleanTerm(), occurrences);
    break;
  case FALSE:
    processConstant(false, occurrences);
    break;
  case TRUE:
    processConstant(true, occurrences);
    break;
  default:
    throw Exception("NewCNF: the formula is not in ENNF: " + g->toString());
  }
}

// ------------------------------------------------------------------ generalised clauses

void NewCNF::pushLiteral(SmartPtr<GenClause>& gc, GenLiteral gl)
{
  // Moves the polarity into the sign, so that a formula and its negation meet under one key in the
  // caches below.
  Formula* f = gl.first;
  bool sign = gl.second;
  if (f->connective() == NOT) {
    f = f->uarg();
    sign = !sign;
  } else if (isSharedLiteral(f) && f->literal()->isNegative()) {
    // shared literals are stored positive, the polarity in the sign
    f = new LiteralFormula(Literal::complementaryLiteral(f->literal()));
    sign = !sign;
  }

  bool* seen;
  // The first sighting stores the sign. A repeated p is dropped, while p together with not p makes
  // the clause a tautology, and registerGenClause then leaves it out.
  bool fresh = isSharedLiteral(f) ? _literalsCache.getValuePtr(f->literal(), seen, sign)
                                  : _formulasCache.getValuePtr(f, seen, sign);
  if (fresh) {
    gc->append(GenLiteral(f, sign));
  } else if (*seen != sign) {
    // a literal and its complement
    gc->valid = false;
  }
}

SmartPtr<NewCNF::GenClause> NewCNF::makeGenClause(GenLiteralList* gls, BindingList* bindings, BindingList* foolBindings)
{
  unsigned n = static_cast<unsigned>(GenLiteralList::length(gls));
  SmartPtr<GenClause> gc(new GenClause(n, bindings, foolBindings));
  for (GenLiteralList* l = gls; l; l = l->tail()) {
    pushLiteral(gc, l->head());
  }
  // The caches serve one clause at a time; left filled, they would make the next clause lose
  // literals as duplicates.
  _literalsCache.reset();
  _formulasCache.reset();
  return gc;
}

void NewCNF::registerGenClause(SmartPtr<GenClause>& gc)
{
  if (!gc->valid) {
    return;
  }
  _genClauses.push_front(gc);
  // pop needs this position to erase the clause from the list.
  gc->listPosition = _genClauses.begin();
  for (unsigned i = 0; i < gc->size(); i++) {
    // Only waiting formulas have an entry. Handlers therefore enqueue operands before introducing
    // clauses; in the other order the occurrence would go unrecorded and the operand would never
    // be expanded in this clause.
    if (auto* e = _occurrences.findEntry(gc->literal(i).first)) {
      e->value.add(Occurrence(gc, i));
    }
  }
}

void NewCNF::introduceGenClause(GenLiteralList* gls, BindingList* bindings, BindingList* foolBindings)
{
  SmartPtr<GenClause> gc = makeGenClause(gls, bindings, foolBindings);
  registerGenClause(gc);
}

void NewCNF::introduceGenClause(GenLiteral gl0, GenLiteral gl1)
{
  GenLiteralList* gls = GenLiteralList::cons(gl0, GenLiteralList::singleton(gl1));
  introduceGenClause(gls);
  GenLiteralList::destroy(gls);
}

void NewCNF::introduceExtendedGenClause(Occurrence occ, GenLiteralList* gls)
{
  // Builds the successor of a popped clause, with the literal at occ.position replaced by gls and
  // the bindings carried over. An empty gls deletes the literal, which can leave an empty clause.
  GenClause& old = *occ.gc;
  unsigned n = static_cast<unsigned>(GenLiteralList::length(gls));
  SmartPtr<GenClause> gc(new GenClause(old.size() - 1 + n, old.bindings, old.foolBindings));
  for (unsigned i = 0; i < old.size(); i++) {
    if (i == occ.position) {
      for (GenLiteralList* l = gls; l; l = l->tail()) {
        pushLiteral(gc, l->head());
      }
    } else {
      // The old literals pass through pushLiteral again, so duplicates and complements between
      // them and the new ones are noticed.
      pushLiteral(gc, old.literal(i));
    }
  }
  _literalsCache.reset();
  _formulasCache.reset();
  registerGenClause(gc);
}

// ------------------------------------------------------------------ connectives

void NewCNF::process(JunctionFormula* g, Occurrences& occurrences)
{
  for (FormulaList* a = g->args(); a; a = a->tail()) {
    enqueue(a->head());
  }
  bool disjunctive = g->connective() == OR;
  while (occurrences.isNonEmpty()) {
    Occurrence occ = pop(occurrences);
    bool sign = occ.sign();
    // the arguments in reverse order
    GenLiteralList* gls = nullptr;
    for (FormulaList* a = g->args(); a; a = a->tail()) {
      GenLiteralList::push(GenLiteral(a->head(), sign), gls);
    }
    // A positive disjunction or a negative conjunction puts all arguments into one clause.
    // Otherwise each argument gets its own: C with a and b gives C or a, and C or b; C with not (a
    // or b) gives C or not a, and C or not b.
    if (sign == disjunctive) {
      introduceExtendedGenClause(occ, gls);
    } else {
      for (GenLiteralList* l = gls; l; l = l->tail()) {
        GenLiteralList one(l->head());
        introduceExtendedGenClause(occ, &one);
      }
    }
    GenLiteralList::destroy(gls);
  }
}

void NewCNF::process(BinaryFormula* g, Occurrences& occurrences)
{
  Formula* lhs = g->left();
  Formula* rhs = g->right();
  enqueue(lhs);
  enqueue(rhs);
  bool equivalence = g->connective() == IFF;
  while (occurrences.isNonEmpty()) {
    Occurrence occ = pop(occurrences);
    bool sign = occ.sign();
    for (bool b : {false, true}) {
      // A positive equivalence or a negative exclusive or needs opposite signs: (not l or r) and
      // (l or not r). The other two cases need equal ones: (not l or not r) and (l or r).
      bool r = sign == equivalence ? !b : b;
      GenLiteralList second(GenLiteral(rhs, r));
      GenLiteralList first(GenLiteral(lhs, b), &second);
      introduceExtendedGenClause(occ, &first);
    }
  }
}

void NewCNF::processConstant(bool value, Occurrences& occurrences)
{
  while (occurrences.isNonEmpty()) {
    Occurrence occ = pop(occurrences);
    if (occ.sign() != value) {
      // a false disjunct goes; a true one takes the popped clause with it
      introduceExtendedGenClause(occ, nullptr);
    }
  }
}

void NewCNF::processBoolVar(bool sign, unsigned var, Occurrences& occurrences)
{
  while (occurrences.isNonEmpty()) {
    Occurrence occ = pop(occurrences);
    GenClause& gc = *occ.gc;
    // Joins the two signs: a negated variable in a negative occurrence counts as positive.
    bool positive = occ.sign() == sign;

    Term* value = nullptr;
    for (BindingList* b = gc.bindings; b && !value; b = b->tail()) {
      if (b->head().first == var) {
        value = b->head().second;
      }
    }
    for (BindingList* b = gc.foolBindings; b && !value; b = b->tail()) {
      if (b->head().first == var) {
        value = b->head().second;
      }
    }

    if (value == Term::foolTrue() || value == Term::foolFalse()) {
      // The variable has a fixed truth value in this clause. If it makes the literal false, the
      // literal is dropped; if true, the clause is satisfied and, being popped already, simply
      // stays out.
      if (positive != (value == Term::foolTrue())) {
        introduceExtendedGenClause(occ, nullptr);
      }
    } else if (value) {
      // resolved when the clause is built
      GenLiteralList one(GenLiteral(new BoolTermFormula(TermList(var, false)), positive));
      introduceExtendedGenClause(occ, &one);
    } else {
      // bind the variable so that the literal is false, and drop it
      Term* falsifying = positive ? Term::foolFalse() : Term::foolTrue();
      // The binding must be added before the next line, which copies the old clause's bindings
      // into the new one. For X or p, X is bound to false and p remains; with X true the clause
      // would hold anyway.
      _bindingStore.pushAndRememberWhileApplying(Binding(var, falsifying), gc.bindings);
      introduceExtendedGenClause(occ, nullptr);
    }
  }
}

void NewCNF::processBoolterm(TermList t, Occurrences& occurrences)
{
  if (t.isVar()) {
    processBoolVar(true, t.var(), occurrences);
    return;
  }
  Term* term = t.term();
  if (!term->isSpecial()) {
    // an ordinary term of sort $o is a FOOL constant
    processConstant(term == Term::foolTrue(), occurrences);
    return;
  }
  Term::SpecialTermData* sd = term->getSpecialData();
  switch (term->functor()) {
  case Term::SF_FORMULA: {
    Formula* f = sd->getFormula();
    if (isSharedLiteral(f)) {
      // final: no handler would replace it
      occurrences.replaceBy(f);
      occurrences.destroy();
    } else {
      // Handlers go by the occurrences' positions, not by the formula stored there, so f can stand
      // in for the term at once, without a turn in the queue.
      process(f, occurrences);
    }
    break;
  }
  case Term::SF_ITE:
    // The branches are terms of sort $o and are wrapped as formulas to be treated like any other
    // operand.
    processITE(sd->getCondition(), BoolTermFormula::create(*term->nthArgument(0)),
               BoolTermFormula::create(*term->nthArgument(1)), occurrences);
    break;
  case Term::SF_LET:
  case Term::SF_LET_TUPLE: {
    Formula* g = BoolTermFormula::create(eliminateLet(term));
    // The clauses must hold g before it is queued, since later count updates look up the formula
    // stored in the clause. If g is a shared literal, enqueue just frees the cells.
    occurrences.replaceBy(g);
    enqueue(g, occurrences);
    break;
  }
  default:
    throw Exception("NewCNF: a tuple used as a formula: " + term->toString());
  }
}

} // namespace Shell
