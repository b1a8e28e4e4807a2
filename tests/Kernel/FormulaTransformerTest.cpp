/*
 * Checks the classes that rewrite formulas, from a single formula up through units and unit lists
 * to a whole problem. Small subclasses fill in the hooks: they look up replacements by literal
 * pointer or record the polarity at which literals are met, while the base classes do the walking
 * and rebuilding. Pointer identity carries the meaning "unchanged" at each level, so the tests
 * check both that untouched input comes back as the same object and that a change makes new
 * objects. A plain recursive function states the rewriting rules a second time and supplies the
 * expected results for one test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaTransformer.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Unit.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

// Replaces literal formulas by formulas given per literal; counts postApply.
class Replacing : public FormulaTransformer {
public:
  // Keys are compared by address, so a literal is replaced only if the formula holds that very
  // object. Its complement is another key and stays as it is.
  std::map<Literal*, Formula*> replacements;
  Formula* preReplacement = nullptr; // returned by preApply, which then stops
  int postApplied = 0;

protected:
  // Returning false makes f the result of this step: the subformulas are not walked and postApply
  // is not called. Returning true lets the walk go on.
  bool preApply(Formula*& f) override
  {
    if (preReplacement) {
      f = preReplacement;
      return false;
    }
    return true;
  }
  void postApply(Formula*, Formula*&) override { postApplied++; }
  Formula* applyLiteral(Formula* f) override
  {
    auto it = replacements.find(f->literal());
    // Handing back f itself is how "no change" is told to the transformer; an equal copy would
    // count as a change and rebuild the nodes above it.
    return it == replacements.end() ? f : it->second;
  }
};

// Records the polarity at which each literal is met.
class PolarityRecorder : public PolarityAwareFormulaTransformer {
public:
  // Grows across runs, as "literal@polarity " in the order of the walk, so a test that runs twice
  // clears it in between.
  std::string seen;
  using PolarityAwareFormulaTransformer::getVarSort;

protected:
  Formula* applyLiteral(Formula* f) override
  {
    seen += std::string(f->literal()->toString().c_str()) + "@" + std::to_string(polarity()) + " ";
    return f;
  }
};

// Steers a scan from plain data: which literal becomes which, with the premises that justify it,
// which units disappear, and which are introduced. Whatever the data does not mention is left to
// the base class.
class LiteralSwap : public ScanAndApplyLiteralTransformer {
public:
  LiteralSwap() : ScanAndApplyLiteralTransformer(InferenceRule::DISTINCT_EQUALITY_REMOVAL) {}
  std::map<Literal*, std::pair<Literal*, std::vector<Unit*>>> replacements;
  UnitList* introduced = nullptr;
  std::vector<Unit*> removed;

  // Returning the same pointer means no change. Premises are pushed as listed, repeats included,
  // because the base class removes the duplicates when it builds the inference.
  Literal* apply(Literal* lit, Lib::Stack<Unit*>& premAcc) override
  {
    auto it = replacements.find(lit);
    if (it == replacements.end()) {
      return lit;
    }
    for (Unit* u : it->second.second) {
      premAcc.push(u);
    }
    return it->second.first;
  }
  using ScanAndApplyLiteralTransformer::apply;
  // True together with a null result asks for the unit to be removed; false would keep it. Other
  // clauses go on to the base class, which scans their literals. The using-declaration above is
  // needed because declaring apply here hides the inherited overloads, among them the one for Unit
  // that the tests call.
  bool apply(Clause* cl, Unit*& res) override
  {
    for (Unit* u : removed) {
      if (u == cl) {
        res = nullptr;
        return true;
      }
    }
    return ScanAndApplyLiteralTransformer::apply(cl, res);
  }
  UnitList* getIntroducedFormulas() override { return introduced; }
};

class FormulaTransformers : public TestSupport::UnitFixture {
protected:
  static Formula* atom(Literal* l) { return new LiteralFormula(l); }
  // Gives the premises in the order in which the inference record iterates over them, which the
  // tests compare exactly.
  static std::vector<Unit*> premises(const Unit* u)
  {
    std::vector<Unit*> res;
    const Inference& inf = u->inference();
    Inference::Iterator it = inf.iterator();
    while (inf.hasNext(it)) {
      res.push_back(inf.next(it));
    }
    return res;
  }
  // Reads the list without freeing it, so the list stays usable afterwards.
  static std::vector<Unit*> list(UnitList* l)
  {
    std::vector<Unit*> res;
    for (; l; l = l->tail()) {
      res.push_back(l->head());
    }
    return res;
  }
};

TEST_F(FormulaTransformers, UnchangedFormulasComeBackAsTheyWere)
{
  Replacing id;
  // One formula takes in a quantifier, an implication, a negation, a conjunction, a negative
  // literal and a constant, so a single identity check covers the unchanged path of them all.
  Formula* f = new QuantifiedFormula(
      EXISTS, new VList(0), nullptr,
      new BinaryFormula(IMP, new NegatedFormula(atom(lit("p", true, {X(0)}))),
                        new JunctionFormula(AND, new FormulaList(atom(lit("q", false)),
                                                                 new FormulaList(Formula::trueFormula())))));
  EXPECT_EQ(f, id.transform(f));
  EXPECT_GT(id.postApplied, 0);

  // a boolean term is always rebuilt, and so is every node above it
  Formula* withBool = new NegatedFormula(new BoolTermFormula(X(3)));
  Formula* r = id.transform(withBool);
  EXPECT_NE(withBool, r);
  // Neither the boolean term node nor the negation above it is the old object, though the term
  // inside is the same X3. For formulas with boolean terms a new pointer is therefore no proof of
  // a change.
  EXPECT_NE(withBool->uarg(), r->uarg());
  EXPECT_EQ(BOOL_TERM, r->uarg()->connective());
  EXPECT_EQ(X(3), r->uarg()->getBooleanTerm());
}

TEST_F(FormulaTransformers, JunctionsFlattenOneLevelWhenChanged)
{
  Formula* a = atom(lit("a", true));
  Formula* b = atom(lit("b", true));
  Formula* c = atom(lit("c", true));
  Formula* b2 = atom(lit("d", true));
  // This is a & (b & c), nested on purpose: an unchanged formula keeps its nesting, because
  // members are merged only while a junction is being rebuilt.
  Formula* nested = new JunctionFormula(AND, new FormulaList(a, new FormulaList(new JunctionFormula(
                                                                   AND, new FormulaList(b, new FormulaList(c))))));
  Replacing same;
  EXPECT_EQ(nested, same.transform(nested));

  Replacing changeB;
  changeB.replacements[b->literal()] = b2;
  // Replacing b rebuilds the inner conjunction as b2 & c. The outer one then has to be rebuilt too
  // and takes over those two members directly, which gives a, b2, c.
  Formula* r = changeB.transform(nested);
  ASSERT_EQ(AND, r->connective());
  std::vector<Formula*> members;
  for (FormulaList* l = r->args(); l; l = l->tail()) {
    members.push_back(l->head());
  }
  EXPECT_EQ((std::vector<Formula*>{a, b2, c}), members);
}

TEST_F(FormulaTransformers, NegationsThatMeetCancel)
{
  Formula* q = atom(lit("q", true));
  Formula* r = atom(lit("r", true));
  Replacing qToNotR;
  qToNotR.replacements[q->literal()] = new NegatedFormula(r);
  // Replacing q by ~r under a negation would give ~~r; the pair cancels and r itself comes back,
  // not a copy.
  EXPECT_EQ(r, qToNotR.transform(new NegatedFormula(q)));

  // A double negation that was there from the start is kept, since cancelling happens only when a
  // negation is rebuilt over a changed argument.
  Formula* notNotR = new NegatedFormula(new NegatedFormula(r));
  Replacing id;
  EXPECT_EQ(notNotR, id.transform(notNotR));
}

TEST_F(FormulaTransformers, QuantifierKeepsItsVariablesAndDropsItsSorts)
{
  Formula* body = atom(lit("p", true, {X(0)}));
  VList* vars = new VList(0);
  Formula* q = new QuantifiedFormula(FORALL, vars, new SList(Sorts::SRT_INTEGER), body);
  Replacing change;
  change.replacements[body->literal()] = atom(lit("p", false, {X(0)}));
  Formula* r = change.transform(q);
  ASSERT_NE(q, r);
  // The new quantifier points to the same variable list as the old one, so that list must not be
  // freed while either of them is in use. The sort list is not carried over, so a caller that
  // needs the sorts has to read them from the old formula.
  EXPECT_EQ(vars, r->vars());
  EXPECT_EQ(nullptr, r->sorts());
}

TEST_F(FormulaTransformers, PreApplyCanEndTheStep)
{
  Formula* g = atom(lit("g", true));
  Replacing stop;
  stop.preReplacement = g;
  // The replacement given by preApply stands for the whole negation, and the p below it is not
  // looked at.
  EXPECT_EQ(g, stop.transform(new NegatedFormula(atom(lit("p", true)))));
  EXPECT_EQ(0, stop.postApplied);
}

TEST_F(FormulaTransformers, PolarityAndVariableSorts)
{
  sig()->getPredicate(pred("p", 1))->setType(OperatorType::getPredicateType({Sorts::SRT_INTEGER}));
  Formula* p = atom(lit("p", true, {X(0)}));
  Formula* q = atom(lit("q", true));
  Formula* r = atom(lit("r", true));
  Formula* s = atom(lit("s", true));
  // The formula is ~(p(X0) => q) | (r <=> ~s). From 1 the disjunction keeps the polarity and the
  // negation makes it -1; the left side of the implication flips it back to 1 for p, and q stays
  // at -1. The equivalence sets 0, which the negation over s leaves at 0.
  Formula* f = new JunctionFormula(
      OR, new FormulaList(new NegatedFormula(new BinaryFormula(IMP, p, q)),
                          new FormulaList(new BinaryFormula(IFF, r, new NegatedFormula(s)))));
  Formula* closed = new QuantifiedFormula(FORALL, new VList(0), new SList(Sorts::SRT_INTEGER), f);
  PolarityRecorder rec;
  EXPECT_EQ(closed, rec.transformWithPolarity(closed, 1));
  EXPECT_EQ("p(X0)@1 q@-1 r@0 s@0 ", rec.seen);
  EXPECT_EQ(Sorts::SRT_INTEGER, rec.getVarSort(0));
  // X7 does not occur in the formula, and an unknown variable is answered with the default sort.
  EXPECT_EQ(Sorts::SRT_DEFAULT, rec.getVarSort(7));

  rec.seen.clear();
  // Starting at -1 mirrors the signs, while the literals under the equivalence stay at 0.
  rec.transformWithPolarity(f, -1);
  EXPECT_EQ("p(X0)@-1 q@1 r@0 s@0 ", rec.seen);
  rec.transformWithPolarity(q, 1);
  EXPECT_EQ(Sorts::SRT_DEFAULT, rec.getVarSort(0)); // the map is made afresh
}

TEST_F(FormulaTransformers, LocalUnitTransformer)
{
  Formula* p = atom(lit("p", true));
  Formula* q = atom(lit("q", true));
  FormulaUnit* u = new FormulaUnit(new NegatedFormula(p), FromInput(UnitInputType::AXIOM));

  Replacing id;
  FTFormulaUnitTransformer<Replacing> same(InferenceRule::RECTIFY, id);
  unsigned last = Unit::getLastNumber();
  // The unit itself is returned when its formula comes back as the same pointer. The unit counter
  // is compared as well, because it would reveal a unit that was made and then thrown away.
  EXPECT_EQ(u, same.transform(u));
  EXPECT_EQ(last, Unit::getLastNumber()); // no unit, no record made

  Replacing pToQ;
  pToQ.replacements[p->literal()] = q;
  FTFormulaUnitTransformer<Replacing> change(InferenceRule::RECTIFY, pToQ);
  // A changed formula goes into a new unit whose record has the transformer's rule and the old
  // unit as its one premise.
  FormulaUnit* v = change.transform(u);
  ASSERT_NE(u, v);
  EXPECT_EQ(InferenceRule::RECTIFY, v->inference().rule());
  EXPECT_EQ((std::vector<Unit*>{u}), premises(v));
  EXPECT_EQ(q, v->formula()->uarg());
}

// Removes every formula unit over p; keeps the others.
class RemoveP : public FormulaUnitTransformer {
public:
  // A null result means that the unit is to be dropped. The connective is tested first because the
  // literal is read only from a literal node.
  FormulaUnit* transform(FormulaUnit* u) override
  {
    return u->formula()->connective() == LITERAL && u->formula()->literal()->predicateName() == "p" ? nullptr : u;
  }
  using FormulaUnitTransformer::transform;
};

TEST_F(FormulaTransformers, UnitListTransformerUnlinksRemovedUnits)
{
  FormulaUnit* p = new FormulaUnit(atom(lit("p", true)), FromInput(UnitInputType::AXIOM));
  FormulaUnit* q = new FormulaUnit(atom(lit("q", true)), FromInput(UnitInputType::AXIOM));
  Clause* cp = input({lit("p", true)});
  // The first unit is the one that goes, so the transformer has to change the caller's head
  // pointer and not just a link inside the list. The clause over p stays, since only formula units
  // are passed to the transformer.
  UnitList* units = new UnitList(p, new UnitList(cp, new UnitList(q)));
  RemoveP remove;
  remove.transform(units);
  EXPECT_EQ((std::vector<Unit*>{cp, q}), list(units));
}

TEST_F(FormulaTransformers, LiteralReplacementInClauses)
{
  Literal* l1 = lit("a", true);
  Literal* l2 = lit("b", true);
  Literal* l3 = lit("c", false);
  Literal* l2r = lit("d", true);
  Clause* cl = input({l1, l2, l3});
  Clause* dPrem = input({lit("e", true)});
  Clause* ePrem = input({lit("f", true)});

  LiteralSwap swap;
  // The pushes arrive as dPrem, ePrem, dPrem. Keeping the last push of each leaves ePrem, dPrem,
  // which follow the unit itself in the record.
  swap.replacements[l2] = {l2r, {dPrem, ePrem, dPrem}};
  Unit* res = nullptr;
  // The cast picks the overload for units, which serves clauses and formula units alike.
  ASSERT_TRUE(swap.apply(static_cast<Unit*>(cl), res));
  Clause* nc = res->asClause();
  ASSERT_EQ(3u, nc->length());
  // The rebuilt clause has its literals in reverse: a, b, c with b replaced by d comes out as c,
  // d, a. Nothing may rely on literal positions across this step.
  EXPECT_EQ(l3, (*nc)[0]);
  EXPECT_EQ(l2r, (*nc)[1]);
  EXPECT_EQ(l1, (*nc)[2]);
  // the unit itself first, then each premise once, at its last push
  EXPECT_EQ((std::vector<Unit*>{cl, ePrem, dPrem}), premises(nc));
  EXPECT_EQ(InferenceRule::DISTINCT_EQUALITY_REMOVAL, nc->inference().rule());

  Clause* untouched = input({l1, l3});
  // No literal of this clause has a replacement, so the return value alone says that the clause
  // stays.
  EXPECT_FALSE(swap.apply(static_cast<Unit*>(untouched), res));

  // formula units: the literal inside is replaced the same way
  FormulaUnit* fu = new FormulaUnit(new NegatedFormula(atom(l2)), FromInput(UnitInputType::AXIOM));
  ASSERT_TRUE(swap.apply(static_cast<Unit*>(fu), res));
  EXPECT_EQ(l2r, static_cast<FormulaUnit*>(res)->formula()->uarg()->literal());
  EXPECT_EQ((std::vector<Unit*>{fu, ePrem, dPrem}), premises(res));
}

TEST_F(FormulaTransformers, ScanAndApplyOverAProblem)
{
  Literal* b = lit("b", true);
  Clause* c1 = input({lit("a", true)});
  Clause* c2 = input({b});
  Clause* c3 = input({lit("c", true)});
  Clause* gone = input({lit("g", true)});
  Clause* added = input({lit("n", true)});
  Problem prb(new UnitList(c1, new UnitList(c2, new UnitList(gone, new UnitList(c3)))));
  // Asked before the change, so that the last two checks mean something: after the rewrite the
  // problem no longer counts its property as up to date and has to allow for equality again.
  EXPECT_FALSE(prb.hasEquality());

  LiteralSwap swap;
  swap.replacements[b] = {lit("d", true), {}};
  swap.removed.push_back(gone);
  swap.introduced = new UnitList(added);
  // Naming the base class selects its overload for a whole problem, which scans the unit list and
  // also takes in the introduced units.
  swap.ScanAndApplyFormulaUnitTransformer::apply(prb);

  std::vector<Unit*> got = list(prb.units());
  // Four units go in, one is removed and one introduced, so four remain. The replaced clause keeps
  // its place in the list.
  ASSERT_EQ(4u, got.size());
  EXPECT_EQ(c1, got[0]);
  EXPECT_NE(c2, got[1]);
  // introduced units go in front of the last remaining unit
  EXPECT_EQ(added, got[2]);
  EXPECT_EQ(c3, got[3]);
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_TRUE(prb.equalityPossible());

  LiteralSwap nothing;
  UnitList* empty = nullptr;
  // An empty list with nothing to introduce counts as unchanged. With something to introduce there
  // is no last unit to go in front of, so the introduced unit becomes the whole list and the
  // caller's null pointer is updated.
  EXPECT_FALSE(nothing.ScanAndApplyFormulaUnitTransformer::apply(empty));
  nothing.introduced = new UnitList(added);
  EXPECT_TRUE(nothing.ScanAndApplyFormulaUnitTransformer::apply(empty));
  EXPECT_EQ((std::vector<Unit*>{added}), list(empty));
}

// The base rules as a recursive walk, as the transformer was written before
// it kept its own stack: the reference for shapes shallow enough to recurse.
Formula* recursiveReplace(Formula* f, const std::map<Literal*, Formula*>& replacements)
{
  switch (f->connective()) {
  case LITERAL: {
    auto it = replacements.find(f->literal());
    // A replacement is not walked again. That is why the maps may send p to a formula over q and q
    // to one over p without looping.
    return it == replacements.end() ? f : it->second;
  }
  case AND:
  case OR: {
    std::vector<Formula*> members;
    bool changed = false;
    for (FormulaList* l = f->args(); l; l = l->tail()) {
      Formula* g = recursiveReplace(l->head(), replacements);
      changed |= g != l->head();
      // The test is on the transformed member, so a literal replaced by a conjunction inside a
      // conjunction is merged too. Its members are taken over as they are, hence one level.
      if (g->connective() == f->connective()) {
        for (FormulaList* sub = g->args(); sub; sub = sub->tail()) {
          members.push_back(sub->head());
        }
      } else {
        members.push_back(g);
      }
    }
    // Without a changed member the merged list is dropped and the original node returned, so
    // nesting that was already there survives.
    if (!changed) {
      return f;
    }
    FormulaList* list = nullptr;
    // New list nodes go in front, so building runs from the last member to keep the order. The
    // index counts one above the member because an unsigned value could not go below zero to end
    // the loop.
    for (size_t i = members.size(); i > 0; i--) {
      list = new FormulaList(members[i - 1], list);
    }
    return new JunctionFormula(f->connective(), list);
  }
  case NOT: {
    Formula* g = recursiveReplace(f->uarg(), replacements);
    if (g == f->uarg()) {
      return f;
    }
    // The argument has changed at this point; if it is now a negation, the two cancel and its
    // argument is the result.
    return g->connective() == NOT ? g->uarg() : new NegatedFormula(g);
  }
  case IMP:
  case IFF:
  case XOR: {
    Formula* l = recursiveReplace(f->left(), replacements);
    Formula* r = recursiveReplace(f->right(), replacements);
    return l == f->left() && r == f->right() ? f : new BinaryFormula(f->connective(), l, r);
  }
  case FORALL:
  case EXISTS: {
    Formula* g = recursiveReplace(f->qarg(), replacements);
    return g == f->qarg() ? f : new QuantifiedFormula(f->connective(), f->vars(), nullptr, g);
  }
  // The constants have no parts to walk. A boolean term would also come back as it is, whereas the
  // transformer rebuilds it, so the table in the test below contains none.
  default:
    return f;
  }
}

TEST_F(FormulaTransformers, WalkGivesWhatTheRecursiveRulesGive)
{
  Formula* p = atom(lit("p", true));
  Formula* q = atom(lit("q", true));
  Formula* r = atom(lit("r", true));
  auto J = [](Connective c, Formula* a, Formula* b) { return new JunctionFormula(c, new FormulaList(a, new FormulaList(b))); };
  auto B = [](Connective c, Formula* a, Formula* b) { return new BinaryFormula(c, a, b); };
  auto N = [](Formula* a) { return new NegatedFormula(a); };
  auto Q = [](Connective c, Formula* a) { return new QuantifiedFormula(c, new VList(0), new SList(Sorts::SRT_DEFAULT), a); };

  struct Case {
    const char* shape;
    Formula* formula;
  };
  Case cases[] = {
      {"negated replaced literal", N(p)},
      {"double negation", N(N(p))},
      {"junction meets a junction result", J(AND, r, J(AND, q, p))},
      {"disjunction of conjunction results", J(OR, q, J(OR, q, r))},
      {"binaries", B(IFF, B(IMP, p, q), N(r))},
      {"quantifiers", Q(FORALL, J(OR, p, Q(EXISTS, N(J(AND, r, q)))))},
      {"exclusive or", B(XOR, Formula::trueFormula(), Q(EXISTS, q))},
      {"nothing to replace", J(AND, r, J(OR, N(r), Formula::falseFormula()))},
  };
  Replacing walk;
  // Both replacements change the shape around them. ~p becomes ~~q and cancels to q. In r & (q &
  // p) the inner conjunction becomes p & r & ~q, and the outer one merges it into r & p & r & ~q.
  walk.replacements[p->literal()] = N(q);
  walk.replacements[q->literal()] = J(AND, p, r);
  for (const Case& c : cases) {
    Formula* expected = recursiveReplace(c.formula, walk.replacements);
    Formula* got = walk.transform(c.formula);
    // The two walks build separate nodes, so changed results are compared as text. The next check
    // compares identity with the input, so the walk has to report "unchanged" in the same cases as
    // the recursion.
    EXPECT_EQ(expected->toString(), got->toString()) << c.shape;
    EXPECT_EQ(expected == c.formula, got == c.formula) << c.shape;
  }
}

// Records the polarity of the one literal it meets.
class DeepestPolarity : public FormulaTransformer {
public:
  // Starts at a value that is no polarity, so a run that met no literal would show.
  int seen = 2;

protected:
  Formula* applyLiteral(Formula* f) override
  {
    // A later literal overwrites the value, so the one met last decides what remains.
    seen = polarity();
    return f;
  }
};

TEST_F(FormulaTransformers, DeeplyNestedFormulaNeedsNoDeepNativeStack)
{
  // every level a different connective above the one below; three of every
  // six flip the polarity
  const unsigned depth = 6 * 33335;
  Formula* p = atom(lit("p", true));
  Formula* r = atom(lit("r", true));
  Formula* f = p;
  for (unsigned i = 0; i < depth; i++) {
    switch (i % 6) {
    case 0:
    case 3: f = new NegatedFormula(f); break;
    // Other connectives lie between one junction and the next, so no junction is a direct member
    // of another and merging cannot change the number of levels. The deeper formula is the second
    // member, which the descent below relies on.
    case 1: f = new JunctionFormula(i % 12 == 1 ? AND : OR, new FormulaList(r, new FormulaList(f))); break;
    case 2: f = new BinaryFormula(IMP, f, r); break;
    case 4: f = new QuantifiedFormula(FORALL, new VList(0), nullptr, f); break;
    default: f = new BinaryFormula(IMP, r, f); break;
    }
  }

  Replacing same;
  EXPECT_EQ(f, same.transform(f));

  // the changed innermost literal rebuilds every level, connective for connective
  Formula* q = atom(lit("q", true));
  Replacing change;
  change.replacements[p->literal()] = q;
  Formula* g = change.transform(f);
  Formula* a = f;
  unsigned levels = 0;
  while (a->connective() != LITERAL) {
    // A changed leaf must give a new node at each level above it. An ASSERT is used because
    // descending further would make no sense once the two formulas differ in shape.
    ASSERT_NE(a, g);
    ASSERT_EQ(a->connective(), g->connective());
    switch (a->connective()) {
    case NOT: a = a->uarg(); g = g->uarg(); break;
    case AND:
    case OR: a = a->args()->tail()->head(); g = g->args()->tail()->head(); break;
    case IMP:
      // The implications carry the deeper formula on the left in one case and on the right in the
      // other. The side that is not the shared atom r is the way down, and r keeps its address in
      // the rewritten formula because it has no replacement.
      a = a->left() == r ? a->right() : a->left();
      g = g->left() == r ? g->right() : g->left();
      break;
    default: a = a->qarg(); g = g->qarg(); break;
    }
    levels++;
  }
  EXPECT_EQ(depth, levels);
  // Both descents end together, with g at the replacement object itself.
  EXPECT_EQ(q, g);

  DeepestPolarity polarity;
  polarity.transform(f);
  EXPECT_EQ(-1, polarity.seen);
}

} // namespace
