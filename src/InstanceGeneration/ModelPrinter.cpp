/*
 * The model printer of the instance-generation loop: collecting the true
 * literals and constants, the domain from the true equalities, the ground
 * instances and the three formulas.
 */
#include "InstanceGeneration/ModelPrinter.hpp"

#include <algorithm>
#include <utility>

#include "InstanceGeneration/IGAlgorithm.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/QuotedNumerals.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/IntUnionFind.hpp"

namespace InstGen {

using Kernel::Literal;
using Kernel::Signature;
using Kernel::Term;
using Kernel::TermList;
using Lib::env;

namespace {

// Predicate first, then heavier, then fewer distinct variables: among
// literals of one predicate the most specific decides an atom first.
struct InstLitComparator {
  // Example: ~p(X,X) has one distinct variable and p(X,Y) has two, so at equal weight ~p(X,X)
  // sorts first and settles the diagonal; p(X,Y) then fills in only the remaining atoms.
  // getInstances depends on this order, because it keeps the first polarity it meets for an atom.
  bool operator()(Literal* a, Literal* b) const
  {
    if (a->functor() != b->functor()) {
      return a->functor() < b->functor();
    }
    if (a->weight() != b->weight()) {
      return a->weight() > b->weight();
    }
    return a->computeDistinctVars() < b->computeDistinctVars();
  }
};

// Groups atoms by predicate number alone. std::sort is not stable, so nothing may rely on the
// order of atoms within one predicate.
struct PredNumComparator {
  bool operator()(Literal* a, Literal* b) const { return a->functor() < b->functor(); }
};

bool usesDefaultSortOnly(Kernel::OperatorType* type, bool predicate)
{
  for (unsigned i = 0; i < type->arity(); i++) {
    if (type->arg(i) != Kernel::Sorts::SRT_DEFAULT) {
      return false;
    }
  }
  return predicate || type->result() == Kernel::Sorts::SRT_DEFAULT;
}

} // namespace

// ---- what the printer serves

bool ModelPrinter::isEprProblem()
{
  // Looks at the whole signature, not just the symbols in the clauses: one function with arguments
  // anywhere is enough to refuse. The rest of the printer relies on this when it treats a
  // non-variable argument as a constant.
  Signature& sig = *env.signature;
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (sig.getFunction(f)->arity() != 0) {
      return false;
    }
  }
  return true;
}

// Returns true when the functions and the predicates from number 1 up use the default sort only,
// and false at the first other sort; tryOutput needs true to go on. Predicate 0 is left out
// because it is built-in equality, which isEquality recognises by that number.
bool ModelPrinter::haveNonDefaultSorts()
{
  Signature& sig = *env.signature;
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (!usesDefaultSortOnly(sig.getFunction(f)->fnType(), false)) {
      return false;
    }
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (!usesDefaultSortOnly(sig.getPredicate(p)->predType(), true)) {
      return false;
    }
  }
  return true;
}

// Covers both built-in equality and predicates marked as its proxy. generateNewInstances uses the
// narrower lit->isEquality() instead, since a proxy literal is built like an ordinary predicate
// with its own type.
bool ModelPrinter::isEquality(Literal* lit)
{
  return lit->functor() == 0 || env.signature->getPredicate(lit->functor())->equalityProxy();
}

// ---- the whole model

