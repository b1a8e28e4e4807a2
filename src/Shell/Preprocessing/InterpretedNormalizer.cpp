/*
 * The normaliser: a top-down term transformer whose hook rewrites the top of
 * a subterm through the translator tables, and the clause and formula paths
 * around it.
 *
 * Nested operations are normalised too. The top-down walk does not enter a
 * subterm the hook replaced, so the hook walks its result itself: in
 * a - (b - c) both differences go, and "$floor"(a - b) on $int loses the
 * "$floor" and the difference. Otherwise a nested source operation would
 * stay, and no theory axiom speaks of it. The walk does not offer the top
 * of a branch of an if-then-else or a let, nor normalise the literals of
 * formulas inside terms as literals; those are met by the run after FOOL
 * elimination, when they have become ordinary terms and literals.
 */
#include "Shell/Preprocessing/InterpretedNormalizer.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"

namespace Shell {

using namespace Kernel;

typedef Theory::Interpretation Itp;

namespace {

unsigned symbolOf(Itp i) { return Lib::env.signature->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i)); }

bool signatureHas(Itp i) { return Lib::env.signature->haveInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i)); }

// A non-equality literal whose predicate holds by the sort of its argument.
bool isTrivialLiteral(Literal* l)
{
  return !l->isEquality() && theory->isInterpretedPredicate(l->functor()) &&
         InterpretedNormalizer::isTrivialInterpretation(theory->interpretPredicate(l->functor()));
}

} // namespace

bool InterpretedNormalizer::isTrivialInterpretation(Itp itp)
{
  switch (itp) {
  case Theory::INT_IS_INT:
  case Theory::INT_IS_RAT:
  case Theory::INT_IS_REAL:
  case Theory::RAT_IS_RAT:
  case Theory::RAT_IS_REAL:
  case Theory::REAL_IS_REAL:
  case Theory::INT_FLOOR:
  case Theory::INT_CEILING:
  case Theory::INT_TRUNCATE:
  case Theory::INT_ROUND:
  case Theory::INT_TO_INT:
  case Theory::RAT_TO_RAT:
  case Theory::REAL_TO_REAL: return true;
  default: return false;
  }
}

// ---------------------------------------------------------------- translators

TermList InterpretedNormalizer::BinaryMinusTranslator::translate(Term* trm)
{
  TermList negated(Term::create1(unaryMinusFunction, *trm->nthArgument(1)));
  return TermList(Term::create2(plusFunction, *trm->nthArgument(0), negated));
}

TermList InterpretedNormalizer::SuccessorTranslator::translate(Term* trm)
{
  return TermList(Term::create2(plusFunction, *trm->nthArgument(0), one));
}

TermList InterpretedNormalizer::RoundingFunctionTranslator::translate(Term* trm)
{
  TermList quotient(Term::create2(operationFunction, *trm->nthArgument(0), *trm->nthArgument(1)));
  return TermList(Term::create1(roundingFunction, quotient));
}

// ---------------------------------------------------------------- the literal transformer

InterpretedNormalizer::NLiteralTransformer::NLiteralTransformer()
    : predicateTranslators(Lib::env.signature->predicates()), functionTranslators(Lib::env.signature->functions())
{
  addIneq(Theory::INT_LESSEQ, Theory::INT_LESS, true, true);
  addIneq(Theory::INT_GREATER, Theory::INT_LESS, true, false);
  addIneq(Theory::INT_GREATEREQ, Theory::INT_LESS, false, true);
  addIneq(Theory::RAT_LESSEQ, Theory::RAT_LESS, true, true);
  addIneq(Theory::RAT_GREATER, Theory::RAT_LESS, true, false);
  addIneq(Theory::RAT_GREATEREQ, Theory::RAT_LESS, false, true);
  addIneq(Theory::REAL_LESSEQ, Theory::REAL_LESS, true, true);
  addIneq(Theory::REAL_GREATER, Theory::REAL_LESS, true, false);
  addIneq(Theory::REAL_GREATEREQ, Theory::REAL_LESS, false, true);
  addBinaryMinus(Theory::INT_DIFFERENCE, Theory::INT_SUM, Theory::INT_UMINUS);
  addBinaryMinus(Theory::RAT_DIFFERENCE, Theory::RAT_SUM, Theory::RAT_UMINUS);
  addBinaryMinus(Theory::REAL_DIFFERENCE, Theory::REAL_SUM, Theory::REAL_UMINUS);
  addSuccessor();
  addRounding(Theory::RAT_QUOTIENT_T, Theory::RAT_QUOTIENT, Theory::RAT_TRUNCATE);
  addRounding(Theory::RAT_QUOTIENT_F, Theory::RAT_QUOTIENT, Theory::RAT_FLOOR);
  addRounding(Theory::REAL_QUOTIENT_T, Theory::REAL_QUOTIENT, Theory::REAL_TRUNCATE);
  addRounding(Theory::REAL_QUOTIENT_F, Theory::REAL_QUOTIENT, Theory::REAL_FLOOR);
}

void InterpretedNormalizer::NLiteralTransformer::addIneq(Itp source, Itp target, bool swap, bool reverse)
{
  if (!signatureHas(source)) {
    return;
  }
  IneqTranslator* tr = new IneqTranslator();
  tr->sourcePredicate = symbolOf(source);
  tr->targetPredicate = symbolOf(target);
  tr->swapArguments = swap;
  tr->reversePolarity = reverse;
  predicateTranslators[tr->sourcePredicate] = tr;
}

