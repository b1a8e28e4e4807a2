/*
 * Checks which selector class a number builds, which literals a selection puts at the front of a
 * clause, and that none is lost or doubled on the way. A case builds a clause, lets a selector
 * reorder it in place, and reads the first numSelected() literals as the selection. In the
 * hand-made cases a TableOrdering states which literals lie below others, so maximality is an
 * input of the test. The random test uses KBO instead and works out the maximal literals again
 * from the ordering to compare with the selection.
 */
#include "Kernel/LiteralSelector.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Kernel/BestLiteralSelector.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/ELiteralSelector.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/LiteralComparators.hpp"
#include "Kernel/MaximalLiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SpassLiteralSelector.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/OptionValues.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using namespace Kernel::LiteralComparators;
using TestSupport::L;

namespace {

// Literals ordered by a table of facts "a below b"; every other pair of
// distinct literals is incomparable, so a case says exactly which literals
// are maximal.
class TableOrdering : public Ordering {
public:
  // Literals are looked up by address, so two mentions of the same literal count as equal only
  // when they are one shared object. The table is not closed under transitivity: with a below b
  // and b below c, a and c stay incomparable unless that pair is entered too.
  Result compare(Literal* l1, Literal* l2) const override
  {
    if (l1 == l2) {
      return EQUAL;
    }
    if (below.count({l1, l2})) {
      return LESS;
    }
    if (below.count({l2, l1})) {
      return GREATER;
    }
    return INCOMPARABLE;
  }
  // The tables only speak about literals, so every pair of terms is incomparable, even a term with
  // itself.
  Result compare(TermList, TermList) const override { return INCOMPARABLE; }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned, unsigned) const override { return Lib::EQUAL; }

  // Each pair is (lower, higher). Tests fill it after the literals exist and before the selector
  // runs.
  std::set<std::pair<Literal*, Literal*>> below;
};

using Selector = std::unique_ptr<LiteralSelector>;

// getSelector hands back a raw pointer; the unique_ptr takes ownership, so a selector made as a
// temporary is freed at the end of its statement. A number without a selector shows up as an
// exception from here.
Selector selector(const Ordering& ord, int number)
{
  return Selector(LiteralSelector::getSelector(ord, *Lib::env.options, number));
}

// Literals are pushed front to back, and the cases count on literal i of the clause being lits[i]
// before a selection reorders it.
Clause* clause(const std::vector<Literal*>& lits)
{
  Lib::Stack<Literal*> st;
  for (Literal* l : lits) {
    st.push(l);
  }
  return Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
}

// The range is half open: from 0 to numSelected() gives the selected literals, and equal bounds
// give an empty vector.
std::vector<Literal*> literalsOf(const Clause* c, unsigned from, unsigned to)
{
  std::vector<Literal*> out;
  for (unsigned i = from; i < to; i++) {
    out.push_back((*c)[i]);
  }
  return out;
}

// Sorts by address. The order itself means nothing, but two vectors sorted this way are equal
// exactly when they hold the same literals the same number of times, which is how the tests
// compare contents without regard to position.
std::vector<Literal*> sorted(std::vector<Literal*> v)
{
  std::sort(v.begin(), v.end());
  return v;
}

std::string text(const std::vector<Literal*>& lits)
{
  std::string s = "[";
  for (Literal* l : lits) {
    // The string holds just "[" before the first literal, so a size above 1 means a separator is
    // due. Two literals give "[p(a), q(b)]" and none gives "[]".
    s += (s.size() > 1 ? ", " : "") + std::string(l->toString().c_str());
  }
  return s + "]";
}

class LiteralSelectorTest : public TestSupport::FreshSignature {};

// ---- the table of selection numbers