bool ModelPrinter::tryOutput(std::ostream& out)
{
  // The exits that return false all come before the first write to out, so after a refusal the
  // caller can still print something else there.
  if (!isEprProblem() || !haveNonDefaultSorts()) {
    return false;
  }
  Signature& sig = *env.signature;
  // Recorded before the printer adds constants of its own, so that the search for unmentioned
  // constants later covers only symbols that existed beforehand.
  _initialFunctions = sig.functions();

  Lib::DHMap<unsigned, bool>::Iterator trivial(_alg.getProblem().trivialPredicateValues());
  while (trivial.hasNext()) {
    unsigned pred;
    bool value;
    trivial.next(pred, value);
    unsigned arity = sig.getPredicate(pred)->arity();
    Lib::Stack<TermList> args;
    for (unsigned i = 0; i < arity; i++) {
      // Distinct variables X0, X1, ... make the literal stand for the predicate on all arguments,
      // with the polarity taken from its fixed value.
      args.push(TermList(i, false));
    }
    _trueLits.push(Literal::create(pred, arity, value, false, args.begin()));
  }

  // Must run before the domain is built: this call and scanProblem fill _constants, from which the
  // classes are formed. Constants of true literals enter first, then the distinct objects not yet
  // seen.
  collectTrueLits();
  bool predicatesWithArguments = scanProblem();
  for (Literal* lit : _trueLits) {
    predicatesWithArguments |= lit->arity() > 0;
  }
  for (Literal* lit : _trueEqs) {
    predicatesWithArguments |= lit->arity() > 0;
  }

  // Without a domain only propositional atoms could be written; as soon as
  // a predicate takes arguments, the quantifiers of the clauses range over
  // the domain and it has to be stated.
  if (sig.functions() > 0 || predicatesWithArguments) {
    // Clauses may have variables but no constants, as in p(X). The domain must not be empty, so a
    // fresh constant supplies its single element.
    if (_constants.isEmpty()) {
      unsigned fresh = sig.addFreshFunction(0, "c");
      sig.getFunction(fresh)->setType(Kernel::OperatorType::getConstantsType(Kernel::Sorts::SRT_DEFAULT));
      addConstant(Term::createConstant(fresh));
    }
    analyzeEqualityAndPopulateDomain();
    // Rewriting has to precede the instantiation below. If a and b share an element, p(a) and
    // ~p(b) speak of the same atom, and only after rewriting can getInstances see that and keep
    // just one of them.
    rewriteLits(_trueLits);
  }
  Lib::Stack<Literal*> atoms;
  // With an empty domain this still yields the propositional literals, as they have no variable to
  // fill.
  getInstances(_trueLits, _domain, atoms);
  std::sort(atoms.begin(), atoms.end(), PredNumComparator());
  if (!satisfiesLoopClauses(atoms)) {
    return false;
  }
  // the elements keep the names made above ("1"); a fof numeral that they
  // interpret is quoted as in every TPTP text, bare it reads as a number
  Kernel::QuotedNumerals quoted;
  if (!_domain.isEmpty()) {
    outputDomainSpec(out);
    outputFunInterpretations(out);
  }
  outputPredInterpretations(out, atoms);
  return true;
}

