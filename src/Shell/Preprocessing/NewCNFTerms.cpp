/*
 * NewCNF: literals whose arguments hold if-then-else, let, formula or tuple
 * terms, and if-then-else at formula level.
 *
 * Every if-then-else and formula term of a literal is lifted out and
 * replaced by a fresh variable; then, for each lifted term, the literal is
 * either copied for both values of the condition (at most 2^t copies for
 * the inlining threshold t) or the if-then-else gets a name. Whatever the
 * branches still carry comes back through the queue.
 */
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"

namespace Shell {

using namespace Kernel;
using namespace Lib;

TermList NewCNF::findITEs(TermList t, Stack<unsigned>& variables, Stack<Formula*>& conditions,
                          Stack<TermList>& thenBranches, Stack<TermList>& elseBranches)
{
  if (t.isVar() || t.term()->shared()) {
    return t;
  }
  Term* term = t.term();
  if (term->isSpecial()) {
    Term::SpecialTermData* sd = term->getSpecialData();
    unsigned sort;
    switch (term->functor()) {
    case Term::SF_FORMULA:
      // the formula as the condition of an if-then-else over the constants
      conditions.push(sd->getFormula());
      thenBranches.push(TermList(Term::foolTrue()));
      elseBranches.push(TermList(Term::foolFalse()));
      sort = Sorts::SRT_BOOL;
      break;
    case Term::SF_ITE:
      conditions.push(sd->getCondition());
      thenBranches.push(*term->nthArgument(0));
      elseBranches.push(*term->nthArgument(1));
      sort = sd->getSort();
      break;
    case Term::SF_TUPLE:
      return findITEs(TermList(sd->getTupleTerm()), variables, conditions, thenBranches, elseBranches);
    default: // SF_LET, SF_LET_TUPLE
      return findITEs(eliminateLet(term), variables, conditions, thenBranches, elseBranches);
    }
    unsigned var = createFreshVariable(sort);
    variables.push(var);
    return TermList(var, false);
  }

  Stack<TermList> args(term->arity());
  for (unsigned i = 0; i < term->arity(); i++) {
    args.push(findITEs(*term->nthArgument(i), variables, conditions, thenBranches, elseBranches));
  }
  // a projection of an explicit tuple is its component
  unsigned index;
  Theory::Tuples* tuples = Theory::tuples();
  if (tuples->findProjection(term->functor(), false, index) && args[0].isTerm() &&
      tuples->isFunctor(args[0].term()->functor())) {
    return *args[0].term()->nthArgument(index);
  }
  return TermList(Term::create(term, args.begin()));
}

void NewCNF::process(Literal* l, Occurrences& occurrences)
{
  if (l->shared()) {
    return;
  }

  Stack<unsigned> variables;
  Stack<Formula*> conditions;
  Stack<TermList> thenBranches;
  Stack<TermList> elseBranches;
  Stack<TermList> args(l->arity());
  for (unsigned i = 0; i < l->arity(); i++) {
    args.push(findITEs(*l->nthArgument(i), variables, conditions, thenBranches, elseBranches));
  }
  Literal* lifted = Literal::create(l, args.begin());

  // each variant: a copy of the literal and the generalised literals that
  // go with it into every clause; the extra lists share their tails, so
  // their cells are kept aside and freed at the end
  typedef std::pair<Literal*, GenLiteralList*> Variant;
  List<Variant>* variants = List<Variant>::singleton(Variant(lifted, nullptr));
  Stack<GenLiteralList*> extraCells;
  auto extend = [&extraCells](GenLiteral gl, GenLiteralList* tail) {
    GenLiteralList* cell = GenLiteralList::cons(gl, tail);
    extraCells.push(cell);
    return cell;
  };

  for (unsigned k = 0; variables.isNonEmpty(); k++) {
    unsigned var = variables.pop();
    Formula* condition = conditions.pop();
    TermList thenBranch = thenBranches.pop();
    TermList elseBranch = elseBranches.pop();
    enqueue(condition);
    Substitution thenSubst;
    Substitution elseSubst;
    thenSubst.bind(var, thenBranch);
    elseSubst.bind(var, elseBranch);

    List<Variant>* next = nullptr;
    if (shouldInlineITE(k)) {
      while (variants) {
        Variant v = List<Variant>::pop(variants);
        Literal* whenThen = SubstHelper::apply(v.first, thenSubst);
        Literal* whenElse = SubstHelper::apply(v.first, elseSubst);
        List<Variant>::push(Variant(whenThen, extend(GenLiteral(condition, false), v.second)), next);
        List<Variant>::push(Variant(whenElse, extend(GenLiteral(condition, true), v.second)), next);
      }
    } else {
      // the name's arguments: the variables of the if-then-else, descending,
      // then the lifted variable
      Stack<unsigned>& scratch = _iteNameVars;
      scratch.reset();
      for (TermList branch : {thenBranch, elseBranch}) {
        List<int>* fvs = branch.freeVariables();
        for (List<int>* v = fvs; v; v = v->tail()) {
          scratch.push(static_cast<unsigned>(v->head()));
        }
        List<int>::destroy(fvs);
      }
      const VarSet* free = freeVars(condition)->getUnion(VarSet::getFromArray(scratch.begin(), scratch.size()));
      scratch.reset();
      List<unsigned>* nameVars = List<unsigned>::singleton(var);
      for (unsigned u : *free) {
        List<unsigned>::push(u, nameVars);
      }
      Literal* name = createNamingLiteral(condition, nameVars);
      List<unsigned>::destroy(nameVars);

      Formula* nameFormula = new LiteralFormula(name);
      Literal* thenName = SubstHelper::apply(name, thenSubst);
      Literal* elseName = SubstHelper::apply(name, elseSubst);
      Formula* thenFormula = thenName == name ? nameFormula : new LiteralFormula(thenName);
      Formula* elseFormula = elseName == name ? nameFormula : new LiteralFormula(elseName);
      enqueue(thenFormula);
      enqueue(elseFormula);
      introduceGenClause(GenLiteral(condition, false), GenLiteral(thenFormula, true));
      introduceGenClause(GenLiteral(condition, true), GenLiteral(elseFormula, true));

      while (variants) {
        Variant v = List<Variant>::pop(variants);
        List<Variant>::push(Variant(v.first, extend(GenLiteral(nameFormula, false), v.second)), next);
      }
    }
    variants = next;
  }

  while (occurrences.isNonEmpty()) {
    Occurrence occ = pop(occurrences);
    bool sign = occ.sign();
    for (List<Variant>* v = variants; v; v = v->tail()) {
      Literal* m = v->head().first;
      Formula* g = new LiteralFormula(m);
      if (!m->shared()) {
        enqueue(g);
      }
      GenLiteralList first(GenLiteral(g, sign), v->head().second);
      introduceExtendedGenClause(occ, &first);
    }
  }

  List<Variant>::destroy(variants);
  while (extraCells.isNonEmpty()) {
    delete extraCells.pop();
  }
}

void NewCNF::processITE(Formula* condition, Formula* thenBranch, Formula* elseBranch, Occurrences& occurrences)
{
  enqueue(condition);
  enqueue(thenBranch);
  enqueue(elseBranch);
  while (occurrences.isNonEmpty()) {
    Occurrence occ = pop(occurrences);
    bool sign = occ.sign();
    for (bool e : {false, true}) {
      GenLiteralList branch(GenLiteral(e ? elseBranch : thenBranch, sign));
      GenLiteralList first(GenLiteral(condition, e), &branch);
      introduceExtendedGenClause(occ, &first);
    }
  }
}

} // namespace Shell