TEST_F(LiteralSelectorTest, SelectorsByNumber)
{
  // The table stays empty, since only the kind of selector is looked at and no clause is selected
  // from.
  TableOrdering ord;
  struct Case {
    int number;
    // type_info objects cannot be copied but live until the program ends, so a reference from
    // typeid can be kept in the table.
    const std::type_info& type;
    bool bgComplete;
  } cases[] = {
      {0, typeid(TotalLiteralSelector), false},
      {1, typeid(MaximalLiteralSelector), true},
      {2, typeid(CompleteBestLiteralSelector<Chain2>), true},
      {3, typeid(CompleteBestLiteralSelector<Chain3>), true},
      {4, typeid(CompleteBestLiteralSelector<Chain4>), true},
      {10, typeid(CompleteBestLiteralSelector<Chain10>), true},
      {20, typeid(SpassLiteralSelector), true},
      {21, typeid(SpassLiteralSelector), true},
      {22, typeid(SpassLiteralSelector), true},
      {30, typeid(ELiteralSelector), true},
      {33, typeid(ELiteralSelector), true},
      {35, typeid(ELiteralSelector), true},
      {1002, typeid(BestLiteralSelector<Chain2>), false},
      {1003, typeid(BestLiteralSelector<Chain3>), false},
      {1004, typeid(BestLiteralSelector<Chain4>), false},
      {1010, typeid(BestLiteralSelector<Chain10>), false},
  };
  for (const Case& k : cases) {
    for (int sign : {1, -1}) {
      // For number 0 both signs ask for the same selector, and the polarity check below then
      // expects false twice because 0 < 0 is false.
      Selector s = selector(ord, sign * k.number);
      const auto& made = *s;
      // typeid on a reference to a polymorphic object gives its dynamic class, so this demands the
      // exact class: a class derived from the expected one would fail.
      EXPECT_TRUE(typeid(made) == k.type) << k.number * sign;
      EXPECT_EQ(k.bgComplete, s->isBGComplete()) << k.number * sign;
      EXPECT_EQ(sign * k.number < 0, s->reversePolarity()) << k.number * sign;
    }
  }
}

TEST_F(LiteralSelectorTest, NumbersOutsideTheTable)
{
  TableOrdering ord;
  // The list holds numbers next to accepted ones, such as 9 beside 10 and 1001 beside 1002, in
  // both signs for some. INT_MIN is there because its negation does not fit in an int, so the sign
  // cannot simply be stripped before the lookup.
  for (int n : {5, 12, 1005, -5, -12, -1005, 9, 23, 36, 1001, 1011 + 1, INT_MIN}) {
    try {
      selector(ord, n);
      // Reached only when no exception was thrown; the loop then goes on to the remaining numbers.
      ADD_FAILURE() << n;
    } catch (const Lib::InvalidOperationException& e) {
      EXPECT_EQ("Undefined selection function", e.msg()) << n;
    }
  }
}

// getSelector builds a selector for exactly the numbers the option accepts.
TEST_F(LiteralSelectorTest, TheOptionsNumbersAreTheTablesNumbers)
{
  TableOrdering ord;
  // The range goes past 1010, the largest number in the table above, on both sides, so acceptance
  // by the option and construction are compared over every gap between the groups.
  for (int n = -1100; n <= 1100; n++) {
    // Needs no initial value: both paths that reach the comparison assign it, and an exception of
    // another type leaves the loop before it is read.
    bool built;
    try {
      selector(ord, n);
      built = true;
    } catch (const Lib::InvalidOperationException&) {
      built = false;
    }
    EXPECT_EQ(Shell::SelectionOptionValue::isSelectionNumber(n), built) << n;
  }
}

// ---- selections, by number, on small clauses with a table ordering

struct Row {
  int number;
  // Literals as text, in clause order. The indices in the other fields refer to this list, not to
  // positions after the selection.
  std::vector<const char*> lits;
  std::vector<std::pair<unsigned, unsigned>> below; // lits[first] below lits[second]
  // Passed on to select: 0 stands for the whole clause, any other value for a prefix of that
  // length.
  unsigned eligible;
  std::vector<unsigned> selected; // the front of the clause afterwards, in order
  const char* why;
};

