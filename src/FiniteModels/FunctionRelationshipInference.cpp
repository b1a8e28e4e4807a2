/*
 * Finds size relations between sorts by asking a saturation run which functions must be injective
 * or surjective. For an argument whose sort differs from the result sort, implications are built
 * that each end in a fresh propositional label, and two label maps record the pair of sorts behind
 * it. Their clauses join copies of the caller's clauses in a time-limited inner run. The labels
 * that run reports are looked up again, and their pairs go to the caller's non-strict set (first
 * sort at least as large as the second) or strict set (first sort larger). The claims must be
 * built before the lookup, since building them fills the maps.
 */
#include "FiniteModels/FunctionRelationshipInference.hpp"

#include <algorithm>
#include <iostream>
#include <memory>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/LabelFinder.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Preprocessing/CNF.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Preprocessing/Skolem.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Formula;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::Stack;

using ClauseList = Lib::List<Clause*>;
using VList = Lib::List<int>;

namespace {

Formula* atom(Literal* l) { return new Kernel::LiteralFormula(l); }

Formula* quantified(Kernel::Connective c, VList* vars, Formula* f)
{
  // With no variables the formula itself comes back, so no quantifier is ever built over an empty
  // list. Unary functions depend on this, as they pass null for the other variables.
  return vars ? new Kernel::QuantifiedFormula(c, vars, nullptr, f) : f;
}

} // namespace

ClauseList* FunctionRelationshipInference::getCheckingClauses()
{
  Kernel::Signature& sig = *Lib::env.signature;
  ClauseList* result = nullptr;
  // The count is taken once, before the loop, because skolemising the claims adds functions to the
  // same signature and those must not get claims of their own.
  unsigned functions = sig.functions();
  for (unsigned f = 0; f < functions; f++) {
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    unsigned n = type->arity();
    unsigned rho = type->result();
    bool differs = false;
    for (unsigned i = 0; i < n; i++) {
      differs = differs || type->arg(i) != rho;
    }
    // Constants, and functions whose argument sorts all equal the result sort, say nothing about
    // two different sorts.
    if (n == 0 || !differs) {
      continue;
    }
    TermList x0(0, false), x1(1, false);
    if (n == 1) {
      // f(x1) first, always: terms are numbered as they are made
      TermList fx1(Term::create1(f, x1));
      addClaimForFunction(x0, x1, TermList(Term::create1(f, x0)), fx1, f, type->arg(0), rho, nullptr, result);
      continue;
    }
    // Each argument of a differing sort is treated alone, the remaining ones being held fixed by
    // shared variables. For arity 3 and l = 1 the two terms are f(x2,x0,x3) and f(x2,x1,x3), with
    // 2 and 3 as the other variables.
    for (unsigned l = 0; l < n; l++) {
      if (type->arg(l) == rho) {
        continue;
      }
      VList* others = nullptr;
      for (unsigned v = 2; v <= n; v++) {
        VList::push(static_cast<int>(v), others);
      }
      Stack<TermList> first, second;
      unsigned next = 2;
      for (unsigned i = 0; i < n; i++) {
        if (i == l) {
          first.push(x0);
          second.push(x1);
        } else {
          first.push(TermList(next, false));
          second.push(TermList(next, false));
          next++;
        }
      }
      TermList fx1(Term::create(f, n, second.begin()));
      addClaimForFunction(x0, x1, TermList(Term::create(f, n, first.begin())), fx1, f, type->arg(l), rho, others,
                          result);
    }
  }
  return result;
}

