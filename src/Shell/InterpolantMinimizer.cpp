/*
 * Lets an SMT solver choose which steps of a coloured refutation to slice off so that the
 * interpolant becomes cheap. getInterpolant drives it: traverse records colours and children of
 * the proof's units, addAllFormulas turns them into constraints and a cost sum, the solver
 * minimises, and the sliced units go to Interpolants, which builds the formula. The stages share
 * _unitInfos and _benchmark, and unit ids tie solver constants back to units. Left is encoded as
 * red and right as blue. Nothing is cleared between calls, so an earlier refutation's constraints
 * would stay in force.
 */
#include "Shell/InterpolantMinimizer.hpp"

#include <iostream>

#include "Indexing/ClauseVariantIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Renaming.hpp"
#include "Runtime/Environment.hpp"
#include "Saturation/Splitter.hpp"
#include "Shell/Interpolants.hpp"

namespace Shell {

using namespace Kernel;
using Lib::Stack;

namespace {

// pred indexes this by PredType, so the order must follow the enumerators; distinct prefixes keep
// predicates on the same id apart.
const char* const prefixes[] = {"r", "b", "g", "s", "rc", "bc", "rf", "bf", "d", "v"};

} // namespace

InterpolantMinimizer::InterpolantMinimizer(OptimizationTarget target, bool forbidSlicing, bool reportCost,
                                           vstring costLabel)
    : _variantIndex(new Indexing::SubstitutionTreeClauseVariantIndex()), _target(target),
      _forbidSlicing(forbidSlicing), _reportCost(reportCost), _costLabel(costLabel)
{
}

InterpolantMinimizer::~InterpolantMinimizer()
{
  // The child lists built by link are freed here, but not the units they point to.
  auto infos = _unitInfos.items();
  while (infos.hasNext()) {
    UnitInfo& info = _unitInfos.get(infos.next().first);
    Lib::List<Unit*>::destroy(info.leftChildren);
    Lib::List<Unit*>::destroy(info.rightChildren);
    Lib::List<Unit*>::destroy(info.transparentChildren);
  }
  delete _variantIndex;
}

vstring InterpolantMinimizer::id(Unit* u) { return InferenceStore::instance()->getUnitIdStr(u); }

SMTConstant InterpolantMinimizer::pred(PredType p, vstring i)
{
  // Called wherever a predicate is mentioned, so the same constant is declared repeatedly; in
  // return no formula can use an undeclared one.
  SMTConstant c = SMTFormula::name(prefixes[p], i);
  _benchmark.declarePropositionalConstant(c);
  return c;
}

SMTConstant InterpolantMinimizer::costFunction()
{
  SMTConstant c = SMTFormula::name("cost");
  _benchmark.declareRealConstant(c);
  return c;
}

// Tells which units get constraints: transparent ones with colour somewhere in their ancestry. The
// answer is final only after traverse, because link keeps spreading dependsOnColor.
bool InterpolantMinimizer::encoded(Unit* u)
{
  const UnitInfo& info = _unitInfos.get(u);
  return info.color == COLOR_TRANSPARENT && info.dependsOnColor;
}

// ---------------------------------------------------------------- traversal

InterpolantMinimizer::TraverseStackEntry InterpolantMinimizer::enter(Unit* u)
{
  TraverseStackEntry e{u, InferenceStore::instance()->getParents(u)};
  UnitInfo& info = _unitInfos.findOrInsert(u, UnitInfo());
  info.color = u->getColor();
  info.inputColor = u->inheritedColor();
  // Without an inherited colour, a unit that has parents counts as derived and gets transparent,
  // while an input takes its own colour. addNodeFormulas later uses this to tell leaves from inner
  // nodes.
  if (info.inputColor == COLOR_INVALID) {
    info.inputColor = e.parentIterator.hasNext() ? COLOR_TRANSPARENT : info.color;
  }
  info.dependsOnColor = info.color != COLOR_TRANSPARENT || info.inputColor != COLOR_TRANSPARENT;
  return e;
}

// Passes colour dependence from parent to child and files the child under its own colour in the
// parent's info. The parent's flag has to be final by then, which the order in traverse
// guarantees.
void InterpolantMinimizer::link(Unit* child, Unit* parent)
{
  UnitInfo& c = _unitInfos.get(child);
  UnitInfo& p = _unitInfos.get(parent);
  c.dependsOnColor = c.dependsOnColor || p.dependsOnColor;
  if (c.color == COLOR_LEFT) {
    p.parentOfLeft = true;
    Lib::List<Unit*>::push(child, p.leftChildren);
  } else if (c.color == COLOR_RIGHT) {
    p.parentOfRight = true;
    Lib::List<Unit*>::push(child, p.rightChildren);
  } else {
    Lib::List<Unit*>::push(child, p.transparentChildren);
  }
}

// Walks depth first from the refutation towards the inputs on an explicit stack, so a long proof
// does not use up call depth. A unit is linked to its child only after its own parents are
// finished: a left input marks its child as depending on colour, and that child then marks the
// next one.
void InterpolantMinimizer::traverse(Unit* refutation)
{
  // reused by every traversal so that it allocates once; not reentrant
  static Stack<TraverseStackEntry> stack;
  stack.reset();
  stack.push(enter(refutation));
  _unitInfos.get(refutation).isRefutationRoot = true;
  while (stack.isNonEmpty()) {
    TraverseStackEntry& top = stack.top();
    if (top.parentIterator.hasNext()) {
      Unit* p = top.parentIterator.next();
      // A proof has no cycles, so a parent seen before is already finished; it needs a link to
      // this further child but no second walk.
      if (_unitInfos.find(p)) {
        link(top.unit, p);
      } else {
        // The push may move the stack's storage and leave top dangling, so top is not used again
        // in this round.
        stack.push(enter(p));
      }
      continue;
    }
    Unit* done = top.unit;
    stack.pop();
    if (stack.isNonEmpty()) {
      link(stack.top().unit, done);
    }
  }
}

// ---------------------------------------------------------------- node formulas

void InterpolantMinimizer::addAllFormulas()
{
  auto units = _unitInfos.domain();
  while (units.hasNext()) {
    Unit* u = units.next();
    if (encoded(u)) {
      addNodeFormulas(u);
    }
  }
  // Has to come last: the atoms it sums up are registered while the node formulas are built.
  addCostFormula();
}

void InterpolantMinimizer::addNodeFormulas(Unit* u)
{
  // reused by every node so that it allocates once; not reentrant
  static ParentSummary psum;
  psum.leftParents.reset();
  psum.rightParents.reset();
  psum.greyParents.reset();
  auto ps = InferenceStore::instance()->getParents(u);
  while (ps.hasNext()) {
    Unit* p = ps.next();
    const UnitInfo& pi = _unitInfos.get(p);
    // Such a parent gets no constraints of its own, so mentioning its predicates would leave the
    // solver free to pick their values.
    if (!pi.dependsOnColor) {
      continue;
    }
    (pi.color == COLOR_LEFT ? psum.leftParents : pi.color == COLOR_RIGHT ? psum.rightParents : psum.greyParents)
        .push(id(p));
  }
  const UnitInfo& info = _unitInfos.get(u);
  vstring i = id(u);
  // Transparent here means derived from other units; any other value marks a coloured input, which
  // is treated as a leaf.
  if (info.inputColor == COLOR_TRANSPARENT) {
    addNodeFormulas(i, psum);
    addFringeFormulas(u);
  } else {
    addLeafNodePropertiesFormula(i);
  }
  // The root must survive in any case, as the interpolant is extracted from it. With slicing
  // forbidden the same constraint goes to the other encoded nodes too.
  if (_forbidSlicing || info.isRefutationRoot) {
    _benchmark.addFormula(!pred(PRED_SLICED, i), info.isRefutationRoot ? "refutation" : "");
  }
  // A unit used to derive a left unit must not carry blue, and one used for a right unit must not
  // carry red; a unit with both kinds of children can therefore be neither.
  if (info.parentOfLeft) {
    _benchmark.addFormula(!pred(PRED_BLUE, i), "parent_of_left");
  }
  if (info.parentOfRight) {
    _benchmark.addFormula(!pred(PRED_RED, i), "parent_of_right");
  }
  addAtomImplicationFormula(u);
}

void InterpolantMinimizer::addNodeFormulas(vstring i, ParentSummary& psum)
{
  addDistinctColorsFormula(i);
  if (psum.leftParents.isEmpty() && psum.rightParents.isEmpty()) {
    addGreyNodePropertiesFormula(i, psum);
  } else {
    addColoredParentPropertiesFormulas(i, psum);
  }
}

// Demands exactly one of red, blue and grey. The spelling a-- > b builds an implication and a -=
// -b an equivalence; both are overloaded operators on formulas, and nothing is decremented or
// subtracted.
void InterpolantMinimizer::addDistinctColorsFormula(vstring i)
{
  SMTFormula r = pred(PRED_RED, i);
  SMTFormula b = pred(PRED_BLUE, i);
  SMTFormula g = pred(PRED_GREY, i);
  SMTFormula f = SMTFormula::disjunction(SMTFormula::disjunction(b, r), g);
  f = SMTFormula::conjunction(f, r-- > SMTFormula::conjunction(!b, !g));
  f = SMTFormula::conjunction(f, b-- > SMTFormula::conjunction(!r, !g));
  f = SMTFormula::conjunction(f, g-- > SMTFormula::conjunction(!r, !b));
  _benchmark.addFormula(f);
}

// A coloured input has no steps above it to merge with, so it is fixed: kept, grey and in the
// interpolant.
void InterpolantMinimizer::addLeafNodePropertiesFormula(vstring i)
{
  _benchmark.addFormula(!pred(PRED_SLICED, i));
  _benchmark.addFormula(pred(PRED_GREY, i));
  _benchmark.addFormula(pred(PRED_IN_INTERPOLANT, i));
}

void InterpolantMinimizer::addGreyNodePropertiesFormula(vstring i, ParentSummary& psum)
{
  // False is neutral for the disjunctions and true for the conjunction, so the loop needs no
  // special first step.
  SMTFormula R = SMTFormula::getFalse();
  SMTFormula B = SMTFormula::getFalse();
  SMTFormula G = SMTFormula::getTrue();
  for (size_t k = psum.greyParents.size(); k-- > 0;) {
    const vstring& j = psum.greyParents[k];
    R = SMTFormula::disjunction(R, pred(PRED_RED, j));
    B = SMTFormula::disjunction(B, pred(PRED_BLUE, j));
    G = SMTFormula::conjunction(G, pred(PRED_GREY, j));
  }
  SMTFormula s = pred(PRED_SLICED, i);
  // Take one red and one grey parent: R holds, B and G do not. If the node is sliced off it passes
  // red on; if it is kept it turns grey and becomes connected to red.
  _benchmark.addFormula(pred(PRED_RED_CONNECTED, i) -= -SMTFormula::conjunction(!s, R));
  _benchmark.addFormula(pred(PRED_BLUE_CONNECTED, i) -= -SMTFormula::conjunction(!s, B));
  // Red and blue parents exclude each other, whether or not the node is sliced.
  _benchmark.addFormula(R-- > !B);
  _benchmark.addFormula(B-- > !R);
  _benchmark.addFormula(SMTFormula::conjunction(s, R)-- > pred(PRED_RED, i));
  _benchmark.addFormula(SMTFormula::conjunction(s, B)-- > pred(PRED_BLUE, i));
  _benchmark.addFormula(SMTFormula::conjunction(s, G)-- > pred(PRED_GREY, i));
  // The parentheses matter: postfix -- binds tighter than !, so without them the negation would
  // apply to something other than s.
  _benchmark.addFormula((!s)-- > pred(PRED_GREY, i));
}

// Handles a node with at least one left or right parent. The colour is known in advance here, so
// the solver decides only about slicing: sliced, the node takes the parent's colour; kept, it is
// grey and connected to that colour. One left parent is enough to choose left, so the encoding
// counts on parents not mixing both colours.
void InterpolantMinimizer::addColoredParentPropertiesFormulas(vstring i, ParentSummary& psum)
{
  bool left = psum.leftParents.isNonEmpty();
  SMTFormula P = pred(left ? PRED_RED : PRED_BLUE, i);
  PredType O = left ? PRED_BLUE : PRED_RED;
  SMTFormula G = SMTFormula::getTrue();
  for (size_t k = psum.greyParents.size(); k-- > 0;) {
    // O is the opposite colour: no transparent parent may carry blue next to a left parent, or red
    // next to a right one.
    G = SMTFormula::conjunction(G, !pred(O, psum.greyParents[k]));
  }
  SMTFormula s = pred(PRED_SLICED, i);
  if (left) {
    _benchmark.addFormula(pred(PRED_RED_CONNECTED, i) -= -!s);
    _benchmark.addFormula(!pred(PRED_BLUE_CONNECTED, i));
  } else {
    _benchmark.addFormula(pred(PRED_BLUE_CONNECTED, i) -= -!s);
    _benchmark.addFormula(!pred(PRED_RED_CONNECTED, i));
  }
  _benchmark.addFormula(G);
  _benchmark.addFormula(s-- > P);
  _benchmark.addFormula((!s)-- > pred(PRED_GREY, i));
}

// Puts a node in the interpolant exactly when it is connected to red but not on the red fringe, or
// connected to blue but not on the blue fringe. Connection comes from the parents, while the
// fringe flags depend on the children, so the child lists must be complete.
void InterpolantMinimizer::addFringeFormulas(Unit* u)
{
  const UnitInfo& info = _unitInfos.get(u);
  vstring i = id(u);
  SMTFormula rc = pred(PRED_RED_CONNECTED, i);
  SMTFormula bc = pred(PRED_BLUE_CONNECTED, i);
  SMTFormula rf = pred(PRED_RED_FRINGE, i);
  SMTFormula bf = pred(PRED_BLUE_FRINGE, i);
  _benchmark.addFormula(pred(PRED_IN_INTERPOLANT, i) -=
                        -SMTFormula::disjunction(SMTFormula::conjunction(rc, !rf), SMTFormula::conjunction(bc, !bf)));
  // The root has no children to derive its flags from, so they are fixed: a red-connected root is
  // in the interpolant, a root connected only to blue is not.
  if (info.isRefutationRoot) {
    _benchmark.addFormula(!rf);
    _benchmark.addFormula(bf);
    return;
  }
  SMTFormula RF = SMTFormula::getTrue();
  SMTFormula BF = SMTFormula::getTrue();
  for (Lib::List<Unit*>* l = info.transparentChildren; l; l = l->tail()) {
    vstring c = id(l->head());
    // For the red fringe each transparent child must be on it or connected to red, and not
    // connected to blue; the blue fringe mirrors this.
    RF = SMTFormula::conjunction(
        SMTFormula::conjunction(RF, SMTFormula::disjunction(pred(PRED_RED_FRINGE, c), pred(PRED_RED_CONNECTED, c))),
        !pred(PRED_BLUE_CONNECTED, c));
    BF = SMTFormula::conjunction(
        SMTFormula::conjunction(BF, SMTFormula::disjunction(pred(PRED_BLUE_FRINGE, c), pred(PRED_BLUE_CONNECTED, c))),
        !pred(PRED_RED_CONNECTED, c));
  }
  // A right child rules out the red fringe and a left child the blue one. If the children are all
  // left, RF is still true, so the node is on the red fringe and off the blue one.
  _benchmark.addFormula(info.rightChildren ? !rf : (rf -= -RF));
  _benchmark.addFormula(info.leftChildren ? !bf : (bf -= -BF));
}

// ---------------------------------------------------------------- atoms and cost

void InterpolantMinimizer::addAtomImplicationFormula(Unit* u)
{
  // reused by every node so that it allocates once; not reentrant
  static Stack<vstring> atoms;
  atoms.reset();
  collectAtoms(u, atoms);
  SMTFormula A = SMTFormula::getTrue();
  for (size_t k = atoms.size(); k-- > 0;) {
    A = SMTFormula::conjunction(A, pred(PRED_ATOM, atoms[k]));
  }
  // One direction is enough: atoms add to the cost, so minimising has no reason to make one true
  // unless a node in the interpolant needs it.
  _benchmark.addFormula(pred(PRED_IN_INTERPOLANT, id(u))-- > A, "atom implications for " + u->toString());
}

void InterpolantMinimizer::collectAtoms(FormulaUnit* u, Stack<vstring>& acc)
{
  // Formulas are matched by printed text, so units with the same formula share one atom, paid for
  // once. The names f0, f1 and so on cannot clash with the c names of clause components in the
  // shared weight map.
  vstring text = u->formula()->toString();
  vstring name;
  if (!_formulaIds.find(text, name)) {
    name = "f" + Lib::Int::toString(_formulaIds.size());
    _formulaIds.insert(text, name);
    _atomWeights.insert(name, u->formula()->weight());
    _atomUnits.insert(name, u);
  }
  acc.push(name);
}

void InterpolantMinimizer::collectAtoms(Unit* u, Stack<vstring>& acc)
{
  if (!u->isClause()) {
    collectAtoms(u->asFormulaUnit(), acc);
    return;
  }
  Clause* c = u->asClause();
  // reused by every clause so that it allocates once; not reentrant
  static Stack<Clause*> components;
  components.reset();
  // Empty clauses share the first one met as their component, which keeps them away from splitting
  // and the variant index.
  if (c->length() == 0) {
    if (!_emptyComponent) {
      _emptyComponent = c;
    }
    components.push(_emptyComponent);
  } else {
    doSplitting(c, components);
  }
  for (size_t k = components.size(); k-- > 0;) {
    acc.push(getComponentId(components[k]));
  }
}

// Ids go by clause pointer, so variants share a name only because doSplitting has already replaced
// them by one representative.
vstring InterpolantMinimizer::getComponentId(Clause* c)
{
  vstring name;
  if (!_componentIds.find(c, name)) {
    name = "c" + Lib::Int::toString(_componentIds.size());
    _componentIds.insert(c, name);
    _atomWeights.insert(name, c->computeWeight());
    _atomUnits.insert(name, c);
  }
  return name;
}

// The key is made positive and its variables are renamed, so p(X), p(Y) and ~p(Z) share one
// representative and one cost. The representative can be a negative clause if that came first. A
// null c asks for a new unit clause when none is stored.
Clause* InterpolantMinimizer::getAtomComponent(Literal* l, Clause* c)
{
  Literal* positive = l->isPositive() ? l : Literal::complementaryLiteral(l);
  Literal* key = Renaming::normalize(positive);
  Clause* rep;
  if (_literalComponents.find(key, rep)) {
    return rep;
  }
  if (!c) {
    Stack<Literal*> one;
    one.push(key);
    c = Clause::fromStack(one, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::INPUT));
  }
  _literalComponents.insert(key, c);
  return c;
}