// Runs each row on its own clause and ordering. A failing row is reported with its number and
// reason, and the rows after it still run.
void runRows(const std::vector<Row>& rows)
{
  for (const Row& r : rows) {
    std::vector<Literal*> lits;
    for (const char* t : r.lits) {
      lits.push_back(L(t));
    }
    TableOrdering ord;
    for (auto [lo, hi] : r.below) {
      // The facts are stored by address, so one entry covers every copy of a literal that a row
      // repeats.
      ord.below.insert({lits[lo], lits[hi]});
    }
    Clause* c = clause(lits);
    // The selector lives only for this statement; its result stays behind in the clause, as the
    // new literal order and the selected count.
    selector(ord, r.number)->select(c, r.eligible);
    std::vector<Literal*> expected;
    for (unsigned i : r.selected) {
      expected.push_back(lits[i]);
    }
    std::vector<Literal*> front = literalsOf(c, 0, c->numSelected());
    // Compared as text and in order, so a row also fixes the sequence of the selected literals,
    // and a failure prints readable clauses.
    EXPECT_EQ(text(expected), text(front)) << r.number << ": " << r.why;
    // The whole clause must still hold the same literals with the same multiplicities, whichever
    // of them were selected.
    EXPECT_EQ(sorted(lits), sorted(literalsOf(c, 0, c->length()))) << r.number << ": " << r.why;
    c->destroy();
  }
}

TEST_F(LiteralSelectorTest, Framework)
{
  // These rows hold what happens around the selectors themselves. With eligible 1 the literal at
  // index 0 is taken without ranking; with eligible 2 of three literals, number 0 selects two and
  // leaves r(c) alone. The last two rows run one clause under -10 and 10: ~p(a) and q(b) are
  // equally heavy, so polarity decides, and the sign of the number flips the winner.
  runRows({
      {10, {"p(a)"}, {}, 0, {0}, "a unit clause"},
      {10, {"~p(a)", "q(f(a))"}, {}, 1, {0}, "eligible 1: that literal, the selector not asked"},
      {0, {"p(a)", "~q(b)", "r(c)"}, {}, 2, {0, 1}, "only the eligible prefix"},
      {0, {"p(a)", "~q(b)", "r(c)"}, {}, 0, {0, 1, 2}, "eligible 0: the whole clause"},
      {-10, {"~p(a)", "q(b)"}, {}, 0, {1}, "q(b) is negative for selection"},
      {10, {"~p(a)", "q(b)"}, {}, 0, {0}, "the same clause, polarity as written"},
  });
  TableOrdering ord;
  // The one clause for which selecting nothing is right; the random test below demands at least
  // one selected literal.
  Clause* empty = clause({});
  selector(ord, 10)->select(empty, 0);
  EXPECT_EQ(0u, empty->numSelected());
  empty->destroy();
}

TEST_F(LiteralSelectorTest, ReversedPolarityLeavesEqualitiesAlone)
{
  TableOrdering ord;
  Selector rev = selector(ord, -10);
  Selector plain = selector(ord, 10);
  struct Case {
    const char* lit;
    bool reversed;
  } cases[] = {{"~p(a)", true}, {"q(b)", false}, {"a = b", true}, {"a != b", false}};
  for (const Case& k : cases) {
    Literal* l = L(k.lit);
    // Under -10 the atom ~p(a) counts as positive and q(b) as negative, while a = b and a != b
    // keep the sign they are written with.
    EXPECT_EQ(k.reversed, rev->isPositiveForSelection(l)) << k.lit;
    // Under the plain number the answer is the literal's own sign, for equalities as well.
    EXPECT_EQ(l->isPositive(), plain->isPositiveForSelection(l)) << k.lit;
  }
}