// fx and fy are one application that differs only in holding x or y at the examined argument.
// Takes over otherVariables and destroys the list at the end, so the caller must not use it
// afterwards.
void FunctionRelationshipInference::addClaimForFunction(TermList x, TermList y, TermList fx, TermList fy, unsigned,
                                                        unsigned argumentSort, unsigned resultSort,
                                                        VList* otherVariables, ClauseList*& clauses)
{
  auto vars = [](std::initializer_list<int> vs) {
    VList* l = nullptr;
    for (auto it = std::rbegin(vs); it != std::rend(vs); ++it) {
      VList::push(*it, l);
    }
    return l;
  };
  Formula* sameArgument = atom(Literal::createEquality(true, x, y, argumentSort));
  Formula* inj = quantified(Kernel::FORALL, vars({0, 1}),
                            new Kernel::BinaryFormula(Kernel::IMP, atom(Literal::createEquality(true, fx, fy, resultSort)),
                                                      sameArgument));
  // Here y ranges over the result sort, while in the injectivity formula the same variable ranges
  // over the argument sort. This is sound because each formula binds it separately.
  Formula* surj = quantified(Kernel::FORALL, vars({1}),
                             quantified(Kernel::EXISTS, vars({0}), atom(Literal::createEquality(true, fx, y, resultSort))));
  // Builds a and not b. Pushing prepends, so the negated part goes in first to stand second.
  auto both = [](Formula* a, Formula* b) {
    Kernel::FormulaList* args = nullptr;
    Kernel::FormulaList::push(new Kernel::NegatedFormula(b), args);
    Kernel::FormulaList::push(a, args);
    return new Kernel::JunctionFormula(Kernel::AND, args);
  };
  Formula* injNotSurj = both(inj, surj);
  Formula* surjNotInj = both(surj, inj);
  auto claim = [&](Formula* c, unsigned a, unsigned b, bool strict) {
    // The other variables are existential inside the premise, so a single choice of them that
    // makes f injective or surjective is enough for the label. Each claim binds its own copy of
    // the list.
    c = quantified(Kernel::EXISTS, VList::copy(otherVariables), c);
    addClaim(new Kernel::BinaryFormula(Kernel::IMP, c, getName(a, b, strict)), clauses);
  };
  // An injection needs at least as many results as arguments, a surjection the reverse. The strict
  // forms hold for finite sorts only: an injection of 2 elements that is not surjective needs at
  // least 3 results.
  claim(inj, resultSort, argumentSort, false);
  claim(surj, argumentSort, resultSort, false);
  claim(injNotSurj, resultSort, argumentSort, true);
  claim(surjNotInj, argumentSort, resultSort, true);
  VList::destroy(otherVariables);
}

namespace {

// Whether the plain clausifier takes f: conjunctions, disjunctions,
// universal quantifiers and literals alone. A claim over the Booleans keeps
// equivalences of formula variables, which it does not.
bool plainlyClausal(Formula* f)
{
  switch (f->connective()) {
  case Kernel::LITERAL:
    return true;
  case Kernel::AND:
  case Kernel::OR:
    for (Kernel::FormulaList* c = f->args(); c; c = c->tail()) {
      if (!plainlyClausal(c->head())) {
        return false;
      }
    }
    return true;
  case Kernel::FORALL:
    return plainlyClausal(f->qarg());
  // An existential quantifier, implication or negation left after normalisation and skolemisation
  // ends up here too, and the whole claim is then dropped.
  default:
    return false;
  }
}

} // namespace

// Turns one implication into clauses and prepends them to the list. For a unary f, "f injective
// implies label" becomes f(s)=f(t) or label, and s!=t or label, with Skolem constants s and t. If
// the other clauses refute both first literals together, the label follows.
void FunctionRelationshipInference::addClaim(Formula* claim, ClauseList*& clauses)
{
  Kernel::FormulaUnit* unit =
      new Kernel::FormulaUnit(claim, Kernel::Inference(Kernel::FromInput(Kernel::UnitInputType::CONJECTURE)));
  unit = Shell::Rectify::rectify(unit, true);
  unit = Shell::NNF::ennf(unit);
  unit = Shell::Flattening::flatten(unit);
  unit = Shell::Skolem::skolemise(unit);
  unit = Shell::Flattening::flatten(unit);
  if (!plainlyClausal(unit->formula())) {
    // without it, only the relation it would show is not found
    return;
  }
  Stack<Clause*> produced;
  Shell::CNF cnf;
  cnf.clausify(unit, produced);
  // Walking backwards while prepending keeps the clausifier's order within the claim.
  for (size_t i = produced.size(); i > 0; i--) {
    ClauseList::push(produced[i - 1], clauses);
  }
}

// Every call makes a new symbol, so two functions relating the same sorts get different labels
// that map to equal pairs.
Formula* FunctionRelationshipInference::getName(unsigned a, unsigned b, bool strict)
{
  Kernel::Signature& sig = *Lib::env.signature;
  unsigned p = sig.addFreshPredicate(0, "label");
  sig.getPredicate(p)->markLabel();
  sig.getPredicate(p)->markProtected();
  (strict ? strictLabels : nonStrictLabels).insert(p, {a, b});
  return atom(Literal::create(p, 0, true, false, nullptr));
}