// Returns a stored clause equal to the literals up to variable renaming, or stores what make
// returns. make runs only when no variant is found, so no clause is built needlessly.
template <class Make>
Clause* InterpolantMinimizer::variantRepresentative(Literal* const* lits, unsigned n, Make make)
{
  auto variants = _variantIndex->retrieveVariants(lits, n);
  while (variants.hasNext()) {
    if (Clause* v = variants.next()) {
      return v;
    }
  }
  Clause* rep = make();
  _variantIndex->insert(rep);
  return rep;
}

void InterpolantMinimizer::doSplitting(Clause* c, Stack<Clause*>& sink)
{
  // reused by every clause so that it allocates once; not reentrant
  static Stack<Stack<Literal*>> comps;
  comps.reset();
  // False means the clause does not split, so it can stand for itself without a copy. Otherwise
  // literals sharing variables stay together: p(X) | q(Y) | r(X,Z) falls into q(Y) and p(X) |
  // r(X,Z).
  if (!Saturation::Splitter::getComponents(c, comps)) {
    if (c->length() == 1) {
      sink.push(getAtomComponent((*c)[0], c));
    } else {
      sink.push(variantRepresentative(c->literals(), c->length(), [c] { return c; }));
    }
    return;
  }
  for (Stack<Literal*>& comp : comps) {
    if (comp.size() == 1) {
      sink.push(getAtomComponent(comp[0], nullptr));
      continue;
    }
    sink.push(variantRepresentative(comp.begin(), static_cast<unsigned>(comp.size()), [&comp] {
      Clause* rep = Clause::fromStack(comp, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::INPUT));
      // kept for the minimiser's life, as the index holds it
      rep->incRefCnt();
      return rep;
    }));
  }
}