TEST_F(LiteralSelectorTest, LabelAndAnswerLiteralsComeLast)
{
  Literal* lab1 = L("lab1(a)");
  Literal* ans = L("ans(a)");
  Literal* p = L("p(f(a))");
  Literal* q = L("~q(b)");
  // The marks sit on the predicate symbols, so they hold for every literal with that predicate,
  // and they are set before any clause is selected from.
  sig()->getPredicate(lab1->functor())->markLabel();
  sig()->getPredicate(ans->functor())->markAnswerPredicate();
  TableOrdering ord;
  for (int number : {0, 1, 10, 1010, 22, 30}) {
    // one ordinary literal: selected whatever the selector
    Clause* one = clause({lab1, p, ans});
    // Called without an eligible count. Although lab1 stands first in the clause, p has to move in
    // front of it.
    selector(ord, number)->select(one);
    EXPECT_EQ(text({p}), text(literalsOf(one, 0, one->numSelected()))) << number;
    one->destroy();
  }
  // two ordinary literals: Total takes both and only them
  Clause* two = clause({ans, p, lab1, q});
  selector(ord, 0)->select(two);
  EXPECT_EQ(text({p, q}), text(literalsOf(two, 0, two->numSelected())));
  // The clause started as ans, p, lab1, q. The ordinary literals keep their relative order, and
  // the label ends up before the answer literal although the answer literal came first.
  EXPECT_EQ(text({p, q, lab1, ans}), text(literalsOf(two, 0, 4)));
  two->destroy();
}

TEST_F(LiteralSelectorTest, ComparatorChainSelectors)
{
  // Numbers from 1002 on take the best ranked literal alone. The complete ones take a negative
  // literal only if it ranks before the last maximal one, otherwise all maximal literals. For
  // number 2 with ~q below p: p(f(f(a))), ~q(f(a)), r(a) weigh 4, 3, 2, so ~q comes before the
  // maximal r and is selected alone. With r(f(a)) and ~q(a) the weights are 4, 3, 2 for p, r, ~q,
  // so ~q comes too late and p and r are selected.
  runRows({
      {1002, {"p(X0)", "q(f(a))"}, {}, 0, {1}, "the heavier literal, positive or not"},
      {-1002, {"p(X0)", "~q(f(a))"}, {}, 0, {1}, "size before polarity"},
      {1010, {"~p(a)", "q(f(a))"}, {}, 0, {1}, "best: the heavier one though positive"},
      {10, {"~p(a)", "q(f(a))"}, {}, 0, {0}, "complete: the negative one before the last maximal"},
      {1010, {"~p(a)", "q(a)"}, {}, 0, {0}, "equal size: the negative one"},
      {-1010, {"~p(a)", "q(a)"}, {}, 0, {1}, "equal size: negative for selection"},
      {10, {"p(f(a))", "~q(f(f(a)))"}, {{1, 0}}, 0, {1}, "the first ranked is negative: alone, though not maximal"},
      {10, {"p(a)", "q(f(a))", "r(b)"}, {}, 0, {0, 1, 2}, "all positive and maximal: all, order kept"},
      {2, {"p(f(f(a)))", "~q(f(a))", "r(a)"}, {{1, 0}}, 0, {1}, "sorted p, ~q, r: ~q before the last maximal"},
      {2, {"p(f(f(a)))", "r(f(a))", "~q(a)"}, {{2, 0}}, 0, {0, 1}, "sorted p, r, ~q: the maximal p and r"},
      {2, {"r(a)", "p(f(f(a)))", "q(f(a))"}, {{0, 1}, {2, 1}}, 0, {1}, "one maximal literal: alone"},
      {-2, {"~p(f(a))", "q(a)"}, {}, 0, {1}, "q(a) negative for selection before the last maximal"},
      {2, {"~p(f(a))", "q(a)"}, {}, 0, {0}, "~p(f(a)) ranked first and negative"},
      // chain 3 ranks by top-level variables; chain 10 by size and polarity
      {3, {"p(X0)", "q(f(a))", "~r(X0,X1)"}, {{2, 1}}, 0, {1, 0}, "the maximal q and p, sorted"},
      {10, {"p(X0)", "q(f(a))", "~r(X0,X1)"}, {{2, 1}}, 0, {2}, "the heaviest literal is negative"},
      {1003, {"p(X0)", "q(f(X0))"}, {}, 0, {1}, "fewer top-level variables"},
      {1003, {"p(f(X0,X0))", "q(f(X0,X1))"}, {}, 0, {0}, "fewer distinct variables"},
      {1004, {"p(f(X0,X0))", "q(f(X0,X1))"}, {}, 0, {1}, "as many occurrences, as heavy: the greater predicate"},
      {1004, {"p(f(X0,X0))", "q(f(f(a),a))"}, {}, 0, {1}, "fewer variable occurrences"},
      {4, {"X0 = f(a)", "~p(X0)"}, {}, 0, {1}, "no positive equality first"},
      {-4, {"a != f(a)", "q(X0)"}, {}, 0, {0}, "an equality keeps its polarity"},
      {-1003, {"~p(X0)", "q(f(X0))"}, {}, 0, {1}, "no polarity in the chain"},
      {-1004, {"p(f(X0,X0))", "~q(f(f(a),a))"}, {}, 0, {1}, "no polarity in the chain"},
      {-3, {"X0 = f(a)", "~p(f(X0))"}, {}, 0, {0, 1}, "~p(f(X0)) positive for selection: all maximal, order kept"},
  });
}