void FunctionRelationshipInference::findFunctionRelationships(Lib::VirtualIterator<Clause*> clauses,
                                                              Stack<Lib::DHSet<unsigned>*>&, Relations& nonStrict,
                                                              Relations& strict)
{
  const Shell::Options& global = *Lib::env.options;
  bool show = (global.showEverything() || global.showFmbSortInfo()) && Shell::outputAllowed();

  // The inner run works on copies, so the builder's clauses stay as they are.
  ClauseList* checking = getCheckingClauses();
  Stack<Clause*> all;
  while (clauses.hasNext()) {
    all.push(Clause::fromClause(clauses.next()));
  }
  for (ClauseList* cs = checking; cs; cs = cs->tail()) {
    all.push(cs->head());
  }
  // Frees only the list cells; the clauses themselves are now held by the stack.
  ClauseList::destroy(checking);
  Saturation::LabelFinder labels;
  {
    // The inner run gets a fresh option object rather than the caller's settings, with only avatar
    // changed.
    Kernel::Problem inner(pvi(Stack<Clause*>::Iterator(all)), false);
    Shell::Options opt;
    opt.set(Lib::vstring("avatar"), Lib::vstring("off"));

    // A caller may have switched enforcement off, and the inner run must
    // not outlast the run's own limit.
    bool enforcement = Lib::Timer::s_timeLimitEnforcement;
    Shell::Property* property = Lib::env.property;
    int timeLimit = global.timeLimit();
    // The option is scaled by ten to deciseconds and capped by the global limit, where 0 means no
    // cap. A setting of 30 under a limit of 100 deciseconds gives 100, not 300.
    int innerLimit = static_cast<int>(global.fmbDetectSortBoundsTimeLimit()) * 10;
    if (timeLimit != 0) {
      innerLimit = std::min(innerLimit, timeLimit);
    }
    Lib::Timer::s_timeLimitEnforcement = false;
    Lib::env.options->setTimeLimitInDeciseconds(innerLimit);
    try {
      std::unique_ptr<Saturation::SaturationAlgorithm> sa(Saturation::SaturationAlgorithm::createFromOptions(inner, opt));
      sa->setLabelFinder(&labels);
      sa->run();
    } catch (const Lib::TimeLimitExceededException&) {
      // whatever was found by then counts
    }
    // the limit first: a clock tick between the two must not see the
    // inner limit enforced
    Lib::env.options->setTimeLimitInDeciseconds(timeLimit);
    Lib::env.property = property;
    Lib::Timer::s_timeLimitEnforcement = enforcement;
  }

  const Stack<unsigned>& found = labels.getFoundLabels();
  if (show && found.isNonEmpty()) {
    std::cout << "Found constraints:" << std::endl;
  }
  // Collecting into local sets first merges pairs shown by several functions, so the printed
  // totals count distinct pairs from this run and not what the caller's sets already held.
  Relations localNonStrict, localStrict;
  for (size_t i = found.size(); i > 0; i--) {
    unsigned label = found[i - 1];
    std::pair<unsigned, unsigned> pair;
    if (nonStrictLabels.find(label, pair)) {
      localNonStrict.insert(pair);
      if (show) {
        std::cout << pair.first << " >= " << pair.second << std::endl;
      }
      continue;
    }
    if (!strictLabels.find(label, pair)) {
      // A label in neither map gets a pair of equal sorts, which the filter below keeps out of the
      // caller's strict set. Recorded pairs pass it, because claims are made only for differing
      // sorts.
      pair = {0, 0};
    }
    localStrict.insert(pair);
    if (show) {
      std::cout << pair.first << " > " << pair.second << std::endl;
    }
  }
  auto it = localNonStrict.iterator();
  while (it.hasNext()) {
    nonStrict.insert(it.next());
  }
  if (show) {
    std::cout << "There were " << localNonStrict.size() << " non-strict constraints between sorts" << std::endl;
  }
  auto sit = localStrict.iterator();
  while (sit.hasNext()) {
    auto pair = sit.next();
    if (pair.first != pair.second) {
      strict.insert(pair);
    }
  }
  if (show) {
    std::cout << "There were " << localStrict.size() << " strict constraints between sorts" << std::endl;
  }
}

} // namespace FMB
