/*
 * Walks the units of a problem and gathers counts, feature bits, used sorts and used
 * interpretations, from which it then derives a problem category. The static scan clears the usage
 * counters in the shared signature, creates a Property and feeds it the units; each unit goes
 * through the clause or the formula route, and both end in the same literal, term and sort scans.
 * Besides filling the object, these scans raise usage counts and set marks on the signature's
 * symbols. Totals must be complete before finish runs, as it settles groundness and the category
 * from them.
 */
#include "Shell/Preprocessing/Property.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/MultiCounter.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/FunctionDefinition.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Preprocessing/SubexpressionIterator.hpp"
#include "Kernel/TermAlgebra.hpp"

using namespace Kernel;

namespace Shell {

namespace {

// Negative in effect: a negative literal at polarity 1, a positive one at
// -1, any literal under an equivalence.
bool negativeInEffect(const Literal* lit, int polarity)
{
  return (polarity == 1 && lit->isNegative()) || (polarity == -1 && lit->isPositive()) || polarity == 0;
}

// The mirror of negativeInEffect: a disequality at polarity -1 acts as an equality. At polarity 0
// both tests hold, since a literal under an equivalence counts both ways.
bool positiveInEffect(const Literal* lit, int polarity)
{
  return (polarity == 1 && lit->isPositive()) || (polarity == -1 && lit->isNegative()) || polarity == 0;
}

// X = Y qualifies, while X = X, X != Y and X = a do not.
bool isVariableEquality(const Literal* lit)
{
  if (!lit->isEquality() || !lit->isPositive()) {
    return false;
  }
  TermList s = *lit->nthArgument(0);
  TermList t = *lit->nthArgument(1);
  return s.isVar() && t.isVar() && s.var() != t.var();
}

} // namespace

// ---------------------------------------------------------------- life cycle

Property::Property()
    : _goalClauseCount(0), _axiomClauseCount(0), _positiveEqualityAtomCount(0), _equalityAtomCount(0),
      _atomCount(0), _goalFormulaCount(0), _axiomFormulaCount(0), _subformulaCount(0), _termCount(0),
      _unitGoalCount(0), _unitAxiomCount(0), _hornGoalCount(0), _hornAxiomCount(0), _equationalClauseCount(0),
      _pureEqualityClauseCount(0), _groundUnitAxiomCount(0), _positiveAxiomCount(0), _groundPositiveAxiomCount(0),
      _groundGoalCount(0), _maxFunctionArity(0), _maxPredicateArity(0), _clauseVariableCount(0),
      _variableCount(0), _maxClauseVariables(0), _unitSymbols(new Lib::DHSet<int>()), _features(0),
      _category(EPR), _hasInterpretedOperations(false), _hasInterpretedEquality(false),
      _usesNonDefaultSorts(false), _sortsUsedCount(0), _sortUsed(31),
      _interpretationUsed(Theory::interpretationCount), _hasFOOL(false), _allTermAlgebrasFinite(true),
      _someTermAlgebraInfinite(false), _allClausesGround(true), _nonGroundClausesAllTheoryAxioms(true),
      _noUniversalQuantifiers(true), _smtlibLogic(NO_LOGIC)
{
  // The newest object takes over env.property as soon as it is built, before anything has been
  // scanned into it.
  Lib::env.property = this;
}

Property::Property(const Property& o)
    : _goalClauseCount(o._goalClauseCount), _axiomClauseCount(o._axiomClauseCount),
      _positiveEqualityAtomCount(o._positiveEqualityAtomCount), _equalityAtomCount(o._equalityAtomCount),
      _atomCount(o._atomCount), _goalFormulaCount(o._goalFormulaCount), _axiomFormulaCount(o._axiomFormulaCount),
      _subformulaCount(o._subformulaCount), _termCount(o._termCount), _unitGoalCount(o._unitGoalCount),
      _unitAxiomCount(o._unitAxiomCount), _hornGoalCount(o._hornGoalCount), _hornAxiomCount(o._hornAxiomCount),
      _equationalClauseCount(o._equationalClauseCount), _pureEqualityClauseCount(o._pureEqualityClauseCount),
      _groundUnitAxiomCount(o._groundUnitAxiomCount), _positiveAxiomCount(o._positiveAxiomCount),
      _groundPositiveAxiomCount(o._groundPositiveAxiomCount), _groundGoalCount(o._groundGoalCount),
      _maxFunctionArity(o._maxFunctionArity), _maxPredicateArity(o._maxPredicateArity),
      _clauseVariableCount(o._clauseVariableCount), _variableCount(o._variableCount),
      _maxClauseVariables(o._maxClauseVariables), _unitSymbols(new Lib::DHSet<int>()), _features(o._features),
      _category(o._category), _hasInterpretedOperations(o._hasInterpretedOperations),
      _hasInterpretedEquality(o._hasInterpretedEquality), _usesNonDefaultSorts(o._usesNonDefaultSorts),
      _sortsUsedCount(o._sortsUsedCount), _sortUsed(o._sortUsed.capacity()),
      _interpretationUsed(o._interpretationUsed), _polymorphicOperations(o._polymorphicOperations),
      _hasFOOL(o._hasFOOL), _allTermAlgebrasFinite(o._allTermAlgebrasFinite),
      _someTermAlgebraInfinite(o._someTermAlgebraInfinite), _allClausesGround(o._allClausesGround),
      _nonGroundClausesAllTheoryAxioms(o._nonGroundClausesAllTheoryAxioms),
      _noUniversalQuantifiers(o._noUniversalQuantifiers), _smtlibLogic(o._smtlibLogic)
{
  // Copied entry by entry up to the capacity. The new array was created with that same capacity,
  // so each index fits. The copy also gets an empty symbol set of its own, as the destructor
  // deletes the set and sharing it would free it twice; env.property is not redirected to a copy.
  for (size_t i = 0; i < o._sortUsed.capacity(); i++) {
    _sortUsed[i] = o._sortUsed.get(i);
  }
}

Property::~Property()
{
  delete _unitSymbols;
  // Clears the global pointer only if it still refers to this object, for a later Property may
  // have taken its place.
  if (Lib::env.property == this) {
    Lib::env.property = nullptr;
  }
}

// The caller owns the result. The counters live in the signature and the scans only add to them,
// so without the reset a second scan would count the symbols twice.
Property* Property::scan(Lib::List<Unit*>* units)
{
  Signature* sig = Lib::env.signature;
  for (unsigned f = 0; f < sig->functions(); f++) {
    sig->getFunction(f)->resetUsageCounts();
  }
  for (unsigned p = 0; p < sig->predicates(); p++) {
    sig->getPredicate(p)->resetUsageCounts();
  }
  Property* prop = new Property();
  try {
    prop->add(units);
  } catch (...) {
    // The destructor also takes the half-filled object out of env.property, so no dangling pointer
    // is left when the exception goes on.
    delete prop;
    throw;
  }
  return prop;
}

// May be called again with more units: totals keep growing, and finish recomputes what depends on
// them. The symbol counters are not reset here.
void Property::add(Lib::List<Unit*>* units)
{
  for (Lib::List<Unit*>* cell = units; cell; cell = cell->tail()) {
    scan(cell->head());
  }
  finish();
}

// ---------------------------------------------------------------- units

void Property::scan(Unit* unit)
{
  // The set and the list describe one unit only, so both are emptied before the next is read.
  _unitSymbols->reset();
  _unitSymbolList.reset();
  if (unit->isClause()) {
    scan(unit->asClause());
  } else {
    scan(unit->asFormulaUnit());
  }

  // Once one definition has been found, later units are spared the test. The returned Def belongs
  // to this code and is handed back through deleteDef.
  if (!hasFeature(FEAT_FUNCTION_DEFINITIONS)) {
    FunctionDefinition::Def* def = FunctionDefinition::isFunctionDefinition(*unit);
    if (def) {
      addFeature(FEAT_FUNCTION_DEFINITIONS);
      FunctionDefinition::deleteDef(def);
    }
  }

  Signature* sig = Lib::env.signature;
  // Functions are stored under their number and predicates under its negative, so predicate 5
  // appears as -5. The coding needs predicate numbers from 1 up, as -0 would read as function 0;
  // equality literals leave scan before they are added.
  for (int symbol : _unitSymbolList) {
    if (symbol >= 0) {
      sig->getFunction(static_cast<unsigned>(symbol))->incUnitUsageCount();
    } else {
      sig->getPredicate(static_cast<unsigned>(-symbol))->incUnitUsageCount();
    }
  }
}

void Property::scan(Clause* clause)
{
  unsigned n = clause->length();
  UnitInputType type = clause->inputType();
  // Narrower than the test for the goal totals further down, which takes in each input type other
  // than AXIOM. This flag decides which symbols are marked as being in the goal.
  bool goal = type == UnitInputType::CONJECTURE || type == UnitInputType::NEGATED_CONJECTURE;

  // Raised by the term scans below for each variable they are handed, so it counts occurrences and
  // not distinct variables: p(X,X) gives 2.
  _clauseVariableCount = 0;
  int pos = 0;
  int neg = 0;
  int eq = 0;
  int posEq = 0;
  int ground = 0;
  for (unsigned i = n; i > 0; i--) {
    Literal* lit = (*clause)[i - 1];
    if (lit->isPositive()) {
      pos++;
    } else {
      neg++;
    }
    if (lit->isEquality()) {
      eq++;
      if (lit->isPositive()) {
        posEq++;
      }
    }
    // A literal of a clause stands at polarity 1. The length goes along for weighted symbol counts
    // and for recognising unit clauses.
    scan(lit, 1, n, goal);
    SubtermIterator sit(lit);
    while (sit.hasNext()) {
      scan(sit.next(), n == 1, goal);
    }
    // The number of variable occurrences is asked only of shared literals that are not equalities
    // between two variables. A literal that is not shared is not counted as ground.
    if (lit->shared() && !lit->isTwoVarEquality() && lit->numVarOccs() == 0) {
      ground++;
    }
  }

  _atomCount += pos + neg;
  if (eq > 0) {
    _equationalClauseCount++;
    _equalityAtomCount += eq;
    _positiveEqualityAtomCount += posEq;
  }
  // Also holds for the empty clause, where both sides are 0.
  if (pos + neg == eq) {
    _pureEqualityClauseCount++;
  }

  if (type != UnitInputType::AXIOM) {
    _goalClauseCount++;
    if (n == 1) {
      _unitGoalCount++;
    }
    // Horn means at most one positive literal: ~p | ~q | r has pos = 1 and counts, p | q has pos =
    // 2 and does not.
    if (pos <= 1) {
      _hornGoalCount++;
    }
    if (ground == static_cast<int>(n)) {
      _groundGoalCount++;
    }
  } else {
    _axiomClauseCount++;
    if (n == 1) {
      _unitAxiomCount++;
      if (ground == 1) {
        _groundUnitAxiomCount++;
      }
    }
    if (pos <= 1) {
      _hornAxiomCount++;
    }
    // No negative literal makes a positive axiom. With p(a) | q(X), pos is 2 and ground is 1, so
    // it is positive but not ground positive.
    if (neg == 0) {
      _positiveAxiomCount++;
      if (ground == pos) {
        _groundPositiveAxiomCount++;
      }
    }
  }

  _variableCount += _clauseVariableCount;
  if (_clauseVariableCount > _maxClauseVariables) {
    _maxClauseVariables = _clauseVariableCount;
  }

  if (!hasFeature(FEAT_X_EQUALS_Y)) {
    for (unsigned i = n; i > 0; i--) {
      if (isVariableEquality((*clause)[i - 1])) {
        addFeature(FEAT_X_EQUALS_Y);
        break;
      }
    }
  }

  // One variable occurrence is enough to make the clause non-ground. The second flag survives as
  // long as the only such clauses come from theory axiom rules.
  if (_clauseVariableCount > 0) {
    _allClausesGround = false;
    if (!isTheoryAxiomRule(clause->inference().rule())) {
      _nonGroundClausesAllTheoryAxioms = false;
    }
  }
}

void Property::scan(FormulaUnit* unit)
{
  if (unit->inputType() != UnitInputType::AXIOM) {
    _goalFormulaCount++;
  } else {
    _axiomFormulaCount++;
  }

  // The iterator hands out subformulas and terms one at a time, so the scans called here look at
  // one node each and do not descend themselves.
  SubexpressionIterator sei(unit->formula());
  while (sei.hasNext()) {
    SubexpressionIterator::Expression expr = sei.next();
    if (expr.isTerm()) {
      // Both flags are false, so symbols in formula units are never marked as being in a unit
      // clause or in the goal. Variables met here do raise _clauseVariableCount, but that is reset
      // at the next clause and does not reach _variableCount.
      scan(expr.getTerm(), false, false);
    } else {
      scan(expr.getFormula(), expr.getPolarity());
    }
  }

  if (!hasFeature(FEAT_X_EQUALS_Y) && hasXEqualsY(unit->formula())) {
    addFeature(FEAT_X_EQUALS_Y);
  }
}

// One subformula occurrence of a formula unit.
void Property::scan(Formula* f, int polarity)
{
  _subformulaCount++;
  switch (f->connective()) {
  case LITERAL: {
    Literal* lit = f->literal();
    _atomCount++;
    if (lit->isEquality()) {
      _equalityAtomCount++;
      if (positiveInEffect(lit, polarity)) {
        _positiveEqualityAtomCount++;
      }
    }
    // Length 0 stands for "not in a clause" and keeps the predicate from being marked as a unit
    // symbol.
    scan(lit, polarity, 0, false);
    break;
  }
  case FORALL:
    // A quantifier counts by its effect. In ~(?[X]: p(X)) the EXISTS is met at polarity -1 and
    // acts as a universal one; at polarity 0 either kind does.
    if (polarity >= 0) {
      _noUniversalQuantifiers = false;
    }
    break;
  case EXISTS:
    if (polarity <= 0) {
      _noUniversalQuantifiers = false;
    }
    break;
  case BOOL_TERM:
    _hasFOOL = true;
    if (f->getBooleanTerm().isVar()) {
      addFeature(FEAT_BOOLEAN_TERMS);
    }
    break;
  default:
    break;
  }
}

// ---------------------------------------------------------------- literals and terms

void Property::scan(Literal* lit, int polarity, unsigned clauseLength, bool goal)
{
  // Equality leaves early, so it adds no predicate usage and does not raise the maximum predicate
  // arity.
  if (lit->isEquality()) {
    scanSort(SortHelper::getEqualityArgumentSort(lit));
    scanForInterpreted(lit);
    // Looks for X != t where X does not occur in t. X != f(a) and X != Y qualify; X != f(X) does
    // not, and neither does X != X, because there each side contains the other.
    if (!hasFeature(FEAT_DELETABLE_INEQUALITY) && negativeInEffect(lit, polarity) && lit->shared() &&
        (lit->isTwoVarEquality() || lit->numVarOccs() > 0)) {
      TermList s = *lit->nthArgument(0);
      TermList t = *lit->nthArgument(1);
      if ((s.isVar() && !t.containsSubterm(s)) || (t.isVar() && !s.containsSubterm(t))) {
        addFeature(FEAT_DELETABLE_INEQUALITY);
      }
    }
    return;
  }

  unsigned pred = lit->functor();
  unsigned arity = lit->arity();
  addUnitSymbol(-static_cast<int>(pred));
  if (static_cast<int>(arity) > _maxPredicateArity) {
    _maxPredicateArity = static_cast<int>(arity);
  }
  // read once, at the first predicate literal of the run
  static bool weighted =
      Lib::env.options->symbolPrecedence() == Options::SymbolPrecedence::WEIGHTED_FREQUENCY ||
      Lib::env.options->symbolPrecedence() == Options::SymbolPrecedence::REVERSE_WEIGHTED_FREQUENCY;
  Signature::Symbol* sym = Lib::env.signature->getPredicate(pred);
  // Under the weighted precedences an occurrence in a clause of three literals adds 3 rather than
  // 1.
  sym->incUsageCount(weighted ? clauseLength : 1);
  if (clauseLength == 1) {
    sym->markInUnit();
  }
  if (goal) {
    sym->markInGoal();
  }
  OperatorType* type = sym->predType();
  // Reads the declared argument sorts from the predicate's type and not from the actual arguments.
  // A predicate without arguments adds no sort.
  for (unsigned j = 0; j < arity; j++) {
    scanSort(type->arg(j));
  }
  scanForInterpreted(lit);
}

void Property::scan(TermList ts, bool unit, bool goal)
{
  _termCount++;
  if (ts.isVar()) {
    _clauseVariableCount++;
    return;
  }
  Term* t = ts.term();
  // Special terms (if-then-else, let and the like) must leave here, because their functor is not a
  // function number that the signature lookup below could use.
  if (t->isSpecial()) {
    _hasFOOL = true;
    if (t->isITE()) {
      addFeature(FEAT_IF_THEN_ELSE);
    } else if (t->isLet() || t->isTupleLet()) {
      addFeature(FEAT_LET);
    }
    return;
  }

  scanForInterpreted(t);
  unsigned f = t->functor();
  unsigned arity = t->arity();
  addUnitSymbol(static_cast<int>(f));
  Signature::Symbol* sym = Lib::env.signature->getFunction(f);
  // Counts each occurrence handed in, while the unit usage count is raised separately, after the
  // whole unit has been read.
  sym->incUsageCount();
  if (unit) {
    sym->markInUnit();
  }
  if (goal) {
    sym->markInGoal();
  }
  OperatorType* type = sym->fnType();
  // Only argument sorts are looked at. The sort of a constant is picked up where the constant is
  // used, from the type of the symbol around it or from the equality it stands in.
  for (unsigned j = 0; j < arity; j++) {
    scanSort(type->arg(j));
  }
  if (static_cast<int>(arity) > _maxFunctionArity) {
    _maxFunctionArity = static_cast<int>(arity);
  }
}

void Property::scanSort(unsigned sort)
{
  // Only the count of distinct sorts needs this guard. The rest runs again for a sort seen before,
  // which does no harm as it merely sets the same flags.
  if (!sortUsed(sort)) {
    _sortUsed[sort] = true;
    _sortsUsedCount++;
  }
  if (sort == Sorts::SRT_DEFAULT) {
    return;
  }
  _usesNonDefaultSorts = true;
  Lib::env.statistics->hasTypes = true;

  switch (sort) {
  case Sorts::SRT_BOOL:
    addFeature(FEAT_BOOLEAN_TERMS);
    _hasFOOL = true;
    return;
  case Sorts::SRT_INTEGER:
    addFeature(FEAT_INTEGERS);
    return;
  case Sorts::SRT_RATIONAL:
    addFeature(FEAT_RATIONALS);
    return;
  case Sorts::SRT_REAL:
    addFeature(FEAT_REALS);
    return;
  default:
    break;
  }

  // Numbers from the count upwards have no entry in the sort table, so getSortInfo must not be
  // asked about them.
  if (sort >= Lib::env.sorts->count()) {
    return;
  }
  Sorts::SortInfo* info = Lib::env.sorts->getSortInfo(sort);
  if (info->isOfStructuredSort(Sorts::StructuredSort::ARRAY)) {
    Sorts::ArraySort* array = static_cast<Sorts::ArraySort*>(info);
    // Descends into the component sorts: an array from integers to arrays of reals marks integers,
    // reals and both array sorts. The recursion ends when it reaches sorts that are not arrays.
    scanSort(array->getIndexSort());
    scanSort(array->getValueSort());
    addFeature(FEAT_ARRAYS);
  }

  Signature* sig = Lib::env.signature;
  if (sig->isTermAlgebraSort(sort)) {
    TermAlgebra* ta = sig->getTermAlgebraOfSort(sort);
    // The two questions are asked separately, so an algebra that answers no to both clears the
    // first flag without setting the second.
    if (!ta->finiteDomain()) {
      _allTermAlgebrasFinite = false;
    }
    if (ta->infiniteDomain()) {
      _someTermAlgebraInfinite = true;
    }
    addFeature(ta->cyclicTermsAllowed() ? FEAT_CYCLIC_TERM_ALGEBRAS : FEAT_TERM_ALGEBRAS);
  }
}

void Property::scanForInterpreted(Term* t)
{
  Theory::Interpretation itp;
  bool isLiteral = t->isLiteral();
  if (isLiteral) {
    Literal* lit = static_cast<Literal*>(t);
    if (!theory->isInterpretedPredicate(lit)) {
      return;
    }
    // Must come before interpretPredicate. An interpreted equality sets its own flag and does not
    // count as an interpreted operation.
    if (lit->isEquality()) {
      // an equality of numbers
      _hasInterpretedEquality = true;
      return;
    }
    itp = theory->interpretPredicate(lit);
  } else {
    if (!theory->isInterpretedFunction(t)) {
      return;
    }
    itp = theory->interpretFunction(t);
  }

  _hasInterpretedOperations = true;
  // The array has one slot for each code below interpretationCount. Larger codes get no slot here
  // and go on to the tests below.
  if (itp < Theory::interpretationCount) {
    _interpretationUsed[itp] = true;
  }
  if (Theory::isConversionOperation(itp)) {
    addFeature(FEAT_NUMBER_CONVERSION);
    return;
  }
  // For a polymorphic operation the code alone does not say which sorts are meant, so it is
  // recorded together with the symbol's type.
  if (Theory::isPolymorphic(itp)) {
    Signature::Symbol* sym = isLiteral ? Lib::env.signature->getPredicate(t->functor())
                                       : Lib::env.signature->getFunction(t->functor());
    _polymorphicOperations.insert(PolymorphicOperation(itp, isLiteral ? sym->predType() : sym->fnType()));
    return;
  }
  if (itp >= Theory::ARRAY_SELECT) {
    return;
  }

  // Relies on the feature enumerators standing in the order integer, rational, real within each
  // group. A comparison of reals has offset 2 and so sets FEAT_INTEGER_COMPARISON + 2. Reordering
  // the enumeration would set wrong bits silently.
  unsigned offset;
  switch (Theory::getOperationSort(itp)) {
  case Sorts::SRT_INTEGER: offset = 0; break;
  case Sorts::SRT_RATIONAL: offset = 1; break;
  case Sorts::SRT_REAL: offset = 2; break;
  default: return;
  }
  if (Theory::isInequality(itp)) {
    addFeature(static_cast<Feature>(FEAT_INTEGER_COMPARISON + offset));
  } else if (Theory::isLinearOperation(itp)) {
    addFeature(static_cast<Feature>(FEAT_INTEGER_LINEAR + offset));
  } else if (Theory::isNonLinearOperation(itp)) {
    addFeature(static_cast<Feature>(FEAT_INTEGER_NONLINEAR + offset));
  }
}

// ---------------------------------------------------------------- x = y

bool Property::hasXEqualsY(const Clause* c)
{
  for (unsigned i = c->length(); i > 0; i--) {
    if (isVariableEquality((*c)[i - 1])) {
      return true;
    }
  }
  return false;
}

// Variables bound universally in effect are collected along the walk and
// never dropped, so a variable of an earlier branch stays known.
bool Property::hasXEqualsY(const Formula* f)
{
  // Counts the binders met so far for each variable; a free variable stays at 0 and so fails the
  // test at the literal.
  Lib::MultiCounter bound;
  Lib::Stack<std::pair<const Formula*, int>> todo(8);
  todo.push({f, 1});
  while (todo.isNonEmpty()) {
    auto [g, p] = todo.pop();
    switch (g->connective()) {
    case LITERAL: {
      const Literal* lit = g->literal();
      // For ![X,Y]: (p(X) | X = Y) the walk starts at polarity 1, raises X and Y to 1 at the
      // quantifier, passes 1 on through the disjunction, and returns true at X = Y.
      if (p >= 0 && isVariableEquality(lit) && bound.get(static_cast<int>(lit->nthArgument(0)->var())) > 0 &&
          bound.get(static_cast<int>(lit->nthArgument(1)->var())) > 0) {
        return true;
      }
      break;
    }
    case AND:
    case OR:
      for (FormulaList* it = g->args(); it; it = it->tail()) {
        todo.push({it->head(), p});
      }
      break;
    case IMP:
      // The left side of an implication has its polarity flipped. A polarity of 0 stays 0 under
      // any number of flips, so nothing below an equivalence regains a definite sign.
      todo.push({g->left(), -p});
      todo.push({g->right(), p});
      break;
    case IFF:
    case XOR:
      todo.push({g->left(), 0});
      todo.push({g->right(), 0});
      break;
    case NOT:
      todo.push({g->uarg(), -p});
      break;
    case FORALL:
    case EXISTS:
      if ((g->connective() == FORALL && p >= 0) || (g->connective() == EXISTS && p <= 0)) {
        for (VList* v = g->vars(); v; v = v->tail()) {
          bound.increment(v->head());
        }
      }
      todo.push({g->qarg(), p});
      break;
    case BOOL_TERM:
      // Answers true without looking inside the boolean term, so a true result means "possibly",
      // not "certainly".
      return true;
    default:
      break;
    }
  }
  return false;
}

// ---------------------------------------------------------------- finishing

void Property::finish()
{
  // Both flags start out true and can only be disproved, so a problem without units counts as
  // ground.
  if (_allClausesGround && _noUniversalQuantifiers) {
    addFeature(FEAT_GROUND);
  } else {
    // The bit may be left from an earlier add, after which a non-ground unit came in. The 64-bit
    // one lets the shift reach the upper half of the feature set.
    _features &= ~(uint64_t(1) << FEAT_GROUND);
  }
  if (Lib::env.sorts->hasNonBuiltInSort()) {
    addFeature(FEAT_DECLARED_SORTS);
  }
  Signature* sig = Lib::env.signature;
  // These four questions go to the whole signature, so a constant registered there sets its
  // feature even if no scanned unit contains it.
  if (sig->strings()) {
    addFeature(FEAT_STRINGS);
  }
  if (sig->integers()) {
    addFeature(FEAT_INTEGERS);
  }
  if (sig->rationals()) {
    addFeature(FEAT_RATIONALS);
  }
  if (sig->reals()) {
    addFeature(FEAT_REALS);
  }
  decideCategory();
}

void Property::decideCategory()
{
  // One formula unit is enough to settle the matter by equality alone, however many clauses there
  // are.
  if (formulas() > 0) {
    _category = _equalityAtomCount != 0 ? FEQ : FNE;
    return;
  }
  int c = clauses();
  int h = _hornGoalCount + _hornAxiomCount;
  int u = _unitGoalCount + _unitAxiomCount;
  int p = _pureEqualityClauseCount;
  // Three Horn clauses with a function of arity 1, one of them equational but mixed, give c = 3, h
  // = 3 and p = 0, hence HEQ. If one were not Horn, h would be 2 and the result NEQ.
  if (_maxFunctionArity != 0) {
    if (_equationalClauseCount == 0) {
      _category = c == h ? HNE : NNE;
    } else if (c != p) {
      _category = c == h ? HEQ : NEQ;
    } else {
      _category = c == u ? UEQ : PEQ;
    }
  } else if (c != p) {
    _category = EPR;
  } else {
    _category = c == u ? UEQ : PEQ;
  }
}

// ---------------------------------------------------------------- text forms

vstring Property::categoryToString(Category c)
{
  switch (c) {
  case NEQ: return "NEQ";
  case HEQ: return "HEQ";
  case PEQ: return "PEQ";
  case HNE: return "HNE";
  case NNE: return "NNE";
  case FEQ: return "FEQ";
  case FNE: return "FNE";
  case UEQ: return "UEQ";
  default: return "EPR";
  }
}

// The clause and formula parts appear only when there are such units, so a mixed problem shows
// both.
vstring Property::toString() const
{
  using Lib::Int;
  vstring result = "TPTP class: " + categoryString() + "\n";
  int c = clauses();
  if (c > 0) {
    result += "Clauses: " + Int::toString(c) + " (" + Int::toString(_unitGoalCount + _unitAxiomCount) + " unit, " +
              Int::toString(_goalClauseCount) + " goal, " + Int::toString(_equationalClauseCount) + " equational)\n";
    result += "Variables: " + Int::toString(_variableCount) + " (" + Int::toString(_maxClauseVariables) +
              " maximum in a single clause)\n";
  }
  int f = formulas();
  if (f > 0) {
    result += "Formulas: " + Int::toString(f) + " (" + Int::toString(_goalFormulaCount) + " goal)\n";
    result += "Subformulas: " + Int::toString(_subformulaCount) + "\n";
  }
  result += "Atoms: " + Int::toString(_atomCount) + " (" + Int::toString(_equalityAtomCount) + " equality)\n";
  return result;
}

vstring Property::toBrisel(const vstring& problemName) const
{
  vstring quoted;
  // A quote inside an SQL string literal is written twice: the name o'k becomes o''k.
  for (char ch : problemName) {
    quoted += ch;
    if (ch == '\'') {
      quoted += '\'';
    }
  }
  // the low 32 bits of the feature set, as a signed number
  int low = static_cast<int>(static_cast<uint32_t>(_features));
  // Only builds the statement as text; nothing is sent to a database here.
  return "UPDATE problem SET property=" + Lib::Int::toString(low) + ",category='" + categoryString() +
         "' WHERE name='" + quoted + "';";
}

} // namespace Shell