// The fault of placing maximal literals by set membership: [A, c, A, B]
// with A and B maximal, sorted B, A, A, c, lost a copy of A and doubled B.
TEST_F(LiteralSelectorTest, RepeatedLiteralsInCompleteBestSelection)
{
  Literal* a = L("p(f(a))");
  Literal* cc = L("r(a)");
  Literal* b = L("q(f(f(a)))");
  TableOrdering ord;
  // Makes r(a) the only non-maximal literal: p(f(a)) and q(f(f(a))) are incomparable, so both are
  // maximal.
  ord.below.insert({cc, a});
  for (int number : {2, 10, 1}) {
    Clause* c = clause({a, cc, a, b});
    // Without this call before the selection, the position check below could not notice positions
    // that were remembered from the old order.
    c->getLiteralPosition(b); // positions are cached before the selection
    Selector s = selector(ord, number);
    s->select(c);
    EXPECT_EQ(sorted({a, cc, a, b}), sorted(literalsOf(c, 0, 4))) << number;
    // p(f(a)) occurs twice in the clause but is selected once, so the selection has two literals
    // and not three.
    EXPECT_EQ(2u, c->numSelected()) << number;
    EXPECT_EQ(sorted({a, b}), sorted(literalsOf(c, 0, 2))) << number;
    for (unsigned i = 0; i < 4; i++) {
      Literal* l = (*c)[i];
      unsigned first = static_cast<unsigned>(std::find(c->literals(), c->literals() + 4, l) - c->literals());
      // After the reordering a literal's position must be the index of its first copy, so the
      // second p(f(a)) also reports the place of the first.
      EXPECT_EQ(first, c->getLiteralPosition(l)) << number;
    }
    // The summands are the symbol counts of the literals: p(f(a)) has 3, r(a) has 2, the second
    // p(f(a)) has 3 and q(f(f(a))) has 4, so 12 in all.
    EXPECT_EQ(c->computeWeight(), 3u + 2u + 3u + 4u);
    c->destroy();
  }
  Clause* c = clause({a, cc, a, b});
  selector(ord, 10)->select(c);
  // Number 10 ranks by size here, as all literals are positive: weight 4, then the two of weight
  // 3, then 2. The first two are the selection, and the second copy of p(f(a)) follows directly
  // behind it.
  EXPECT_EQ(text({b, a, a, cc}), text(literalsOf(c, 0, 4)));
  c->destroy();
}

TEST_F(LiteralSelectorTest, Comparators)
{
  Literal* px = L("p(X0)");
  Literal* py = L("p(X1)");
  Literal* pa = L("p(a)");
  Literal* npa = L("~p(a)");
  Literal* xy = L("X0 = X1");
  Literal* pxyz = L("p3(X0,X1,X2)");
  Literal* pfx = L("p(f(X0))");
  LexComparator lex;
  // GREATER means ranked earlier by a selector. Among variables the lower number is the smaller
  // one, and on the same atom the negative literal is below the positive one.
  EXPECT_EQ(Lib::LESS, lex.compare(px, py));
  EXPECT_EQ(Lib::LESS, lex.compare(npa, pa));
  EXPECT_EQ(Lib::GREATER, lex.compare(pa, npa));
  EXPECT_EQ(Lib::LESS, lex.compare(px, pa)); // a variable below a term
  EXPECT_EQ(Lib::GREATER, lex.compare(pfx, pa));
  EXPECT_EQ(Lib::EQUAL, lex.compare(pfx, pfx));
  LeastVariables lv;
  // Fewer variables rank higher, so the result looks reversed: two variables against three gives
  // GREATER.
  EXPECT_EQ(Lib::GREATER, lv.compare(xy, pxyz));
  EXPECT_EQ(Lib::EQUAL, lv.compare(xy, L("X2 = X3")));
  LeastTopLevelVariables ltv;
  // p(f(X0)) has its variable inside f and so none at top level, against one in p(X0).
  EXPECT_EQ(Lib::GREATER, ltv.compare(pfx, px));
  MaximalSize ms;
  // Sizes 3 and 2: p, f and X0 against p and a.
  EXPECT_EQ(Lib::GREATER, ms.compare(pfx, pa));
}

