/*
 * Checks how FlatTerm lays a term or literal out as one array of entries, and that swapping and
 * copying respect this layout. An application starts with three entries, its functor, a pointer to
 * the term and the length of its whole block, and the blocks of its arguments follow; a variable
 * takes a single entry. Entries are turned into short strings, so that a layout can be compared as
 * a list. Flat terms are released by an explicit destroy(), which each test calls for what it
 * creates or copies.
 */
#include "Kernel/FlatTerm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Term.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::L;
using TestSupport::T;

namespace {

using E = FlatTerm::Entry;

class FlatTermTest : public TestSupport::FreshSignature {
protected:
  // An entry as text: F<n>, P<term>, L<n>, V<n>; term pointers by their
  // printed term, so that the tables read as the layout.
  static std::string show(const E& e)
  {
    // The tag decides which accessor may be read: a number for functors, variables and lengths, a
    // pointer otherwise. Literals need their own toString, hence the cast in the last case.
    switch (e.tag()) {
    case FlatTerm::Functor:
      return "F" + std::to_string(e.number());
    case FlatTerm::Variable:
      return "V" + std::to_string(e.number());
    case FlatTerm::SubtermLength:
      return "L" + std::to_string(e.number());
    default:
      return "P" + std::string(e.ptr()->isLiteral() ? static_cast<Literal*>(e.ptr())->toString().c_str()
                                                    : TermList(e.ptr()).toString().c_str());
    }
  }
  // Passing 3 as from skips the header of a literal and leaves only its arguments.
  static std::vector<std::string> entries(const FlatTerm* ft, size_t from = 0)
  {
    std::vector<std::string> out;
    for (size_t i = from; i < ft->length(); i++) {
      out.push_back(show((*ft)[i]));
    }
    return out;
  }
  static std::string F(unsigned n) { return "F" + std::to_string(n); }
};

TEST_F(FlatTermTest, LayoutEntryByEntry)
{
  unsigned a = fun("a", 0);
  unsigned f = fun("f", 1);
  Literal* pos = L("p(X0,f(X0))");
  Literal* neg = L("~p(X0,f(X0))");
  // A literal's first entry holds twice the predicate number, plus 1 if it is positive, so the two
  // polarities differ in the header; a function term holds its plain functor number.
  unsigned p = pos->functor();
  struct Row {
    const char* what;
    FlatTerm* ft;
    std::vector<std::string> want;
  };
  // The length of p(X0,f(X0)) is 8: three header entries, one for X0 and four for f(X0), which are
  // its own header and one variable.
  std::vector<Row> rows = {
      {"constant", FlatTerm::create(T("a")), {F(a), "Pa", "L3"}},
      {"variable", FlatTerm::create(TermList(4, false)), {"V4"}},
      {"positive p(X,f(X))",
       FlatTerm::create(pos),
       {F(2 * p + 1), "Pp(X0,f(X0))", "L8", "V0", F(f), "Pf(X0)", "L4", "V0"}},
      {"negative p(X,f(X))",
       FlatTerm::create(neg),
       {F(2 * p), "P~p(X0,f(X0))", "L8", "V0", F(f), "Pf(X0)", "L4", "V0"}},
  };
  for (Row& r : rows) {
    EXPECT_EQ(entries(r.ft), r.want) << r.what;
    r.ft->destroy();
  }
}

TEST_F(FlatTermTest, EntryCountIsThreeWeightsLessTwoVariableOccurrences)
{
  // Each symbol takes three entries and each variable one, but both count 1 in the weight.
  // f(X0,g(X1,a),X0) has weight 6 with three variable occurrences, so it takes 3 * 6 - 2 * 3 = 12
  // entries.
  for (const char* text : {"f(X0,g(X1,a),X0)", "a", "g(g(a,b),g(X2,X2))"}) {
    Term* t = T(text).term();
    FlatTerm* ft = FlatTerm::create(t);
    EXPECT_EQ(ft->length(), 3 * t->weight() - 2 * t->numVarOccs()) << text;
    EXPECT_EQ((*ft)[2].number(), ft->length()) << text;
    ft->destroy();
  }
}

TEST_F(FlatTermTest, SwapExchangesTheArgumentBlocksOnly)
{
  unsigned f = fun("f", 1);
  unsigned a = fun("a", 0);
  Literal* xy = Literal::createEquality(true, TermList(0, false), TermList(1, false), Sorts::SRT_DEFAULT);
  FlatTerm* ft = FlatTerm::create(xy);
  std::vector<std::string> before = entries(ft);
  // the header of =, the literal, its length, then the two variables in the
  // order the literal keeps them
  EXPECT_EQ(before, (std::vector<std::string>{F(2 * xy->functor() + 1), "P" + std::string(xy->toString().c_str()),
                                              "L5", "V" + std::to_string(xy->nthArgument(0)->var()),
                                              "V" + std::to_string(xy->nthArgument(1)->var())}));
  // The checks after the swap index entries 3 and 4, so the length is asserted first.
  ASSERT_EQ(ft->length(), 5u);
  ft->swapCommutativePredicateArguments();
  std::vector<std::string> after = entries(ft);
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3),
            std::vector<std::string>(before.begin(), before.begin() + 3));
  EXPECT_EQ(after[3], before[4]);
  EXPECT_EQ(after[4], before[3]);
  ft->destroy();

  // f(a) = X, whichever way the literal stores its arguments
  Literal* fa = Literal::createEquality(true, T("f(a)"), TermList(0, false), Sorts::SRT_DEFAULT);
  ft = FlatTerm::create(fa);
  // The block of f(a) has six entries and that of X0 only one. Swapping blocks of unequal size
  // must move entries to new offsets, which the two-variable case above does not show.
  std::vector<std::string> fBlock = {F(f), "Pf(a)", "L6", F(a), "Pa", "L3"};
  std::vector<std::string> args = entries(ft, 3);
  std::vector<std::string> fFirst = fBlock;
  fFirst.push_back("V0");
  std::vector<std::string> xFirst = {"V0"};
  xFirst.insert(xFirst.end(), fBlock.begin(), fBlock.end());
  // The stored order is read from the flat term instead of being assumed; the swap must then
  // produce the opposite one.
  bool storedFFirst = args == fFirst;
  EXPECT_TRUE(storedFFirst || args == xFirst);
  ft->swapCommutativePredicateArguments();
  EXPECT_EQ(entries(ft, 3), storedFFirst ? xFirst : fFirst);
  ft->destroy();
}

TEST_F(FlatTermTest, ACopyIsIndependentOfItsSource)
{
  Literal* l = L("g(f(X0),b) = h(X1)");
  FlatTerm* src = FlatTerm::create(l);
  FlatTerm* cp = FlatTerm::copy(src);
  std::vector<std::string> original = entries(src);
  EXPECT_EQ(entries(cp), original);
  // The copy changes while the source does not, so they share no entries. A second swap restores
  // the copy, as swapping twice cancels out.
  cp->swapCommutativePredicateArguments();
  EXPECT_NE(entries(cp), original);
  EXPECT_EQ(entries(src), original);
  cp->swapCommutativePredicateArguments();
  EXPECT_EQ(entries(cp), original);
  // Source and copy are separate allocations, so each needs its own destroy().
  src->destroy();
  cp->destroy();
}

} // namespace