// Equates the cost with the sum of the prices of the true atoms. With weights 3 and 5 and only the
// first atom true, the cost is 3, or 1 under OPT_COUNT; OPT_VARIABLES charges the variable count
// of the unit the atom was first made from.
void InterpolantMinimizer::addCostFormula()
{
  SMTFormula sum = SMTFormula::unsignedValue(0);
  auto weights = _atomWeights.items();
  while (weights.hasNext()) {
    auto [atom, weight] = weights.next();
    unsigned cost = weight;
    if (_target == OPT_COUNT) {
      cost = weight ? 1 : 0;
    } else if (_target == OPT_VARIABLES) {
      cost = _atomUnits.get(atom)->varCnt();
    }
    sum = sum + SMTFormula::condNumber(pred(PRED_ATOM, atom), cost);
  }
  _benchmark.addFormula(costFunction() == sum);
}

// ---------------------------------------------------------------- solving

void InterpolantMinimizer::collectSlicedOffNodes(SMTSolverResult& res, Lib::DHSet<Unit*>& acc)
{
  auto units = _unitInfos.domain();
  while (units.hasNext()) {
    Unit* u = units.next();
    if (!encoded(u)) {
      continue;
    }
    vstring value;
    // a constant the model leaves out may take either value: keep the node
    if (res.assignment.find(pred(PRED_SLICED, id(u)).toString(), value) && value != "false") {
      acc.insert(u);
    }
  }
}

