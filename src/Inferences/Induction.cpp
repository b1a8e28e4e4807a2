/*
 * The induction rule: the choice of premises, literals and induction terms,
 * the schemas that state the axioms, and the clause production that
 * clausifies an axiom and resolves its conclusion against the premise.
 */
#include "Inferences/Induction.hpp"

#include <algorithm>

#include "Indexing/SLQueryResult.hpp"
#include "Inferences/BinaryResolution.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Kernel/TermAlgebra.hpp"

namespace Inferences {

using namespace Kernel;
using Lib::env;
using Shell::Options;

namespace {

// The options the rule reads, taken from the process-wide options at the
// first use and kept for the run.
struct Settings {
  bool all, goal, goalPlus;
  unsigned maxD; // 0: no limit
  bool unitOnly, negOnly;
  bool structInd, mathInd;
  bool generalize, complexTermsAllowed;
  // Several schemas may be on at once; process then runs them one after the other on the same
  // literal and term.
  bool structOne, structTwo, structThree;
  bool mathOne, mathTwo;
  bool show;
};

const Settings& settings()
{
  // process-wide: the rule's settings stay those of the first premise seen
  static const Settings s = [] {
    const Options& o = *env.options;
    Settings r;
    r.all = o.inductionChoice() == Options::InductionChoice::ALL;
    r.goal = o.inductionChoice() == Options::InductionChoice::GOAL;
    r.goalPlus = o.inductionChoice() == Options::InductionChoice::GOAL_PLUS;
    r.maxD = o.inductionMaxDepth();
    r.unitOnly = o.inductionUnitOnly();
    r.negOnly = o.inductionNegOnly();
    r.structInd = o.induction() == Options::Induction::STRUCT || o.induction() == Options::Induction::BOTH;
    r.mathInd = o.induction() == Options::Induction::MATH || o.induction() == Options::Induction::BOTH;
    r.generalize = o.inductionGen();
    r.complexTermsAllowed = o.inductionOnComplexTerms();
    Options::StructuralInductionKind sk = o.structuralInductionKind();
    r.structOne = sk == Options::StructuralInductionKind::ONE || sk == Options::StructuralInductionKind::ALL;
    r.structTwo = sk == Options::StructuralInductionKind::TWO || sk == Options::StructuralInductionKind::ALL;
    r.structThree = sk == Options::StructuralInductionKind::THREE || sk == Options::StructuralInductionKind::ALL;
    Options::MathInductionKind mk = o.mathInductionKind();
    r.mathOne = mk == Options::MathInductionKind::ONE || mk == Options::MathInductionKind::ALL;
    r.mathTwo = mk == Options::MathInductionKind::TWO || mk == Options::MathInductionKind::ALL;
    r.show = o.showInduction() || o.showEverything();
    return r;
  }();
  return s;
}

// The depth field of a record has five bits: a premise at the top depth
// passes the top depth on instead of wrapping to 0.
constexpr unsigned maxInductionDepth = 31;

Formula* literalFormula(Literal* l) { return new LiteralFormula(l); }

// The conjunction of the formulas in their order; the formula itself for one.
Formula* conjunction(const Lib::Stack<Formula*>& fs)
{
  // fs must hold at least one formula. The schemas call this only for recursive constructors,
  // which have an argument of the algebra's own sort to fill the stack.
  if (fs.size() == 1) {
    return fs[0];
  }
  FormulaList* args = nullptr;
  // Lists grow at the head, so going backwards keeps the order of the stack.
  for (size_t i = fs.size(); i > 0; i--) {
    FormulaList::push(fs[i - 1], args);
  }
  return new JunctionFormula(AND, args);
}

Formula* junction(Connective c, Formula* first, Formula* second)
{
  return new JunctionFormula(c, FormulaList::cons(first, FormulaList::cons(second, nullptr)));
}

Formula* exists(unsigned var, Formula* f)
{
  return new QuantifiedFormula(EXISTS, VList::cons(static_cast<int>(var), nullptr), nullptr, f);
}

// Replaces each occurrence of u in l. TermReplacement finds u by address, so u must be the shared
// copy of the term.
Literal* replaced(Literal* l, Term* u, TermList by)
{
  TermReplacement r(u, by);
  return r.transform(l);
}

TermList var(unsigned n) { return TermList(n, false); }

// A destructor of a boolean argument is a predicate, so no term stands for
// that argument: the destructor schemas leave such a constructor out, which
// only weakens their axioms.
bool hasBooleanArgument(Shell::TermAlgebraConstructor* c)
{
  for (unsigned i = 0; i < c->arity(); i++) {
    if (c->argSort(i) == Sorts::SRT_BOOL) {
      return true;
    }
  }
  return false;
}

// The constructors that the destructor schemas give a case.
bool destructorCase(Shell::TermAlgebraConstructor* c)
{
  // A constant or a non-recursive constructor has no smaller term of the same sort to speak about,
  // so its case would have an empty conclusion.
  return c->arity() != 0 && c->recursive() && !hasBooleanArgument(c);
}

Term* destructorTerm(Shell::TermAlgebraConstructor* c, unsigned i, TermList of)
{
  return Term::create1(c->destructorFunctor(i), of);
}

// x = c(d_1(x), ..., d_n(x))
Literal* destructorEquality(Shell::TermAlgebraConstructor* c, TermList x, unsigned sort)
{
  // For a list constructor cons with destructors head and tail this builds x = cons(head(x),
  // tail(x)), which says that x was made by cons.
  Lib::Stack<TermList> args;
  for (unsigned i = 0; i < c->arity(); i++) {
    args.push(TermList(destructorTerm(c, i, x)));
  }
  TermList built(Term::create(c->functor(), c->arity(), args.begin()));
  return Literal::createEquality(true, x, built, sort);
}

} // namespace

// ---------------------------------------------------------------- replacements

TermList TermReplacement::transformSubterm(TermList trm)
{
  // Comparing addresses is enough because equal shared terms are one object.
  if (trm.isTerm() && trm.term() == _o) {
    return _r;
  }
  return trm;
}

LiteralSubsetReplacement::LiteralSubsetReplacement(Literal* lit, Term* o, TermList r)
    : _lit(lit), _o(o), _r(r)
{
  _occurrences = lit->countSubtermOccurrences(TermList(o));
  // One iteration number for each subset of the occurrences: 3 occurrences give 8. Above the limit
  // the count is 0 and transformSubset replaces all occurrences in a single round instead.
  _maxIterations = _occurrences <= _maxOccurrences ? 1u << _occurrences : 0;
}

Literal* LiteralSubsetReplacement::transformSubset(InferenceRule& rule)
{
  // process-wide: read once, like the rule's other settings
  static const unsigned maxSubsetSize = env.options->maxInductionGenSubsetSize();

  // The iteration number is itself the subset: bit k set means that the k-th occurrence is
  // replaced. With 2 occurrences the numbers 1, 2 and 3 replace the first, the second and both; 4
  // ends the enumeration.
  _iteration++;
  if (_occurrences > _maxOccurrences) {
    if (_iteration != 1) {
      return nullptr;
    }
    rule = InferenceRule::INDUCTION_HYPOTHESIS;
    _matchCount = 0;
    return transform(_lit);
  }
  if (_iteration > _maxIterations) {
    return nullptr;
  }
  unsigned setBits = static_cast<unsigned>(__builtin_popcount(_iteration));
  if (maxSubsetSize != 0) {
    // Subsets above the size limit are passed over, except the full one, which is plain induction
    // without generalization. With 3 occurrences and limit 1 the numbers 1, 2, 4 and 7 remain.
    while (setBits < _occurrences && setBits > maxSubsetSize) {
      _iteration++;
      if (_iteration > _maxIterations) {
        return nullptr;
      }
      setBits = static_cast<unsigned>(__builtin_popcount(_iteration));
    }
  }
  if (_iteration >= _maxIterations) {
    return nullptr;
  }
  rule = setBits == _occurrences ? InferenceRule::INDUCTION_HYPOTHESIS
                                 : InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS;
  // transformSubterm numbers the occurrences as it meets them, so the count must start at 0 for
  // each round or the bits would belong to the wrong occurrences.
  _matchCount = 0;
  return transform(_lit);
}

TermList LiteralSubsetReplacement::transformSubterm(TermList trm)
{
  if (!trm.isTerm() || trm.term() != _o) {
    return trm;
  }
  if (_occurrences > _maxOccurrences) {
    return _r;
  }
  // The count goes up for an occurrence that stays as well, which keeps k in step with the bits of
  // _iteration.
  unsigned k = _matchCount++;
  return (_iteration >> k) & 1u ? _r : trm;
}

// ---------------------------------------------------------------- the engine

namespace {

// Hands the premise's conclusions out, each shown when induction is traced.
class ShownClauses {
public:
  using ElementType = Clause*;
  explicit ShownClauses(InductionClauseIterator inner) : _inner(std::move(inner)) {}
  bool hasNext() const { return _inner.hasNext(); }
  Clause* next()
  {
    Clause* c = _inner.next();
    if (settings().show) {
      env.beginOutput();
      env.out() << "[Induction] generate " << c->toString() << std::endl;
      env.endOutput();
    }
    return c;
  }

private:
  InductionClauseIterator _inner;
};

} // namespace

// The work is done when the InductionClauseIterator is constructed: the schemas run there and
// collect their clauses in _clauses. The iterator returned here hands out what was collected.
ClauseIterator Induction::generateClauses(Clause* premise)
{
  return Lib::pvi(ShownClauses(InductionClauseIterator(premise, _salg)));
}

InductionClauseIterator::InductionClauseIterator(Clause* premise, EngineHost* host) : _host(host)
{
  const Settings& s = settings();
  // Each of these early returns leaves _clauses empty, so the premise simply yields no
  // conclusions.
  if (s.unitOnly && premise->length() != 1) {
    return;
  }
  // Unless induction is open to all clauses, the premise must descend from the conjecture; the
  // input types are ordered, and those below CONJECTURE do not.
  if (!s.all && premise->inference().inputType() < UnitInputType::CONJECTURE) {
    return;
  }
  // With a limit of 2, premises of depth 0 and 1 are used and one of depth 2 is not.
  if (s.maxD != 0 && premise->inference().inductionDepth() >= s.maxD) {
    return;
  }
  for (unsigned i = 0; i < premise->length(); i++) {
    process(premise, (*premise)[i]);
  }
}

// Collects the terms of one literal that qualify for induction and runs the chosen schemas on
// each. Collection is finished before the first schema runs, integer terms come before term
// algebra terms, and notDone stops repeats across the whole run.
void InductionClauseIterator::process(Clause* premise, Literal* lit)
{
  const Settings& s = settings();
  if (s.show) {
    env.beginOutput();
    env.out() << "[Induction] process " << lit->toString() << " in " << premise->toString() << std::endl;
    env.endOutput();
  }
  // The sign of an interpreted inequality tells little, since the negation of a < b is an
  // inequality too, so positive ones pass even under negOnly.
  if (s.negOnly && lit->isPositive() &&
      !(theory->isInterpretedPredicate(lit) && Theory::isInequality(theory->interpretPredicate(lit)))) {
    return;
  }
  // The schemas number their variables from 0 without looking at the literal, which works because
  // it has none of its own.
  if (!lit->ground()) {
    return;
  }

  // in order of first occurrence, so that the axioms come out in an order
  // that does not depend on addresses
  Lib::Stack<Term*> structCandidates;
  Lib::Stack<Term*> intCandidates;
  Lib::DHSet<Term*> seen;
  SubtermIterator it(lit);
  while (it.hasNext()) {
    TermList ts = it.next();
    // a special term (if-then-else, let) names no symbol of the signature
    if (!ts.isTerm() || ts.term()->isSpecial()) {
      continue;
    }
    Term* t = ts.term();
    unsigned f = t->functor();
    Signature::Symbol* sym = env.signature->getFunction(f);
    bool hasArgs = t->arity() != 0;
    if (!s.complexTermsAllowed && hasArgs) {
      continue;
    }
    // Without the all setting a term counts only if its top symbol occurs in the goal or, under
    // goalPlus, is a Skolem symbol of an earlier induction.
    if (!s.all && !sym->inGoal() && !(s.goalPlus && sym->inductionSkolem())) {
      continue;
    }
    // insert tells whether t is new, so a term that occurs twice, as in p(a, a), becomes one
    // candidate.
    if (!seen.insert(t)) {
      continue;
    }
    unsigned sort = sym->fnType()->result();
    // Structural induction needs terms built in finitely many steps, so sorts with cyclic terms
    // are out. A constructor constant such as nil is no candidate either, and cons(a, b) is one
    // only when complex terms are allowed.
    if (s.structInd && env.signature->isTermAlgebraSort(sort) &&
        !env.signature->getTermAlgebraOfSort(sort)->cyclicTermsAllowed() &&
        ((s.complexTermsAllowed && hasArgs) || !sym->termAlgebraCons())) {
      structCandidates.push(t);
    }
    // A numeral such as 3 is a fixed value, so only uninterpreted integer terms are inducted on.
    if (s.mathInd && sort == Sorts::SRT_INTEGER && !theory->isInterpretedConstant(f)) {
      intCandidates.push(t);
    }
  }

  auto induct = [&](Term* t, bool integer) {
    // The check also records the pair, so it comes once for each term, ahead of the loop over the
    // subsets and not inside it.
    if (!notDone(lit, t)) {
      return;
    }
    InferenceRule rule = InferenceRule::INDUCTION_HYPOTHESIS;
    // When generalizing, a placeholder marks just the chosen occurrences. The schemas put their
    // terms for the placeholder and leave the other occurrences of t alone; with u equal to t they
    // replace them all.
    Term* u = s.generalize ? getPlaceholderForTerm(t) : t;
    // rule is captured by reference, because transformSubset sets it anew for each K before the
    // schemas read it.
    auto schemas = [&](Literal* K) {
      if (integer) {
        if (s.mathOne) {
          performMathInductionOne(premise, lit, K, u, t, rule);
        }
        if (s.mathTwo) {
          performMathInductionTwo(premise, lit, K, u, rule);
        }
      } else {
        if (s.structOne) {
          performStructInductionOne(premise, lit, K, u, rule);
        }
        if (s.structTwo) {
          performStructInductionTwo(premise, lit, K, u, rule);
        }
        if (s.structThree) {
          performStructInductionThree(premise, lit, K, u, rule);
        }
      }
    };
    if (!s.generalize) {
      schemas(lit);
      return;
    }
    LiteralSubsetReplacement subsets(lit, t, TermList(u));
    // For p(t, t) the loop offers K with the placeholder in one position, then in the other, then
    // in both, and stops at null.
    while (Literal* K = subsets.transformSubset(rule)) {
      schemas(K);
    }
  };
  for (Term* t : intCandidates) {
    induct(t, true);
  }
  for (Term* t : structCandidates) {
    induct(t, false);
  }
}

// True the first time an induction is asked for, and it is remembered at once. The key is the
// literal with a blank for t, so p(a) and p(b) with a and b of one sort share the key p(blank):
// the axiom would be the same for both, and only the first is made.
bool InductionClauseIterator::notDone(Literal* lit, Term* t)
{
  // process-wide: an induction is made once per run, and the blanks that
  // key the memory are one per sort for the run
  static Lib::DHSet<Literal*> done;
  static Lib::DHMap<unsigned, TermList> blanks;

  unsigned sort = env.signature->getFunction(t->functor())->fnType()->result();
  TermList blank;
  // The blank stands in an argument position of t's sort, so each sort needs one of its own.
  if (!blanks.find(sort, blank)) {
    unsigned f = env.signature->addFreshFunction(0, "blank");
    env.signature->getFunction(f)->setType(OperatorType::getConstantsType(sort));
    blank = TermList(Term::createConstant(f));
    blanks.insert(sort, blank);
  }
  Literal* key = replaced(lit, t, blank);
  return done.insert(key);
}

Term* InductionClauseIterator::getPlaceholderForTerm(Term* t)
{
  // process-wide: every term of one type shares its placeholder for the run.
  // A fresh symbol, so that no input constant can be taken for one.
  static Lib::DHMap<OperatorType*, Term*> placeholders;

  // The key is the whole type of t's top symbol, so a constant and a unary function with the same
  // result sort get different placeholders.
  OperatorType* type = env.signature->getFunction(t->functor())->fnType();
  Term* placeholder;
  if (!placeholders.find(type, placeholder)) {
    vstring prefix = "placeholder_" + type->toString();
    unsigned f = env.signature->addFreshFunction(0, prefix.c_str());
    // The placeholder itself is a constant, whatever the arity of t, and has only the result sort
    // in common with it. It does not reach an axiom, since each schema replaces u wherever it uses
    // K.
    env.signature->getFunction(f)->setType(OperatorType::getConstantsType(type->result()));
    placeholder = Term::createConstant(f);
    placeholders.insert(type, placeholder);
  }
  return placeholder;
}

void InductionClauseIterator::produceClauses(Clause* premise, Literal* lit, Formula* axiom, Literal* conclusion,
                                             InferenceRule rule, Indexing::ResultSubstitutionSP& subst)
{
  // The axiom enters as a unit without parents; the link to the premise arises only from the
  // resolution step below.
  FormulaUnit* unit = new FormulaUnit(axiom, NonspecificInference0(UnitInputType::AXIOM, rule));
  unit->inference().setInductionDepth(std::min(premise->inference().inductionDepth() + 1, maxInductionDepth));
  FormulaUnit* ennf = Shell::NNF::ennf(unit);

  Lib::Stack<Clause*> hypotheses;
  Shell::NewCNF cnf(0);
  cnf.forInduction = true;
  cnf.clausify(ennf, hypotheses);

  // Counts axioms, not clauses, so the first mathematical schema adds 2 for each call.
  env.statistics->inductionInferences++;
  if (rule == InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS) {
    env.statistics->generalizedInduction++;
  }

  for (size_t i = hypotheses.size(); i > 0; i--) {
    Clause* c = hypotheses[i - 1];
    // Clauses of the axiom without the conclusion have nothing to resolve with the premise and go
    // out as they are; they still carry parts of the axiom that the others need.
    if (!c->contains(conclusion)) {
      _clauses.push(c);
      continue;
    }
    // The conclusion is the complement of lit once its variable stands for the induction term, and
    // subst supplies that instance where the rest of the clause needs it.
    Indexing::SLQueryResult qr(lit, premise, subst);
    Clause* resolvent =
        BinaryResolution::generateClause(c, conclusion, qr, *env.options, nullptr, nullptr, nullptr, _host);
    if (resolvent) {
      _clauses.push(resolvent);
    } else {
      // No resolvent was made, so nothing holds the clause and it is given up unless something
      // else refers to it.
      c->destroyIfUnnecessary();
    }
  }
}

// ---------------------------------------------------------------- structural schemas

void InductionClauseIterator::performStructInductionOne(Clause* premise, Literal* lit, Literal* K, Term* u,
                                                        InferenceRule rule)
{
  Shell::TermAlgebra* ta = env.signature->getTermAlgebraOfSort(SortHelper::getResultSort(u));
  // without a constructor there is no case to state the premise of the step
  if (ta->constructorCount() == 0) {
    return;
  }
  // The premise claims K of the induction term, so the axiom aims at the complement N for all
  // terms, which then resolves the premise's literal away.
  Literal* N = Literal::complementaryLiteral(K);
  unsigned sort = ta->sort();

  // The counter runs on over the constructors. For zero and s the cases are N[zero] and N[x0] =>
  // N[s(x0)], and the conclusion is N[x1].
  unsigned v = 0;
  FormulaList* cases = nullptr; // the last constructor's first
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    Shell::TermAlgebraConstructor* c = ta->constructor(i);
    Lib::Stack<TermList> args;
    for (unsigned j = 0; j < c->arity(); j++) {
      args.push(var(v++));
    }
    TermList built(Term::create(c->functor(), c->arity(), args.begin()));
    Formula* caseFormula = literalFormula(replaced(N, u, built));
    if (c->recursive()) {
      // One hypothesis for each argument of the algebra's own sort: node(l, e, r) with subtrees l
      // and r gives N[l] & N[r] => N[node(l, e, r)], and e adds nothing.
      Lib::Stack<Formula*> hypotheses;
      for (unsigned j = 0; j < c->arity(); j++) {
        if (c->argSort(j) == sort) {
          hypotheses.push(literalFormula(replaced(N, u, args[j])));
        }
      }
      caseFormula = new BinaryFormula(IMP, conjunction(hypotheses), caseFormula);
    }
    FormulaList::push(caseFormula, cases);
  }
  // A junction is built only for two or more cases; a single constructor gives its case formula
  // directly.
  Formula* C = cases->tail() ? new JunctionFormula(AND, cases) : FormulaList::pop(cases);