// Symbols get colours only while colours are in use.
class ColouredSelectionTest : public LiteralSelectorTest {
protected:
  // The flag is global, so its old value is saved before it is switched on.
  void SetUp() override
  {
    LiteralSelectorTest::SetUp();
    _colorUsed = Lib::env.colorUsed;
    Lib::env.colorUsed = true;
  }
  void TearDown() override
  {
    // Put back before the base fixture is torn down, so later tests do not run with colours in
    // use.
    Lib::env.colorUsed = _colorUsed;
    LiteralSelectorTest::TearDown();
  }

private:
  bool _colorUsed = false;
};

TEST_F(ColouredSelectionTest, ColourStep)
{
  // The colour goes on the predicate symbol before the first literal with it is built.
  sig()->getPredicate(pred("r", 1))->addColor(COLOR_LEFT);
  Literal* r = L("r(a)");
  Literal* p = L("p(f(a))");
  Literal* q = L("q(b)");
  // Stops the test if r did not take its colour from the symbol, since the cases below depend on
  // it.
  ASSERT_NE(COLOR_TRANSPARENT, r->color());
  TableOrdering ord;
  // With both r and q below p, p is the only maximal literal, so any further selected literal was
  // added because of its colour.
  ord.below.insert({r, p});
  ord.below.insert({q, p});
  // the coloured r ranks first, p alone is maximal, r is added behind it
  Clause* c = clause({r, p});
  selector(ord, 2)->select(c);
  EXPECT_EQ(text({p, r}), text(literalsOf(c, 0, c->numSelected())));
  c->destroy();
  for (int number : {1, 20, 30}) {
    Clause* d = clause({q, p, r});
    selector(ord, number)->select(d);
    // q is as non-maximal as r but has no colour, so r alone moves up behind p, past q.
    EXPECT_EQ(text({p, r}), text(literalsOf(d, 0, d->numSelected()))) << number;
    d->destroy();
  }
  // beyond the eligible prefix nothing is added
  Clause* e = clause({p, q, r});
  // The coloured r has index 2 and the prefix ends before it, so the selection stays at p.
  selector(ord, 1)->select(e, 2);
  EXPECT_EQ(text({p}), text(literalsOf(e, 0, e->numSelected())));
  e->destroy();
  // a clause without colour is left as its selector chose
  Clause* plain = clause({q, p});
  selector(ord, 1)->select(plain);
  EXPECT_EQ(COLOR_TRANSPARENT, plain->color());
  EXPECT_EQ(text({p}), text(literalsOf(plain, 0, plain->numSelected())));
  plain->destroy();
}