Formula* InterpolantMinimizer::getInterpolant(Unit* refutation)
{
  traverse(refutation);
  addAllFormulas();
  YicesSolver yices;
  SMTSolver* solver = _solver ? _solver : &yices;
  SMTSolverResult res;
  SMTSolver::MinimizationResult m = solver->minimize(_benchmark, costFunction(), res);
  // Stays empty when the solver fails, so the interpolant is then taken from the proof without
  // slicing.
  Lib::DHSet<Unit*> slicedOff;
  if (m == SMTSolver::FAIL) {
    std::cerr << "Minimization timed failed to find a satisfiable assignment, generating basic interpolant"
              << std::endl;
  } else {
    if (m == SMTSolver::APPROXIMATE) {
      std::cerr << "Minimization gave approximate result" << std::endl;
    }
    if (_reportCost) {
      vstring cost;
      if (!res.assignment.find("cost", cost)) {
        cost = "unknown";
      }
      Lib::env.beginOutput();
      Lib::env.out() << _costLabel << " cost: " << cost << std::endl;
      Lib::env.endOutput();
    }
    collectSlicedOffNodes(res, slicedOff);
  }
  // Receives the address of slicedOff, which is declared earlier and so outlives the algorithm
  // object.
  Interpolants algorithm(&slicedOff);
  return algorithm.getInterpolant(refutation);
}

} // namespace Shell