  // v is the first number that no case uses. Each side of the implication is closed separately, so
  // the conclusion's variable occurs in no other literal and the identity substitution is enough
  // for resolving.
  Literal* conclusion = replaced(N, u, var(v));
  Formula* axiom = new BinaryFormula(IMP, Formula::quantify(C), Formula::quantify(literalFormula(conclusion)));
  // process-wide: one identity serves every call
  static Indexing::ResultSubstitutionSP identity(new Indexing::IdentitySubstitution());
  produceClauses(premise, lit, axiom, conclusion, rule, identity);
}

void InductionClauseIterator::performStructInductionTwo(Clause* premise, Literal* lit, Literal* K, Term* u,
                                                        InferenceRule rule)
{
  // States that a counterexample, if there is one, can be taken minimal: some x0 has K[x0] while N
  // holds of its direct parts, or N holds everywhere. For natural numbers with predecessor p:
  // exists x0 (K[x0] & (x0 = s(p(x0)) => N[p(x0)])) or N[x1] for all x1.
  Shell::TermAlgebra* ta = env.signature->getTermAlgebraOfSort(SortHelper::getResultSort(u));
  Literal* N = Literal::complementaryLiteral(K);
  unsigned sort = ta->sort();
  TermList x0 = var(0);

  Lib::Stack<Formula*> cases; // in constructor order
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    Shell::TermAlgebraConstructor* c = ta->constructor(i);
    if (!destructorCase(c)) {
      continue;
    }
    Lib::Stack<Formula*> recursive;
    for (unsigned j = 0; j < c->arity(); j++) {
      if (c->argSort(j) == sort) {
        recursive.push(literalFormula(replaced(N, u, TermList(destructorTerm(c, j, x0)))));
      }
    }
    // The equality guards the case, because destructor terms say something useful only if x0 was
    // made by this constructor.
    cases.push(new BinaryFormula(IMP, literalFormula(destructorEquality(c, x0, sort)), conjunction(recursive)));
  }
  Formula* L = literalFormula(replaced(K, u, x0));
  Formula* B = L;
  if (cases.isNonEmpty()) {
    FormulaList* args = nullptr;
    // Pushing reverses the constructors, and K[x0], pushed last, heads the conjunction.
    for (Formula* f : cases) {
      FormulaList::push(f, args);
    }
    FormulaList::push(L, args);
    B = new JunctionFormula(AND, args);
  }

  // Variable 0 is bound by the existential side, so the conclusion takes 1.
  Literal* conclusion = replaced(N, u, var(1));
  Formula* axiom = junction(OR, exists(0, B), Formula::quantify(literalFormula(conclusion)));
  // process-wide: one identity serves every call
  static Indexing::ResultSubstitutionSP identity(new Indexing::IdentitySubstitution());
  produceClauses(premise, lit, axiom, conclusion, rule, identity);
}

