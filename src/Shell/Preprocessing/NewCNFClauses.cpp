/*
 * NewCNF: the generalised clauses left when the queue is empty become
 * clauses. Boolean variables bound to formulas (the FOOL bindings) are
 * removed first, by splitting the clause on the truth value of the formula
 * (as long as the if-then-else inlining threshold allows) or by a name;
 * then the bindings are applied, one cached substitution per binding list.
 * A unit that brought new symbols gets one step between it and its clauses.
 */
#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"

namespace Shell {

using namespace Kernel;
using namespace Lib;

namespace {

typedef NewCNF::GenLiteralList GenLiteralList;
typedef List<GenLiteralList*> WorkList;

bool mentions(GenLiteralList* gls, unsigned var)
{
  for (GenLiteralList* l = gls; l; l = l->tail()) {
    VList* free = l->head().first->freeVariables();
    bool found = VList::member(static_cast<int>(var), free);
    VList::destroy(free);
    if (found) {
      return true;
    }
  }
  return false;
}

} // namespace

bool NewCNF::mapSubstitution(GenLiteralList* gls, Substitution subst, bool onlyFormulaLevel, GenLiteralList*& output)
{
  for (GenLiteralList* l = gls; l; l = l->tail()) {
    Formula* f = l->head().first;
    bool sign = l->head().second;
    if (!onlyFormulaLevel || f->connective() != LITERAL) {
      f = SubstHelper::apply(f, subst);
    }
    if (f->connective() == TRUE || f->connective() == FALSE) {
      if (sign == (f->connective() == TRUE)) {
        return false;
      }
      continue;
    }
    GenLiteralList::push(GenLiteral(f, sign), output);
  }
  return true;
}

void NewCNF::toClauses(SmartPtr<GenClause> gc, Stack<Clause*>& output)
{
  Stack<unsigned> variables;
  Stack<Formula*> formulas;
  for (BindingList* b = gc->foolBindings; b; b = b->tail()) {
    variables.push(b->head().first);
    formulas.push(b->head().second->getSpecialData()->getFormula());
  }

  GenLiteralList* gls = nullptr;
  for (GenLiteral& gl : *gc) {
    GenLiteralList::push(gl, gls);
  }
  WorkList* work = WorkList::singleton(gls);

  for (unsigned counter = 0; variables.isNonEmpty(); counter++) {
    unsigned var = variables.pop();
    Formula* f = formulas.pop();
    Substitution thenSubst;
    Substitution elseSubst;
    thenSubst.bind(var, Term::foolTrue());
    elseSubst.bind(var, Term::foolFalse());

    WorkList* next = nullptr;
    if (counter < _iteInliningThreshold) {
      // split on the value of f
      while (work) {
        GenLiteralList* lst = WorkList::pop(work);
        if (!mentions(lst, var)) {
          WorkList::push(lst, next);
          continue;
        }
        GenLiteralList* whenTrue = nullptr;
        if (mapSubstitution(lst, thenSubst, false, whenTrue)) {
          WorkList::push(GenLiteralList::cons(GenLiteral(f, false), whenTrue), next);
        } else {
          GenLiteralList::destroy(whenTrue);
        }
        GenLiteralList* whenFalse = nullptr;
        if (mapSubstitution(lst, elseSubst, false, whenFalse)) {
          WorkList::push(GenLiteralList::cons(GenLiteral(f, true), whenFalse), next);
        } else {
          GenLiteralList::destroy(whenFalse);
        }
        GenLiteralList::destroy(lst);
      }
    } else {
      // name: N(free variables of f, var) holds for var the value of f
      VList* free = f->freeVariables();
      List<unsigned>* nameVars = List<unsigned>::singleton(var);
      for (VList* v = free; v; v = v->tail()) {
        List<unsigned>::push(static_cast<unsigned>(v->head()), nameVars);
      }
      VList::destroy(free);
      Literal* name = createNamingLiteral(f, nameVars);
      List<unsigned>::destroy(nameVars);
      Formula* nameFormula = new LiteralFormula(name);
      Substitution formulaSubst;
      formulaSubst.bind(var, Term::createFormula(f));

      bool defined = false;
      while (work) {
        GenLiteralList* lst = WorkList::pop(work);
        if (!mentions(lst, var)) {
          WorkList::push(lst, next);
          continue;
        }
        GenLiteralList* named = nullptr;
        if (mapSubstitution(lst, formulaSubst, true, named)) {
          WorkList::push(GenLiteralList::cons(GenLiteral(nameFormula, false), named), next);
        } else {
          GenLiteralList::destroy(named);
        }
        GenLiteralList::destroy(lst);
        if (!defined) {
          defined = true;
          Formula* nameTrue = new LiteralFormula(SubstHelper::apply(name, thenSubst));
          Formula* nameFalse = new LiteralFormula(SubstHelper::apply(name, elseSubst));
          GenLiteralList* ifTrue = GenLiteralList::singleton(GenLiteral(nameTrue, true));
          GenLiteralList* ifFalse = GenLiteralList::singleton(GenLiteral(nameFalse, true));
          WorkList::push(GenLiteralList::cons(GenLiteral(f, false), ifTrue), next);
          WorkList::push(GenLiteralList::cons(GenLiteral(f, true), ifFalse), next);
        }
      }
    }
    work = next;
  }

  while (work) {
    GenLiteralList* lst = WorkList::pop(work);
    SmartPtr<GenClause> clause(
        new GenClause(static_cast<unsigned>(GenLiteralList::length(lst)), gc->bindings, nullptr));
    for (GenLiteralList* l = lst; l; l = l->tail()) {
      pushLiteral(clause, l->head());
    }
    _literalsCache.reset();
    _formulasCache.reset();
    GenLiteralList::destroy(lst);
    if (clause->valid) {
      output.push(toClause(clause));
    }
  }
}

Clause* NewCNF::toClause(SmartPtr<GenClause> gc)
{
  Stack<Literal*>& properLiterals = _clauseLiterals;
  properLiterals.reset();

  // A variable's binding is looked up in the clause's list only when the
  // clause has that variable and some list binds it: a clause under k
  // Skolemised quantifiers then costs its own variables, not the k bindings
  // above it. The newest binding of a variable wins.
  struct Lookup {
    BindingList* bindings;
    const DHSet<unsigned>& bound;
    Substitution& found;
    TermList apply(unsigned v)
    {
      if (!bound.contains(v)) {
        return TermList(v, false);
      }
      TermList result;
      if (found.findBinding(static_cast<int>(v), result)) {
        return result;
      }
      result = TermList(v, false);
      for (BindingList* b = bindings; b; b = b->tail()) {
        if (b->head().first == v) {
          result = TermList(b->head().second);
          break;
        }
      }
      found.bind(static_cast<int>(v), result);
      return result;
    }
  };
  _clauseBindings.reset();
  Lookup lookup{gc->bindings, _bindingStore.boundVariables(), _clauseBindings};

  for (GenLiteral& gl : *gc) {
    if (gl.first->connective() != LITERAL) {
      properLiterals.reset();
      throw Exception("NewCNF: a clause would hold the formula " + gl.first->toString());
    }
    Literal* l = SubstHelper::apply(gl.first->literal(), lookup);
    if (!gl.second) {
      l = Literal::complementaryLiteral(l);
    }
    properLiterals.push(l);
  }
  Clause* res = Clause::fromStack(properLiterals, FormulaTransformation(InferenceRule::CLAUSIFY, _beingClausified));
  properLiterals.reset();
  return res;
}

void NewCNF::introduceNewSymbols(Stack<Clause*>& output, size_t first)
{
  if (_newSymbols.isEmpty() || output.size() == first) {
    return;
  }
  // the symbols that occur in the clauses, and their conjunction, each
  // clause's literals in its order
  DHSet<unsigned> functions;
  DHSet<unsigned> predicates;
  FormulaList* conjuncts = nullptr;
  for (size_t i = first; i < output.size(); i++) {
    Clause* c = output[i];
    FormulaList* disjuncts = nullptr;
    for (unsigned j = c->length(); j-- > 0;) {
      Literal* l = (*c)[j];
      predicates.insert(l->functor());
      TermFunIterator it(l);
      it.next(); // the predicate
      while (it.hasNext()) {
        functions.insert(it.next());
      }
      FormulaList::push(new LiteralFormula(l), disjuncts);
    }
    Formula* body = !disjuncts ? Formula::falseFormula()
                    : !disjuncts->tail() ? FormulaList::pop(disjuncts)
                                         : new JunctionFormula(OR, disjuncts);
    FormulaList::push(Formula::quantify(body), conjuncts);
  }
  Formula* conjunction = conjuncts->tail() ? new JunctionFormula(AND, conjuncts) : FormulaList::pop(conjuncts);
  FormulaUnit* introducing =
      new FormulaUnit(conjunction, FormulaTransformation(InferenceRule::CLAUSIFY, _beingClausified));
  // newest first, as Skolemisation records them
  for (size_t i = _newSymbols.size(); i-- > 0;) {
    auto [function, number] = _newSymbols[i];
    if (function ? functions.contains(number) : predicates.contains(number)) {
      InferenceStore::instance()->recordIntroducedSymbol(introducing, function, number);
    }
  }
  for (size_t i = first; i < output.size(); i++) {
    Inference& inference = output[i]->inference();
    inference.destroy();
    inference = FormulaTransformation(InferenceRule::CLAUSIFY, introducing);
  }
}

} // namespace Shell