TEST_F(LiteralSelectorTest, MaximalSpassAndESelectors)
{
  // The rows for 20, 21 and 22 differ in when a negative literal wins: with 20 it does not matter,
  // with 21 only when there are at least two maximal literals, with 22 whenever there is one. For
  // 21 with ~q(f(a)) and ~s(b) both below p(a), p(a) and r(c) are maximal, so a negative is taken,
  // and ~q of weight 3 beats ~s of weight 2. Ties among equally heavy negatives go to the later
  // literal, for 22 and 32 alike.
  runRows({
      {1, {"~p(a)", "~q(f(a))", "r(b)"}, {{0, 1}}, 0, {1}, "the undominated negative literal"},
      {1, {"~p(a)", "~q(a)", "r(f(a))"}, {}, 0, {0}, "the first undominated negative literal"},
      {1, {"p(a)", "q(b)", "r(c)"}, {}, 0, {0, 1, 2}, "positive and incomparable: all, in clause order"},
      {1, {"p(a)", "q(b)", "r(c)"}, {{0, 2}}, 0, {1, 2}, "positive: the maximal ones"},
      {-1, {"~p(a)", "q(b)"}, {}, 0, {1}, "q(b) negative for selection"},
      {20, {"p(a)", "~q(b)", "r(c)"}, {{1, 0}}, 0, {0, 2}, "all maximal literals"},
      {-20, {"p(a)", "~q(b)", "r(c)"}, {{1, 0}}, 0, {0, 2}, "polarity does not matter"},
      {21, {"~p(a)", "q(f(a))", "~r(b)"}, {{0, 1}, {2, 1}}, 0, {1}, "one maximal literal, positive"},
      {21, {"p(a)", "~q(f(a))", "r(c)", "~s(b)"}, {{1, 0}, {3, 0}}, 0, {1}, "two maximal: the heaviest negative"},
      {-21, {"~p(a)", "q(f(a))", "~r(c)"}, {{1, 0}}, 0, {1}, "two maximal: the heaviest negative for selection"},
      {21, {"p(a)", "r(c)"}, {}, 0, {0, 1}, "no negative: all maximal"},
      {22, {"~p(a)", "~q(b)"}, {}, 0, {1}, "as heavy: the later one"},
      {22, {"~p(f(a))", "~q(b)", "r(f(f(a)))"}, {}, 0, {0}, "the heaviest negative"},
      {-22, {"p(f(a))", "~q(a)"}, {}, 0, {0}, "p(f(a)) negative for selection"},
      {30, {"~p(a)", "r(b)", "~q(c)"}, {}, 0, {0, 2}, "all negative literals, in clause order"},
      {30, {"~p(a)", "r(b)", "~p(a)", "s(c)"}, {}, 0, {0, 2}, "a repeated negative literal twice"},
      {-30, {"~p(a)", "q(b)", "a != b", "c = d"}, {}, 0, {1, 2}, "positive atoms and negative equalities"},
      {31, {"~p(a)", "q(b)"}, {{0, 1}}, 0, {1}, "no negative two-variable equality: the maximal"},
      {31, {"X0 != X1", "~p(a)", "X2 != X3", "q(b)"}, {}, 0, {2}, "the last negative two-variable equality"},
      {-31, {"X0 = X1", "p(a)"}, {{1, 0}}, 0, {0}, "the equality is positive: the maximal"},
      {32, {"~p(f(a))", "~q(b)", "r(a)"}, {}, 0, {1}, "the lightest negative"},
      {32, {"~p(a)", "~q(b)"}, {}, 0, {1}, "as light: the later one"},
      {-32, {"p(a)", "q(f(a))", "~r(a)"}, {}, 0, {0}, "the lightest negative for selection"},
      {33, {"f(X0) != a", "~p(X0)"}, {}, 0, {0}, "104 against 102"},
      {33, {"~p(f(X0))", "a != b"}, {}, 0, {0}, "203 against 3"},
      {34, {"~p(X0)", "~q(f(a))", "~r(a)"}, {}, 0, {1}, "the best ground negative"},
      {34, {"~p(X0)", "q(a)"}, {{0, 1}}, 0, {1}, "no ground negative: the maximal"},
      {-34, {"p(X0)", "q(f(a))", "~r(a)"}, {}, 0, {1}, "the ground one negative for selection"},
      {-35, {"p(f(f(X0)))", "q(a)"}, {}, 0, {1}, "a ground one negative for selection"},
      {35, {"~p(f(f(X0)))", "~q(a)"}, {}, 0, {1}, "a ground negative before a better non-ground one"},
      {35, {"~p(X0)", "~q(f(X0))", "r(a)"}, {}, 0, {1}, "no ground negative: the best negative"},
      {-33, {"~p(a)", "q(f(a))", "r(a)"}, {}, 0, {1}, "the best negative for selection"},
  });
}