// The true literals of the active clauses do not always make a model: a
// literal whose grounding holds in the SAT model only because its variables
// collapse (a symmetric equality proxy literal, say) decides more atoms than
// the SAT model supports. So the printer evaluates every clause the loop
// started from, for every assignment of its variables over the domain, with
// equality and its proxy as identity of elements, and declines a model that
// falsifies one; the loop then reports the saturated set.
bool ModelPrinter::satisfiesLoopClauses(const Lib::Stack<Literal*>& atoms)
{
  // Lookup is by pointer, so it relies on Literal::create returning the shared object for equal
  // literals. Entries carry their polarity: an atom listed in neither polarity satisfies neither p
  // nor ~p.
  Lib::DHSet<Literal*> listed;
  for (Literal* a : atoms) {
    listed.insert(a);
  }
  TermList fallback = _domain.isEmpty() ? TermList() : _domain[0];
  auto value = [&](TermList t, const Lib::DHMap<unsigned, TermList>& asg, TermList& v) {
    if (t.isVar()) {
      return asg.find(t.var(), v);
    }
    if (_rewrites.find(t, v)) {
      return true;
    }
    // A constant without a rewrite takes the first domain element. outputFunInterpretations prints
    // the same choice for the unmentioned constants, so the two must change together, or the model
    // checked would differ from the one printed.
    if (t.term()->arity() != 0 || fallback.isEmpty()) {
      return false;
    }
    v = fallback;
    return true;
  };
  Lib::Stack<TermList> args;
  for (Kernel::Clause* cl : _alg.inputClauses()) {
    Lib::Stack<unsigned> vars;
    Lib::DHSet<unsigned> seen;
    for (unsigned i = 0; i < cl->length(); i++) {
      for (unsigned j = 0; j < (*cl)[i]->arity(); j++) {
        TermList a = *(*cl)[i]->nthArgument(j);
        if (a.isVar() && seen.insert(a.var())) {
          vars.push(a.var());
        }
      }
    }
    // The assignment loop reads _domain[0] for each variable, so it cannot start on an empty
    // domain.
    if (!vars.isEmpty() && _domain.isEmpty()) {
      return false;
    }
    Lib::Stack<size_t> idx;
    for (size_t k = 0; k < vars.size(); k++) {
      idx.push(0);
    }
    Lib::DHMap<unsigned, TermList> asg;
    // Tries all assignments, |domain|^|vars| of them per clause. A clause without variables is
    // evaluated exactly once, and an empty clause is never satisfied, so it declines the model.
    for (;;) {
      for (size_t k = 0; k < vars.size(); k++) {
        asg.set(vars[k], _domain[idx[k]]);
      }
      bool satisfied = false;
      for (unsigned i = 0; i < cl->length() && !satisfied; i++) {
        Literal* lit = (*cl)[i];
        args.reset();
        bool known = true;
        for (unsigned j = 0; j < lit->arity() && known; j++) {
          TermList v;
          known = value(*lit->nthArgument(j), asg, v);
          args.push(v);
        }
        // A literal with an argument that has no value is passed over and never counts as true;
        // this can make the printer decline a model but not accept one.
        if (!known) {
          continue;
        }
        if (isEquality(lit)) {
          // Elements of different classes are different constants, so comparing the two terms
          // decides the equality; a negative literal holds when they differ.
          satisfied = (args[0] == args[1]) == lit->isPositive();
        } else {
          Literal* ground = lit->arity() == 0 ? lit : Literal::create(lit, args.begin());
          satisfied = listed.contains(ground);
        }
      }
      if (!satisfied) {
        return false;
      }
      // Counts up like an odometer with the first variable fastest. With two variables and two
      // elements, idx runs 00, 10, 01, 11; the next step wraps both digits, k reaches 2 and the
      // loop ends.
      size_t k = 0;
      while (k < vars.size() && ++idx[k] == _domain.size()) {
        idx[k++] = 0;
      }
      if (k == vars.size()) {
        break;
      }
    }
  }
  return true;
}

void ModelPrinter::collectTrueLits()
{
  Lib::VirtualIterator<Kernel::Clause*> active = _alg.getActive();
  while (active.hasNext()) {
    Kernel::Clause* cl = active.next();
    // Selected literals occupy the first numSelected() positions of a clause, so a prefix scan
    // finds them all.
    for (unsigned i = 0; i < cl->numSelected(); i++) {
      Literal* lit = (*cl)[i];
      collectConstants(lit);
      if (isEquality(lit)) {
        _trueEqs.push(lit);
      } else {
        _trueLits.push(lit);
      }
    }
  }
}

void ModelPrinter::addConstant(Term* t)
{
  // The set rejects duplicates while the stack keeps the order of first appearance, which is the
  // order the constants are printed in.
  if (_constantSet.insert(t->functor())) {
    _constants.push(t);
  }
}

void ModelPrinter::collectConstants(Literal* lit)
{
  Kernel::SubtermIterator it(lit);
  while (it.hasNext()) {
    TermList t = it.next();
    if (!t.isVar()) {
      addConstant(t.term());
    }
  }
}

