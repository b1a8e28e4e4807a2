/*
 * Terms and literals are built twice or looked up, and the results are compared by pointer, since
 * an equal term must come back as the object already stored. Counts and ids from the sharing table
 * show whether a call stored something new. The expected numbers rely on each test starting with
 * an empty table and on ids being given in the order of building, so moving a line that builds a
 * term can change them. Further tests cover the fields computed for a new entry, growth of the
 * table and the errors for ill-sorted terms.
 */
#include "Indexing/TermSharing.hpp"

#include <gtest/gtest.h>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;
using Lib::env;

namespace {

class TermSharingTest : public TestSupport::FreshSignature {
protected:
  // The colour flag is global and one test switches it on. Clearing it here works even if that
  // test stops at a failed check.
  void TearDown() override
  {
    env.colorUsed = false;
    FreshSignature::TearDown();
  }
};

TEST_F(TermSharingTest, EqualTermsAreStoredOnce)
{
  TermList a = c("a");
  TermList b = c("b");
  unsigned before = env.sharing->termCount();
  // Stores one new term with id 2, after a with 0 and b with 1. The second, equal call takes
  // neither a place nor an id.
  TermList fab = f2("f", a, b);
  EXPECT_EQ(fab, f2("f", a, b));
  EXPECT_EQ(before + 1, env.sharing->termCount());
  EXPECT_EQ(0u, a.term()->getId());
  EXPECT_EQ(2u, fab.term()->getId());
}

TEST_F(TermSharingTest, CommutativeArgumentsAreOrdered)
{
  // build b before a, so that a has the larger id
  TermList b = c("b");
  TermList a = c("a");
  ASSERT_GT(a.term()->getId(), b.term()->getId());
  // Of two constants, the one with the smaller id goes first, so b leads in whichever order the
  // sides are given.
  Literal* eq = Literal::createEquality(true, a, b, 0);
  EXPECT_EQ(b, *eq->nthArgument(0));
  EXPECT_EQ(eq, Literal::createEquality(true, b, a, 0));
  EXPECT_TRUE(Indexing::TermSharing::argNormGt(X(0), a));
  EXPECT_TRUE(Indexing::TermSharing::argNormGt(S(0), X(5)));
  EXPECT_TRUE(Indexing::TermSharing::argNormGt(X(5), X(4)));
  EXPECT_FALSE(Indexing::TermSharing::argNormGt(b, a));
}

TEST_F(TermSharingTest, FieldsOfNewEntries)
{
  TermList ffx = f2("f", X(0), X(0));
  // Each occurrence counts: the symbol f and X(0) twice make weight 3, with 2 variable occurrences
  // although the variable is the same.
  EXPECT_EQ(3u, ffx.term()->weight());
  EXPECT_EQ(2u, ffx.term()->numVarOccs());
  TermList a = c("a");
  EXPECT_EQ(1u, a.term()->weight());
  EXPECT_EQ(0u, a.term()->numVarOccs());
  EXPECT_FALSE(a.term()->hasInterpretedConstants());

  TermList one(theory->representConstant(IntegerConstantType(1)));
  unsigned f = fun("f", 2);
  sig()->getFunction(f)->setType(OperatorType::getFunctionType({Sorts::SRT_INTEGER, Sorts::SRT_DEFAULT}, 0));
  EXPECT_TRUE(one.term()->hasInterpretedConstants());
  // The outer term takes the flag from its first argument, which is the constant 1.
  EXPECT_TRUE(Term::create2(f, one, X(0))->hasInterpretedConstants());

  // an interpreted predicate without arguments never has the flag
  unsigned p = sig()->addInterpretedPredicate(Theory::INT_LESS, OperatorType::getPredicateType(0), "$zero_pred");
  EXPECT_FALSE(Literal::create(p, true, {})->hasInterpretedConstants());
}

TEST_F(TermSharingTest, ColoursOnlyWhileColoursAreUsed)
{
  unsigned lf = fun("lf", 1);
  unsigned rf = fun("rf", 1);
  sig()->getFunction(lf)->addColor(COLOR_LEFT);
  sig()->getFunction(rf)->addColor(COLOR_RIGHT);
  // While the flag is off, the left colour of lf is ignored and the stored term is marked
  // transparent.
  EXPECT_EQ(COLOR_TRANSPARENT, Term::create1(lf, X(0))->color());

  env.colorUsed = true;
  // Uses X(1), because lf over X(0) is already stored as transparent and would be returned with
  // that old colour.
  Term* left = Term::create1(lf, X(1));
  EXPECT_EQ(COLOR_LEFT, left->color());
  // The symbol g has no colour of its own and takes the left one from its argument; left and right
  // together under k make the colour invalid.
  EXPECT_EQ(COLOR_LEFT, Term::create1(fun("g", 1), TermList(left))->color());
  Term* mixed = Term::create2(fun("k", 2), TermList(left), TermList(Term::create1(rf, X(1))));
  EXPECT_EQ(COLOR_INVALID, mixed->color());
}

TEST_F(TermSharingTest, TheTableGrowsOnTheCallThatFindsItFull)
{
  EXPECT_EQ(32u, env.sharing->termTableCapacity());
  // Sixteen entries fill half of the 32 places. The table does not grow when the sixteenth is
  // stored but at the start of the next call.
  for (unsigned i = 0; i < 16; i++) {
    c(("k" + std::to_string(i)).c_str());
  }
  EXPECT_EQ(32u, env.sharing->termTableCapacity());
  c("k0"); // already there, but the call still grows the table
  EXPECT_EQ(64u, env.sharing->termTableCapacity());
  // The ids must survive the move into the larger table.
  for (unsigned i = 0; i < 16; i++) {
    EXPECT_EQ(c(("k" + std::to_string(i)).c_str()).term()->getId(), i);
  }
  EXPECT_EQ(16u, env.sharing->termCount());
}

TEST_F(TermSharingTest, OppositeLiterals)
{
  Literal* pa = Literal::create1(pred("p", 1), true, c("a"));
  EXPECT_EQ(nullptr, env.sharing->tryGetOpposite(pa));
  Literal* npa = Literal::create1(pred("p", 1), false, c("a"));
  EXPECT_EQ(npa, env.sharing->tryGetOpposite(pa));
  Literal* xy = Literal::createEquality(true, X(0), X(1), Sorts::SRT_INTEGER);
  EXPECT_EQ(nullptr, env.sharing->tryGetOpposite(xy));
  Literal* nxy = Literal::createEquality(false, X(1), X(0), Sorts::SRT_INTEGER);
  // The sort belongs to an equality's identity, so this real-sorted literal must not be taken for
  // the opposite of the integer one. The true opposite is found although it was written with its
  // sides swapped.
  Literal::createEquality(false, X(0), X(1), Sorts::SRT_REAL);
  EXPECT_EQ(nxy, env.sharing->tryGetOpposite(xy));
}

TEST_F(TermSharingTest, LookupsBeforeBuildingFindExactlyWhatIsStored)
{
  TermList a = c("a");
  TermList b = c("b");
  TermList fab = f2("f", a, b);
  unsigned f = fab.term()->functor();
  unsigned terms = env.sharing->termCount();
  // The caller supplies the hash, which has to be made from the same symbol and arguments as the
  // lookup. No term is built, so the count stays unchanged after the misses.
  auto find = [](unsigned functor, std::initializer_list<TermList> args) {
    return env.sharing->find(functor, static_cast<unsigned>(args.size()), args.begin(),
                             Term::hash(functor, static_cast<unsigned>(args.size()), args.begin()));
  };
  EXPECT_EQ(fab.term(), find(f, {a, b}));
  EXPECT_EQ(nullptr, find(f, {b, a}));
  EXPECT_EQ(nullptr, find(f, {a, X(0)}));
  EXPECT_EQ(nullptr, find(fun("g", 2), {a, b}));
  EXPECT_EQ(terms, env.sharing->termCount());

  unsigned p = pred("p", 1);
  Literal* pa = Literal::create1(p, true, a);
  auto findLiteral = [p](bool polarity, TermList arg) {
    // The polarity goes into the hash with the predicate: for p = 3, the positive literal hashes
    // with 6 and the negative one with 7.
    return env.sharing->findLiteral(p, polarity, 1, &arg, Term::hash(2 * p + (polarity ? 0 : 1), 1, &arg));
  };
  EXPECT_EQ(pa, findLiteral(true, a));
  EXPECT_EQ(nullptr, findLiteral(false, a));
  EXPECT_EQ(nullptr, findLiteral(true, b));
  Literal* npa = Literal::create1(p, false, a);
  EXPECT_EQ(npa, findLiteral(false, a));
}

TEST_F(TermSharingTest, EqualitiesAreOneLiteralWhateverTheArgumentOrder)
{
  TermList b = c("b");
  TermList a = c("a");
  TermList fx = f1("f", X(0));
  struct Case {
    TermList left, right;
  } cases[] = {{a, b}, {a, X(0)}, {fx, X(1)}, {fx, a}, {X(3), fx}};
  for (const Case& k : cases) {
    for (bool polarity : {true, false}) {
      Literal* one = Literal::createEquality(polarity, k.left, k.right, 0);
      Literal* other = Literal::createEquality(polarity, k.right, k.left, 0);
      EXPECT_EQ(one, other) << one->toString();
      // Whichever side was given first, the stored first argument must not be the greater one in
      // the normal order.
      EXPECT_FALSE(Indexing::TermSharing::argNormGt(*one->nthArgument(0), *one->nthArgument(1))) << one->toString();
      EXPECT_EQ(polarity, one->polarity());
    }
  }
}

TEST_F(TermSharingTest, IllSortedTermsRaiseAndStayStored)
{
  unsigned f = fun("f", 1);
  sig()->getFunction(f)->setType(OperatorType::getFunctionType({Sorts::SRT_INTEGER}, Sorts::SRT_DEFAULT));
  TermList a = c("a");
  unsigned before = env.sharing->termCount();
  // Written as try and catch instead of a throw check so that the message can be compared; FAIL is
  // reached only if nothing was raised.
  try {
    Term::create1(f, a);
    FAIL() << "an ill-sorted term was shared";
  } catch (const Lib::UserErrorException& e) {
    EXPECT_EQ("Immediate (shared) subterms of  term/literal f(a) have different types/not well-typed!", e.msg());
  }
  // The count has gone up by one, so f(a) was stored before its sorts were checked and it stays
  // there after the exception.
  EXPECT_EQ(before + 1, env.sharing->termCount());
  EXPECT_NO_THROW(Term::create1(f, X(0)));
  try {
    Literal::createEquality(true, a, TermList(theory->representConstant(IntegerConstantType(2))), 0);
    FAIL() << "an ill-sorted equality was shared";
  } catch (const Lib::UserErrorException& e) {
    EXPECT_EQ("Immediate (shared) subterms of  term/literal a = 2 have different types/not well-typed!", e.msg());
  }
}

TEST_F(TermSharingTest, InsertRecurrentlySharesInnermostFirst)
{
  TermList a = c("a");
  Term* inner = Term::createNonShared(f1("g", a).term(), &a);
  TermList innerArg(inner);
  Term* outer = Term::createNonShared(f1("h", a).term(), &innerArg);
  // The argument of outer is an unshared copy of g(a). As terms are compared by pointer, the
  // result can equal the shared h(g(a)) only if that copy was replaced by its shared twin first.
  Term* shared = env.sharing->insertRecurrently(outer);
  EXPECT_EQ(TermList(shared), f1("h", f1("g", a)));
}

} // namespace