// ---- properties on random clauses under KBO

TEST_F(LiteralSelectorTest, RandomClauses)
{
  // The fixed seed gives the same clauses on each run, so a reported failure can be repeated.
  TestSupport::RandomTerms gen(7);
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  std::vector<int> numbers;
  for (int n = 0; n <= 1010; n++) {
    // The option accepts 11 as well, but it is left out of these runs.
    if (Shell::SelectionOptionValue::isSelectionNumber(n) && n != 11) {
      numbers.push_back(n);
      // Zero has no negative counterpart and would otherwise be listed twice.
      if (n != 0) {
        numbers.push_back(-n);
      }
    }
  }
  for (int number : numbers) {
    // One selector serves all 300 clauses of its number, so anything it kept from one clause would
    // show in a later one.
    Selector sel = selector(kbo, number);
    for (unsigned round = 0; round < 300; round++) {
      unsigned length = 1 + gen.pick(7);
      std::vector<Literal*> lits = gen.literals(length, 2);
      if (length > 2 && gen.chance(40)) {
        // Writes one literal over another to get repeated literals; if both picks are the same
        // index, the clause stays as it was.
        lits[gen.pick(length)] = lits[gen.pick(length)];
      }
      unsigned eligible = gen.pick(length + 1);
      // The length of the prefix the selector may touch. For a clause of five literals, eligible 3
      // gives n = 3 and eligible 0 gives n = 5.
      unsigned n = eligible ? eligible : length;
      Clause* c = clause(lits);
      if (length >= 4) {
        // Asks for a position before the selection, so that the check after it sees whether
        // positions follow the new order.
        c->getLiteralPosition(lits[0]);
      }
      sel->select(c, eligible);
      std::string where = std::to_string(number) + " on " + text(lits) + ", eligible " + std::to_string(eligible);

      // Within the prefix the literals may change places, but the same ones must be there in the
      // same numbers.
      EXPECT_EQ(sorted(std::vector<Literal*>(lits.begin(), lits.begin() + n)), sorted(literalsOf(c, 0, n))) << where;
      // Behind the prefix nothing may move, so here the order counts too.
      EXPECT_EQ(text(std::vector<Literal*>(lits.begin() + n, lits.end())), text(literalsOf(c, n, length))) << where;
      unsigned k = c->numSelected();
      EXPECT_GE(k, 1u) << where;
      EXPECT_LE(k, n) << where;
      if (length >= 4) {
        for (unsigned i = 0; i < length; i++) {
          Literal* l = (*c)[i];
          unsigned first = static_cast<unsigned>(std::find(c->literals(), c->literals() + length, l) - c->literals());
          EXPECT_EQ(first, c->getLiteralPosition(l)) << where;
        }
      }
      // Completeness asks that a selection without a literal negative for selection be exactly the
      // maximal literals of the prefix. With a negative one among them there is nothing further to
      // compare.
      if (sel->isBGComplete()) {
        std::vector<Literal*> selected = literalsOf(c, 0, k);
        bool negative = std::any_of(selected.begin(), selected.end(),
                                    [&](Literal* l) { return !sel->isPositiveForSelection(l); });
        if (!negative) {
          Lib::List<Literal*>* maximal = nullptr;
          // Each push goes to the front, so walking backwards leaves the list in clause order.
          for (unsigned i = n; i > 0; i--) {
            Lib::List<Literal*>::push((*c)[i - 1], maximal);
          }
          // Shortens the list in place, so the head pointer may change, and what is left is the
          // expected selection.
          kbo.removeNonMaximal(maximal);
          std::vector<Literal*> expected;
          for (Lib::List<Literal*>* m = maximal; m; m = m->tail()) {
            expected.push_back(m->head());
          }
          // Frees the list cells only; the literals were copied out as pointers and are still used
          // below.
          Lib::List<Literal*>::destroy(maximal);
          EXPECT_EQ(sorted(expected), sorted(selected)) << where;
        }
      }
      c->destroy();
    }
  }
}

} // namespace