bool ModelPrinter::scanProblem()
{
  Signature& sig = *env.signature;
  bool predicatesWithArguments = false;
  for (Kernel::Clause* cl : _alg.inputClauses()) {
    for (unsigned i = 0; i < cl->length(); i++) {
      Literal* lit = (*cl)[i];
      predicatesWithArguments |= lit->arity() > 0;
      Kernel::SubtermIterator it(lit);
      while (it.hasNext()) {
        TermList t = it.next();
        if (t.isVar()) {
          continue;
        }
        // Distinct objects are kept apart from ordinary constants: they get elements
        // unconditionally, and domainElementFor must not reuse their names for another class.
        if (sig.getFunction(t.term()->functor())->stringConstant()) {
          _problemDistinct.insert(t.term()->functor());
        } else {
          _problemConstants.insert(t.term()->functor());
        }
      }
    }
  }
  // A distinct object differs from every other one, so each needs an
  // element even when no true literal mentions it.
  Lib::DHSet<unsigned>::Iterator dit(_problemDistinct);
  Lib::Stack<unsigned> distinct;
  while (dit.hasNext()) {
    distinct.push(dit.next());
  }
  // Sorting by symbol number keeps the hash set's iteration order out of the printed model.
  std::sort(distinct.begin(), distinct.end());
  for (unsigned f : distinct) {
    addConstant(Term::createConstant(f));
  }
  return predicatesWithArguments;
}

// ---- the domain

TermList ModelPrinter::domainElementFor(const Lib::Stack<unsigned>& members, unsigned rep)
{
  Signature& sig = *env.signature;
  // A class containing a distinct object is represented by that object itself. Members arrive in
  // ascending order, so the lowest-numbered one is taken.
  for (unsigned f : members) {
    if (sig.getFunction(f)->stringConstant()) {
      return TermList(Term::createConstant(f));
    }
  }
  vstring base = TermList(Term::createConstant(rep)).toString();
  vstring name = base;
  for (unsigned k = 1;; k++) {
    // Otherwise the element is a string constant named after the representative. If that name
    // belongs to a distinct object of the problem or to an element already in _domain, a suffix is
    // tried: c, then c_1, then c_2. Callers must therefore push each element to _domain before
    // asking for the next.
    unsigned element = sig.addStringConstant(name);
    bool taken = _problemDistinct.contains(element);
    for (TermList e : _domain) {
      taken |= e.term()->functor() == element;
    }
    if (!taken) {
      sig.getFunction(element)->setType(
          Kernel::OperatorType::getConstantsType(Kernel::SortHelper::getResultSort(Term::createConstant(rep))));
      return TermList(Term::createConstant(element));
    }
    name = base + "_" + Lib::Int::toString(k);
  }
}