void InductionClauseIterator::performStructInductionThree(Clause* premise, Literal* lit, Literal* K, Term* u,
                                                          InferenceRule rule)
{
  // The strong form of the previous schema: for a minimal counterexample x1, N holds of the terms
  // below x1 at any depth, not only of its direct parts. smallerThan marks those terms, starting
  // from the destructor terms of x1 and passing from a term to its own arguments.
  Shell::TermAlgebra* ta = env.signature->getTermAlgebraOfSort(SortHelper::getResultSort(u));
  Literal* N = Literal::complementaryLiteral(K);
  unsigned sort = ta->sort();
  TermList x1 = var(1);

  // The predicate speaks about the witness x1 of this one axiom, so each call needs a new symbol;
  // sharing it would mix the terms below different witnesses.
  unsigned sm = env.signature->addFreshPredicate(1, "smallerThan");
  env.signature->getPredicate(sm)->setType(OperatorType::getPredicateType({sort}));
  auto smaller = [sm](TermList t) { return literalFormula(Literal::create1(sm, true, t)); };

  FormulaList* parts = FormulaList::cons(literalFormula(replaced(K, u, x1)), nullptr);
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    Shell::TermAlgebraConstructor* c = ta->constructor(i);
    if (!destructorCase(c)) {
      continue;
    }
    Lib::Stack<TermList> ys;
    for (unsigned j = 0; j < c->arity(); j++) {
      // Numbers 0, 1 and 2 are taken by the conclusion, the witness and the hypothesis, so
      // argument j gets j + 3.
      ys.push(var(j + 3));
    }
    Lib::Stack<Formula*> smallerArgs;
    Lib::Stack<Formula*> smallerDestructed;
    for (unsigned j = 0; j < c->arity(); j++) {
      if (c->argSort(j) == sort) {
        smallerArgs.push(smaller(ys[j]));
        smallerDestructed.push(smaller(TermList(destructorTerm(c, j, x1))));
      }
    }
    TermList built(Term::create(c->functor(), c->arity(), ys.begin()));
    // The first formula holds for all arguments and is closed here, for instance smaller(s(x3)) =>
    // smaller(x3). The second speaks of x1 and must stay open for the existential quantifier
    // around the conjunction.
    Formula* F = Formula::quantify(new BinaryFormula(IMP, smaller(built), conjunction(smallerArgs)));
    Formula* G =
        new BinaryFormula(IMP, literalFormula(destructorEquality(c, x1, sort)), conjunction(smallerDestructed));
    FormulaList::push(G, parts);
    FormulaList::push(F, parts);
  }
  // literals are numbered as they are made: the right one first, always
  Formula* atSmaller = literalFormula(replaced(N, u, var(2)));
  Formula* hypothesis = Formula::quantify(new BinaryFormula(IMP, smaller(var(2)), atSmaller));
  // Pushed last, the hypothesis comes first in the conjunction, and K[x1], which started the list,
  // comes last.
  FormulaList::push(hypothesis, parts);
  Formula* A = new JunctionFormula(AND, parts);

  Literal* conclusion = replaced(N, u, var(0));
  Formula* axiom = junction(OR, exists(1, A), Formula::quantify(literalFormula(conclusion)));
  // process-wide: one identity serves every call
  static Indexing::ResultSubstitutionSP identity(new Indexing::IdentitySubstitution());
  produceClauses(premise, lit, axiom, conclusion, rule, identity);
}