void InterpretedNormalizer::NLiteralTransformer::addBinaryMinus(Itp source, Itp plus, Itp minus)
{
  if (!signatureHas(source)) {
    return;
  }
  unsigned src = symbolOf(source);
  unsigned plusFn = symbolOf(plus);
  unsigned minusFn = symbolOf(minus);
  functionTranslators[src] = new BinaryMinusTranslator(src, plusFn, minusFn);
}

void InterpretedNormalizer::NLiteralTransformer::addSuccessor()
{
  if (!signatureHas(Theory::INT_SUCCESSOR)) {
    return;
  }
  unsigned src = symbolOf(Theory::INT_SUCCESSOR);
  unsigned plusFn = symbolOf(Theory::INT_SUM);
  TermList one(theory->representConstant(IntegerConstantType(1)));
  functionTranslators[src] = new SuccessorTranslator(src, plusFn, one);
}

void InterpretedNormalizer::NLiteralTransformer::addRounding(Itp source, Itp operation, Itp rounding)
{
  if (!signatureHas(source)) {
    return;
  }
  unsigned src = symbolOf(source);
  unsigned op = symbolOf(operation);
  unsigned round = symbolOf(rounding);
  functionTranslators[src] = new RoundingFunctionTranslator(src, op, round);
}

TermList InterpretedNormalizer::NLiteralTransformer::rewriteTop(TermList trm)
{
  for (;;) {
    if (trm.isVar()) {
      return trm;
    }
    Term* t = trm.term();
    if (t->isSpecial()) {
      return trm;
    }
    if (theory->isInterpretedFunction(t) && isTrivialInterpretation(theory->interpretFunction(t))) {
      trm = *t->nthArgument(0);
      continue;
    }
    unsigned f = t->functor();
    if (f < functionTranslators.size() && functionTranslators[f]) {
      trm = functionTranslators[f]->translate(t);
      continue;
    }
    return trm;
  }
}

TermList InterpretedNormalizer::NLiteralTransformer::transformSubterm(TermList trm)
{
  TermList top = rewriteTop(trm);
  if (top == trm || top.isVar()) {
    return top;
  }
  // the walk does not enter a replacement, so its arguments are done here;
  // the top itself no longer rewrites
  return TermList(transform(top.term()));
}

Literal* InterpretedNormalizer::NLiteralTransformer::apply(Literal* lit)
{
  Literal* l = transform(lit);
  unsigned p = l->functor();
  if (p >= predicateTranslators.size() || !predicateTranslators[p]) {
    return l;
  }
  const IneqTranslator& tr = *predicateTranslators[p];
  TermList args[2] = {*l->nthArgument(0), *l->nthArgument(1)};
  if (tr.swapArguments) {
    std::swap(args[0], args[1]);
  }
  bool polarity = tr.reversePolarity ? !l->polarity() : l->polarity();
  return Literal::create(tr.targetPredicate, 2, polarity, false, args);
}

// ---------------------------------------------------------------- formulas

Formula* InterpretedNormalizer::NFormulaTransformer::applyLiteral(Formula* f)
{
  Literal* l = f->literal();
  if (isTrivialLiteral(l)) {
    return new Formula(l->isPositive());
  }
  Literal* res = literalTransformer->apply(l);
  return res == l ? f : new LiteralFormula(res);
}

Formula* InterpretedNormalizer::NFormulaTransformer::applyBoolTerm(Formula* f)
{
  TermList t = f->getBooleanTerm();
  TermList res = literalTransformer->apply(t);
  return res == t ? f : new BoolTermFormula(res);
}

// ---------------------------------------------------------------- the normaliser

InterpretedNormalizer::InterpretedNormalizer() : literalTransformer(new NLiteralTransformer()) {}

InterpretedNormalizer::~InterpretedNormalizer() { delete literalTransformer; }

void InterpretedNormalizer::apply(Problem& prb)
{
  if (apply(prb.unitList())) {
    prb.invalidateByRemoval();
  }
}

bool InterpretedNormalizer::apply(Lib::List<Unit*>*& units)
{
  NFormulaTransformer ft(literalTransformer);
  FTFormulaUnitTransformer<NFormulaTransformer> fut(InferenceRule::THEORY_NORMALIZATION, ft);

  bool modified = false;
  Lib::List<Unit*>** link = &units;
  while (*link) {
    Lib::List<Unit*>* cell = *link;
    Unit* u = cell->head();
    if (u->isClause()) {
      Clause* cl = static_cast<Clause*>(u);
      Clause* res = apply(cl);
      if (!res) {
        *link = cell->tail();
        delete cell;
        modified = true;
        continue;
      }
      if (res != cl) {
        cell->setHead(res);
        modified = true;
      }
    } else {
      FormulaUnit* fu = static_cast<FormulaUnit*>(u);
      FormulaUnit* res = fut.transform(fu);
      if (res != fu) {
        cell->setHead(res);
        modified = true;
      }
    }
    link = cell->tailRef();
  }
  return modified;
}

Clause* InterpretedNormalizer::apply(Clause* cl)
{
  // New literals of the clause being normalised, kept with their storage for
  // the whole run; not reentrant.
  static Lib::Stack<Literal*> lits;

  if (cl->length() == 0) {
    return cl;
  }
  lits.reset();
  bool changed = false;
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* l = (*cl)[i];
    if (isTrivialLiteral(l)) {
      if (l->isPositive()) {
        return nullptr;
      }
      changed = true;
      continue;
    }
    Literal* res = literalTransformer->apply(l);
    changed |= res != l;
    lits.push(res);
  }
  if (!changed) {
    return cl;
  }
  return Clause::fromStack(lits, FormulaTransformation(InferenceRule::THEORY_NORMALIZATION, cl));
}

} // namespace Shell