void ModelPrinter::analyzeEqualityAndPopulateDomain()
{
  Signature& sig = *env.signature;
  Lib::Stack<TermList> constants;
  for (Term* t : _constants) {
    constants.push(TermList(t));
  }
  Lib::Stack<Literal*> instances;
  // Instantiates the true equalities over the constants themselves, as no elements exist yet. A
  // more specific disequality is decided first and blocks the same equation coming from a more
  // general literal.
  getInstances(_trueEqs, constants, instances);

  unsigned symbols = sig.functions();
  // Indexed by symbol number, hence sized to the whole signature. Only positive instances merge,
  // and merging is transitive: a = b and b = c put all three in one class.
  Lib::IntUnionFind uf(static_cast<int>(symbols));
  for (Literal* inst : instances) {
    if (inst->isPositive()) {
      uf.doUnion(static_cast<int>((*inst)[0].term()->functor()), static_cast<int>((*inst)[1].term()->functor()));
    }
  }

  // (representative, member) pairs: classes by descending representative
  // (the smallest number in the class), members ascending within a class
  Lib::DHMap<int, unsigned> smallest;
  for (Term* t : _constants) {
    unsigned f = t->functor();
    unsigned* least;
    // The union-find root may be any member of its class, so the smallest number is tracked
    // separately. getValuePtr returns true when it has just stored f as the first value; only
    // later members need comparing.
    if (!smallest.getValuePtr(uf.root(static_cast<int>(f)), least, f) && f < *least) {
      *least = f;
    }
  }
  Lib::Stack<std::pair<unsigned, unsigned>> byClass;
  for (Term* t : _constants) {
    unsigned f = t->functor();
    byClass.push({smallest.get(uf.root(static_cast<int>(f))), f});
  }
  // Example: constants 3, 5 and 7 with 3 and 5 merged give the pairs (7,7), (3,3), (3,5), so the
  // class {7} gets its element before {3,5}.
  std::sort(byClass.begin(), byClass.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  Lib::Stack<unsigned> cls;
  for (size_t i = 0; i < byClass.size();) {
    cls.reset();
    size_t j = i;
    for (; j < byClass.size() && byClass[j].first == byClass[i].first; j++) {
      cls.push(byClass[j].second);
    }
    i = j;
    // cls[0] is the representative, because members ascend and the representative is the smallest
    // of them.
    TermList element = domainElementFor(cls, cls[0]);
    _domain.push(element);
    for (unsigned f : cls) {
      _rewrites.insert(TermList(Term::createConstant(f)), element);
    }
  }

  // Every other constant of the loop's clauses still needs a value.
  for (unsigned f = 0; f < _initialFunctions; f++) {
    // These constants occur in the input clauses but in no true literal, so no class was built for
    // them; they are printed as equal to the first element.
    if (_problemConstants.contains(f) && !_constantSet.contains(f)) {
      _unmentioned.push(Term::createConstant(f));
    }
  }
}

void ModelPrinter::rewriteLits(Lib::Stack<Literal*>& lits)
{
  // process-wide: the new argument list
  static Lib::Stack<TermList> args;
  for (size_t i = lits.size(); i-- > 0;) {
    Literal* lit = lits[i];
    if (lit->arity() == 0) {
      continue;
    }
    args.reset();
    bool changed = false;
    for (unsigned j = 0; j < lit->arity(); j++) {
      TermList arg = (*lit)[j];
      TermList value;
      // Variables stay in place for the later instantiation. With b mapped to element "a", p(b,X)
      // becomes p("a",X).
      if (!arg.isVar() && _rewrites.find(arg, value)) {
        args.push(value);
        changed = true;
      } else {
        args.push(arg);
      }
    }
    if (changed) {
      lits[i] = Literal::create(lit, args.begin());
    }
  }
}

// ---- ground instances

void ModelPrinter::getInstances(Lib::Stack<Literal*>& lits, const Lib::Stack<TermList>& domain,
                                Lib::Stack<Literal*>& out)
{
  // process-wide: the atoms decided so far in this call
  static Lib::DHSet<Literal*> instSet;
  // Cleared per call, so decisions made for the equalities do not carry over to the predicate
  // literals.
  instSet.reset();
  std::sort(lits.begin(), lits.end(), InstLitComparator());
  for (Literal* lit : lits) {
    generateNewInstances(lit, domain, instSet, out);
  }
}

// Backtracking search without recursion: p is the argument position being filled, and
// nextIndexes[p] is the domain index to try next there. For p(X,Y) over {a,b} the candidates come
// as (a,a), (a,b), (b,a), (b,b). A ground literal gives one candidate; a literal with variables
// gives none over an empty domain.
void ModelPrinter::generateNewInstances(Literal* lit, const Lib::Stack<TermList>& domain,
                                        Lib::DHSet<Literal*>& instSet, Lib::Stack<Literal*>& out)
{
  // process-wide: one cell per argument position, grown when too short
  static Lib::DArray<TermList> args;
  static Lib::DArray<bool> variables;
  static Lib::DArray<unsigned> nextIndexes;

  unsigned n = lit->arity();
  if (args.size() < n) {
    args.expand(n);
    variables.expand(n);
    nextIndexes.expand(n);
  }
  for (unsigned j = 0; j < n; j++) {
    TermList arg = (*lit)[j];
    variables[j] = arg.isVar();
    if (arg.isVar()) {
      nextIndexes[j] = 0;
    } else {
      args[j] = arg;
    }
  }

  bool equality = lit->isEquality();
  Kernel::OperatorType* type = equality ? nullptr : env.signature->getPredicate(lit->functor())->predType();
  size_t domainSize = domain.size();
  unsigned p = 0;
  for (;;) {
    bool backtrack = false;
    if (p < n && !variables[p]) {
      p++;
      continue;
    }
    if (p < n) {
      size_t i = nextIndexes[p];
      // Skips elements whose sort does not fit the argument. Built-in equality has no type here,
      // so its positions take any element.
      while (i < domainSize && type &&
             Kernel::SortHelper::getResultSort(domain[i].term()) != type->arg(p)) {
        i++;
      }
      if (i < domainSize) {
        args[p] = domain[i];
        nextIndexes[p] = static_cast<unsigned>(i + 1);
        p++;
        continue;
      }
      // Position exhausted: its index restarts at 0, so that it runs through the domain again once
      // a lower position has moved on.
      nextIndexes[p] = 0;
      backtrack = true;
    } else {
      Literal* cand = equality
                          ? Literal::createEquality(lit->polarity(), args[0], args[1],
                                                    Kernel::SortHelper::getResultSort(args[0].term()))
                          : Literal::create(lit, args.array());
      // Positions are filled independently, so p(X,X) also produces p(a,b); the match rejects it.
      // An atom already decided in either polarity is skipped: after p(a), the literal ~p(X) over
      // {a,b} adds only ~p(b).
      if (!instSet.contains(cand) && !instSet.contains(Literal::complementaryLiteral(cand)) &&
          Kernel::MatchingUtils::match(lit, cand, false)) {
        instSet.insert(cand);
        out.push(cand);
      }
      backtrack = true;
    }
    if (backtrack) {
      // down to the nearest lower variable position
      unsigned q = p;
      bool found = false;
      while (q > 0) {
        q--;
        if (variables[q]) {
          found = true;
          break;
        }
      }
      // No variable position is left below p, so all combinations have been tried.
      if (!found) {
        return;
      }
      p = q;
    }
  }
}

// ---- the three formulas

void ModelPrinter::outputDomainSpec(std::ostream& out)
{
  out << "fof(model1,interpretation_domain,\n";
  out << "    ! [X] : ( ";
  // The disjunction says that nothing exists besides the elements. No inequalities are written,
  // since the elements are distinct objects, which TPTP takes to be pairwise different.
  for (size_t i = 0; i < _domain.size(); i++) {
    if (i > 0) {
      out << " | ";
    }
    out << "X = " << _domain[i].toString();
  }
  out << " ) ).\n";
}

void ModelPrinter::outputFunInterpretations(std::ostream& out)
{
  if (_constants.isEmpty() && _unmentioned.isEmpty()) {
    return;
  }
  out << "fof(model2,interpretation_terms,\n";
  out << "    ( ";
  bool first = true;
  auto entry = [&](Term* constant, TermList element) {
    if (!first) {
      out << " & ";
    }
    first = false;
    out << TermList(constant).toString() << " = " << element.toString();
  };
  for (Term* t : _constants) {
    TermList element;
    // The lookup finds an entry for each of these, because analyzeEqualityAndPopulateDomain stores
    // a rewrite for each member of _constants.
    _rewrites.find(TermList(t), element);
    entry(t, element);
  }
  for (Term* t : _unmentioned) {
    entry(t, _domain[0]);
  }
  out << ") ).\n";
}

void ModelPrinter::outputPredInterpretations(std::ostream& out, const Lib::Stack<Literal*>& atoms)
{
  // An empty conjunction would not be a well-formed formula, so the whole formula is left out.
  if (atoms.isEmpty()) {
    return;
  }
  out << "fof(model3,interpretation_atoms,\n";
  out << "    ( " << atoms[0]->toString();
  for (size_t i = 1; i < atoms.size(); i++) {
    out << " & \n      " << atoms[i]->toString();
  }
  out << " ) ).\n";
}

} // namespace InstGen