// ---------------------------------------------------------------- mathematical schemas

void InductionClauseIterator::performMathInductionOne(Clause* premise, Literal* lit, Literal* K, Term* u, Term* t,
                                                      InferenceRule rule)
{
  // Integers have no least element, so two axioms start at 0: one climbs by 1 and reaches N for x1
  // >= 0, the other descends by 1 and reaches it for x1 <= 0. A term whose value is -3 is covered
  // by the second alone.
  TermList zero(theory->representConstant(IntegerConstantType(0)));
  TermList one(theory->representConstant(IntegerConstantType(1)));
  TermList minusOne(theory->representConstant(IntegerConstantType(-1)));
  unsigned plus =
      env.signature->getInterpretingSymbol(Theory::INT_SUM, theory->getNonpolymorphicOperatorType(Theory::INT_SUM));
  unsigned less =
      env.signature->getInterpretingSymbol(Theory::INT_LESS, theory->getNonpolymorphicOperatorType(Theory::INT_LESS));
  Literal* N = Literal::complementaryLiteral(K);
  TermList x0 = var(0);
  TermList x1 = var(1);
  // a >= b is written as the negation of a < b, so the schema needs no other comparison symbol.
  auto atLeast = [less](TermList a, TermList b) { return literalFormula(Literal::create2(less, false, a, b)); };
  auto at = [&](TermList s) { return literalFormula(replaced(N, u, s)); };
  TermList next(Term::create2(plus, x0, one));
  TermList previous(Term::create2(plus, x0, minusOne));
  Literal* conclusion = replaced(N, u, x1);

  // Each axiom is built of nodes of its own, as the clausifier may share
  // them. Literals are numbered as they are made, so they are made in one
  // fixed order, the last one in the axiom first.
  auto schema = [&](bool upward, TermList neighbour) {
    // The same range is used for hypothesis and conclusion. Upward, the step N[x0] => N[x0 + 1]
    // has to hold only from 0 on; downward, N[x0] => N[x0 + -1] only from 0 down.
    auto inRange = [&](TermList x) { return upward ? atLeast(x, zero) : atLeast(zero, x); };
    Formula* conclusionInRange = inRange(x1);
    Formula* step = at(neighbour);
    Formula* hypothesis = at(x0);
    Formula* hypothesisInRange = inRange(x0);
    Formula* base = at(zero);
    Formula* steps = Formula::quantify(new BinaryFormula(IMP, junction(AND, hypothesisInRange, hypothesis), step));
    return new BinaryFormula(IMP, junction(AND, base, steps),
                             Formula::quantify(new BinaryFormula(IMP, conclusionInRange, literalFormula(conclusion))));
  };
  Formula* upward = schema(true, next);
  Formula* downward = schema(false, previous);

  // process-wide: the unifier is reset after every call
  static RobSubstitution subst;
  // Here the conclusion shares x1 with the range condition, so the identity would lose the link to
  // the premise: x1 has to become t there too. The premise is in bank 0 and the axiom in bank 1. t
  // itself is needed, as u may be a placeholder.
  subst.unify(TermList(t), 0, x1, 1);
  Indexing::ResultSubstitutionSP rs = Indexing::ResultSubstitution::fromSubstitution(&subst, 1, 0);
  produceClauses(premise, lit, upward, conclusion, rule, rs);
  produceClauses(premise, lit, downward, conclusion, rule, rs);
  // rs works on this substitution, so the bindings may go only after both axioms have been
  // resolved.
  subst.reset();
}

void InductionClauseIterator::performMathInductionTwo(Clause*, Literal*, Literal*, Term*, InferenceRule)
{
  throw Lib::NotImplementedException("Inferences/Induction", 371);
}

} // namespace Inferences
