/*
 * Builds terms and literals with the fixture's helpers and checks their words, pointers, hashes,
 * counts and printed text. Shared objects are looked up by their parts, so pointer equality
 * between two builds stands for structural equality; unshared terms need TermList::equals() or
 * their text instead. Unshared terms are released by hand, with destroy() for a single node or
 * destroyNonShared() for a node together with the unshared terms below it. When such terms are
 * nested, that choice decides which pointers may still be used.
 */
#include "Kernel/Term.hpp"

#include <gtest/gtest.h>

#include "Kernel/Formula.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;
using Lib::env;

namespace {

class TermTest : public TestSupport::FreshSignature {
protected:
  static vstring str(TermList t) { return t.toString(); }
  // Collects variable occurrences in the order of the walk and keeps duplicates.
  static std::vector<TermList> vars(TermList t)
  {
    std::vector<TermList> out;
    auto it = Term::getVariableIterator(t);
    while (it.hasNext()) {
      out.push_back(it.next());
    }
    return out;
  }
  static Literal* atom(const char* p, std::initializer_list<TermList> args, bool polarity = true)
  {
    // The arity is taken from the argument count, so "p" with no arguments and "p" with one are
    // different predicate symbols.
    return Literal::create(pred(p, static_cast<unsigned>(args.size())), polarity, args);
  }
};

TEST_F(TermTest, HandleWords)
{
  // A variable's word is its number times four plus a tag in the low two bits, 1 for ordinary and
  // 3 for special: X3 is 13 and S3 is 15.
  EXPECT_EQ(4u * 3 + 1, X(3).content());
  EXPECT_EQ(4u * 3 + 3, S(3).content());
  EXPECT_TRUE(TermList::empty().isEmpty());
  EXPECT_TRUE(S(3).isSpecialVar() && S(3).isVar() && !S(3).isOrdinaryVar());
  EXPECT_NE(X(3), S(3));
  // Term pointers carry tag 0, which tells them from variables. This needs term blocks to be
  // aligned to at least four bytes.
  EXPECT_EQ(0u, c("a").content() & 3);
  EXPECT_EQ(32u, Term::blockSize(0));
  // Each argument adds one 8-byte word to the block, so arity 3 takes 56 bytes.
  EXPECT_EQ(32u + 3 * 8, Term::blockSize(3));
}

TEST_F(TermTest, SharingGivesOnePointerPerTerm)
{
  TermList a = c("a");
  EXPECT_EQ(a, c("a"));
  // A count of one shows that asking for a twice neither added a second symbol nor left any
  // earlier function in the fresh signature.
  EXPECT_EQ(1u, sig()->functions());
  TermList t = f2("f", a, X(0));
  EXPECT_EQ(t, f2("f", a, X(0)));
  EXPECT_NE(t, f2("f", X(0), a));
  EXPECT_TRUE(t.term()->shared());
  EXPECT_TRUE(t.isSafe());

  // an unshared argument keeps the whole term unshared
  Term* unshared = Term::createNonShared(a.term(), nullptr);
  Term* outer = Term::create2(fun("f", 2), a, TermList(unshared));
  EXPECT_FALSE(outer->shared());
  // f(a,a) has three symbols, yet an unshared term reports zero for weight and variable
  // occurrences. Such a zero says nothing about its size, so check shared() before relying on
  // these values.
  EXPECT_EQ(0u, outer->weight());
  EXPECT_EQ(0u, TermList(outer).weight());
  EXPECT_EQ(0u, outer->numVarOccs());
  EXPECT_TRUE(TermList::equals(TermList(outer), f2("f", a, a)));
  // This releases the unshared copy of a inside outer as well, while the shared a stays alive.
  outer->destroyNonShared();
}

TEST_F(TermTest, EqualityArgumentsAndSorts)
{
  Literal* xy = Literal::createEquality(true, X(0), X(1), Sorts::SRT_INTEGER);
  Literal* yx = Literal::createEquality(true, X(1), X(0), Sorts::SRT_INTEGER);
  // Arguments are put into a fixed order before lookup, so both ways of writing the equality meet
  // in one literal with X0 first.
  EXPECT_EQ(xy, yx);
  EXPECT_EQ(X(0), *xy->nthArgument(0));
  EXPECT_TRUE(xy->isTwoVarEquality());
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getEqualityArgumentSort(xy));
  // Two bare variables do not reveal their sort, so the sort is part of the literal's identity:
  // the same variables over reals give another literal.
  EXPECT_NE(xy, Literal::createEquality(true, X(0), X(1), Sorts::SRT_REAL));
  EXPECT_EQ(2u, xy->numVarOccs());
  // The weight counts the equality and its two variables; the sort adds nothing.
  EXPECT_EQ(3u, xy->weight());

  TermList a = c("a");
  TermList b = c("b");
  Literal* ab = Literal::createEquality(true, a, b, 99); // the sort is not read for terms
  EXPECT_EQ(ab, Literal::createEquality(true, b, a, 0));
  EXPECT_EQ(a, *ab->nthArgument(0));
  EXPECT_FALSE(ab->isTwoVarEquality());
  // a term always comes before a variable
  Literal* xa = Literal::createEquality(true, X(5), a, 0);
  EXPECT_EQ(a, *xa->nthArgument(0));

  Literal* neg = Literal::create(xy, false);
  EXPECT_TRUE(neg->isNegative());
  // Changing the polarity has to carry the sort along, as it could not be recovered from the
  // arguments.
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getEqualityArgumentSort(neg));
  EXPECT_EQ(xy, Literal::complementaryLiteral(neg));
  // Predicate and polarity agree here; the differing sorts alone prevent the match.
  EXPECT_FALSE(Literal::headersMatch(xy, Literal::createEquality(true, X(0), X(1), Sorts::SRT_REAL), false));
}

TEST_F(TermTest, PolarityAndComplement)
{
  TermList a = c("a");
  Literal* pa = atom("p", {a});
  Literal* npa = Literal::complementaryLiteral(pa);
  EXPECT_TRUE(npa->shared());
  EXPECT_TRUE(npa->isNegative());
  EXPECT_EQ(pa, Literal::complementaryLiteral(npa));
  // oppositeHash() gives the hash of the complement, so a complementary literal can be looked up
  // without being built first.
  EXPECT_EQ(pa->oppositeHash(), npa->hash());
  EXPECT_EQ(npa, Literal::create(pa, false));
  // The last argument asks for opposite polarities. p(a) matches ~p(b) with true and not with
  // false, and the arguments play no part.
  EXPECT_TRUE(Literal::headersMatch(pa, atom("p", {c("b")}, false), true));
  EXPECT_FALSE(Literal::headersMatch(pa, atom("p", {c("b")}, false), false));
  // The header packs functor and polarity into one number; a negative literal with functor 5 has
  // header 11.
  EXPECT_EQ(2u * pa->functor() + 1, npa->header());
}

// A term or literal is looked up by the hash of its parts before it is
// built, so that hash must be the one of the built object.
TEST_F(TermTest, HashesOfPartsAreThoseOfTheBuiltObjects)
{
  TermList a = c("a");
  // Copies the arguments into an array from first to last, the form in which Term::hash() takes
  // them.
  auto argsOf = [](const Term* s) {
    std::vector<TermList> args;
    for (unsigned i = 0; i < s->arity(); i++) {
      args.push_back(*s->nthArgument(i));
    }
    return args;
  };
  // The samples mix constants, nesting and both variable tags. X(300) has the word 1201, which
  // needs more than one byte.
  TermList terms[] = {a, f2("f", a, X(0)), f2("f", X(5), S(2)), f2("g", f2("f", a, a), X(300))};
  for (TermList t : terms) {
    Term* s = t.term();
    EXPECT_EQ(s->hash(), Term::hash(s->functor(), s->arity(), argsOf(s).data())) << str(t);
  }
  EXPECT_NE(f2("f", a, X(0)).term()->hash(), f2("f", X(0), a).term()->hash());
  Literal* lits[] = {atom("p", {a, X(1)}), atom("p", {a, X(1)}, false), atom("q", {})};
  // Literals are hashed from the header, not the functor, so polarity enters the hash. The atom
  // without arguments covers an empty argument array.
  for (Literal* l : lits) {
    EXPECT_EQ(l->hash(), Term::hash(l->header(), l->arity(), argsOf(l).data())) << l->toString();
  }
}

TEST_F(TermTest, WeightsAndVariables)
{
  TermList a = c("a");
  TermList t = f2("f", X(0), X(0));
  // f(X0,X0) weighs 3, one for f and one for each variable occurrence. numVarOccs() likewise
  // counts X0 twice, unlike getDistinctVars().
  EXPECT_EQ(3u, t.weight());
  EXPECT_EQ(2u, t.term()->numVarOccs());
  EXPECT_EQ(1u, a.weight());
  EXPECT_EQ(1u, X(7).weight());
  EXPECT_TRUE(a.term()->ground());

  TermList s = f2("f", X(0), f2("g", X(0), X(1)));
  EXPECT_EQ(2u, s.term()->getDistinctVars());
  // Asking again must give the same answer, so whatever the first call computes or marks may not
  // disturb a later one.
  EXPECT_EQ(2u, s.term()->getDistinctVars());
  EXPECT_EQ(0u, a.term()->getDistinctVars());
  EXPECT_EQ((std::vector<TermList>{X(1), X(0), X(1)}), vars(f2("f", X(1), f2("g", X(0), X(1)))));
  EXPECT_TRUE(vars(f2("f", a, f1("h", a))).empty());
  EXPECT_EQ((std::vector<TermList>{X(3)}), vars(X(3)));

  // The free-variable walk expands the last argument first, so X1 (met in
  // the second argument) comes before X0.
  Lib::List<int>* fv = s.freeVariables();
  ASSERT_EQ(2u, Lib::List<int>::length(fv));
  EXPECT_EQ(1, fv->head());
  EXPECT_EQ(0, fv->tail()->head());
  // The list cells belong to the caller and have to be released here.
  Lib::List<int>::destroy(fv);
}

TEST_F(TermTest, TopSymbolsAndStructuralEquality)
{
  TermList a = c("a");
  TermList fa = f1("f", a);
  EXPECT_TRUE(TermList::sameTop(X(0), X(0)));
  EXPECT_FALSE(TermList::sameTop(X(0), X(1)));
  EXPECT_FALSE(TermList::sameTop(fa, X(0)));
  EXPECT_TRUE(TermList::sameTop(fa, f1("f", c("b"))));
  // sameTop() accepts identical variables, whereas sameTopFunctor() requires function symbols and
  // therefore rejects X0 even against itself.
  EXPECT_FALSE(TermList::sameTopFunctor(X(0), X(0)));

  TermList args[] = {a, X(0)};
  // The symbol comes from the first parameter and the arguments from the array. The result equals
  // the shared f(a,X0) in structure but is a separate node, so comparing handles with == would not
  // do.
  Term* unshared = Term::createNonShared(f2("f", a, X(0)).term(), args);
  EXPECT_TRUE(TermList::equals(TermList(unshared), f2("f", a, X(0))));
  EXPECT_FALSE(TermList::equals(TermList(unshared), f2("f", a, X(1))));
  Term* u1 = Term::cloneNonShared(a.term());
  Term* u2 = Term::cloneNonShared(a.term());
  EXPECT_TRUE(TermList::equals(TermList(u1), TermList(u2)));
  unshared->destroy();
  u1->destroy();
  u2->destroy();
}

TEST_F(TermTest, SubtermQueries)
{
  TermList a = c("a");
  TermList ga = f1("g", a);
  TermList fga = f1("f", ga);
  EXPECT_TRUE(fga.containsSubterm(ga));
  EXPECT_TRUE(fga.containsSubterm(a));
  EXPECT_TRUE(f1("f", X(0)).containsSubterm(X(0)));
  // A term contains itself here, but countSubtermOccurrences() below counts proper subterms only,
  // so the row for a in a expects 0.
  EXPECT_TRUE(a.containsSubterm(a));
  EXPECT_FALSE(a.containsSubterm(X(0)));

  struct Case {
    TermList term;
    TermList sub;
    unsigned count;
  } cases[] = {
      {f2("f", a, f1("g", a)), a, 2},
      {f1("f", f1("g", ga)), ga, 1},
      {f2("f", X(0), f1("g", X(0))), X(0), 2},
      {a, a, 0},
  };
  for (const Case& cs : cases) {
    EXPECT_EQ(cs.count, cs.term.term()->countSubtermOccurrences(cs.sub)) << str(cs.term) << " / " << str(cs.sub);
  }

  TermList fxy = f2("f", X(0), X(1));
  EXPECT_TRUE(fxy.containsAllVariablesOf(f1("g", X(1))));
  EXPECT_FALSE(f1("g", X(1)).containsAllVariablesOf(fxy));
  // f(g(a)) is ground, so there is no variable that could be lacking.
  EXPECT_TRUE(f1("g", X(1)).containsAllVariablesOf(fga));
  EXPECT_TRUE(fxy.term()->containsAllVariablesOf(f1("g", X(1)).term()));
  // This variant compares the number of occurrences: a single X0 does not cover the two in
  // g(X0,X0), though the set of variables is the same.
  EXPECT_TRUE(f2("f", X(0), X(0)).containsAllVariableOccurrencesOf(f2("g", X(0), X(0))));
  EXPECT_FALSE(f1("f", X(0)).containsAllVariableOccurrencesOf(f2("g", X(0), X(0))));
}

TEST_F(TermTest, Positions)
{
  TermList a = c("a");
  TermList b = c("b");
  vstring pos = "untouched";
  // Steps count arguments from 1 and are joined by dots. In f(b,g(a)), a is the first argument of
  // the second argument, hence 2.1.
  EXPECT_TRUE(positionIn(a, f2("f", b, f1("g", a)).term(), pos));
  EXPECT_EQ("2.1", pos);
  EXPECT_TRUE(positionIn(f1("f", a), f1("f", a).term(), pos));
  EXPECT_EQ("1", pos);
  pos = "untouched";
  EXPECT_FALSE(positionIn(b, f1("f", a).term(), pos));
  // On failure the output string keeps its old value, so callers must look at the returned flag
  // first.
  EXPECT_EQ("untouched", pos);
}

TEST_F(TermTest, FlattenOnArgument)
{
  TermList a = c("a");
  TermList b = c("b");
  TermList cc = c("c");
  TermList d = c("d");
  Literal* l = atom("p", {a, f2("f", b, cc), d}, false);
  // Argument indices start at 0, so 1 selects f(b,c). Its two arguments take its place, giving 3 -
  // 1 + 2 = 4, and the new name records the predicate, the index and the removed functor. The
  // polarity is kept.
  Literal* flat = Literal::flattenOnArgument(l, 1);
  EXPECT_TRUE(flat->shared());
  // "%" is no word character, so the new name is quoted
  EXPECT_EQ("'p%1%f'", flat->predicateName());
  EXPECT_EQ(4u, flat->arity());
  EXPECT_EQ("~'p%1%f'(a,b,c,d)", flat->toString());
}

TEST_F(TermTest, Printing)
{
  TermList a = c("a");
  EXPECT_EQ("a", str(a));
  EXPECT_EQ("f(a)", str(f1("f", a)));
  EXPECT_EQ("f(g(a),X0)", str(f2("f", f1("g", a), X(0))));
  EXPECT_EQ("f(g(h(a,S3)),X0)", str(f2("f", f1("g", f2("h", a, S(3))), X(0))));
  EXPECT_EQ("<empty TermList>", str(TermList::empty()));
  std::ostringstream out;
  out << TermList::empty();
  EXPECT_EQ("<empty TermList>", out.str());
  EXPECT_EQ("S3", Term::variableToString(S(3)));
  EXPECT_EQ("X3", Term::variableToString(X(3)));
  // A plain number is printed as an ordinary variable; a special one has to be passed as a
  // TermList.
  EXPECT_EQ("X3", Term::variableToString(3u));
  // A name starting with a capital would read as a variable, so it is quoted.
  EXPECT_EQ("'Big'(a)", str(f1("Big", a)));

  EXPECT_EQ("~p", atom("p", {}, false)->toString());
  EXPECT_EQ("~p(X0,f(a))", atom("p", {X(0), f1("f", a)}, false)->toString());
  // shared, the term side comes first
  EXPECT_EQ("f(X1) = X0", Literal::createEquality(true, X(0), f1("f", X(1)), 0)->toString());
  EXPECT_EQ("a != b", Literal::createEquality(false, a, c("b"), 0)->toString());
}

TEST_F(TermTest, SpecialTermsPrintAndStayUnshared)
{
  TermList a = c("a");
  TermList b = c("b");
  // One formula object serves the ite and both formula terms, so none of them may be treated as
  // its sole owner.
  Formula* cond = new LiteralFormula(atom("p", {X(0)}));
  Term* ite = Term::createITE(cond, a, b, Sorts::SRT_DEFAULT);
  EXPECT_FALSE(ite->shared());
  EXPECT_EQ("$ite(p(X0), a,b)", ite->toString());
  unsigned sort;
  EXPECT_TRUE(SortHelper::tryGetResultSort(TermList(ite), sort));
  EXPECT_EQ(Sorts::SRT_DEFAULT, sort);

  // a term over a special term stays unshared, and is released with it
  Term* outer = Term::create1(fun("g", 1), TermList(ite));
  EXPECT_FALSE(outer->shared());
  EXPECT_EQ("g($ite(p(X0), a,b))", outer->toString());

  Term* ft1 = Term::createFormula(cond);
  Term* ft2 = Term::createFormula(cond);
  // Special terms are not shared: two built from the same formula remain different pointers.
  EXPECT_NE(ft1, ft2);
  EXPECT_EQ("p(X0)", ft1->toString());
  EXPECT_TRUE(ft1->isBoolean());
  // The option is consulted when printing, so the already built ft1 now shows its $term wrapper.
  setOption("show_fool", "on", "off");
  EXPECT_EQ("$term{p(X0)}", ft1->toString());

  // let f(X0, X1) := g(X1, X0) in f(a, b)
  unsigned f = fun("f", 2);
  // The list gives the bound variables in parameter order, 0 then 1, and they appear as X0, X1 on
  // the left of the binding.
  Lib::List<int>* letVars = Lib::List<int>::cons(0, Lib::List<int>::cons(1, nullptr));
  Term* let = Term::createLet(f, letVars, f2("g", X(1), X(0)), TermList(Term::create2(f, a, b)), 0);
  EXPECT_EQ("$let(f: ($i * $i) > $i, f(X0, X1) := g(X1,X0), f(a,b))", let->toString());
  unsigned k = fun("k", 0);
  // A null variable list defines a constant, which prints without parentheses after its name.
  Term* constLet = Term::createLet(k, nullptr, a, X(2), 0);
  EXPECT_EQ("$let(k: $i, k := a, X2)", constLet->toString());

  unsigned sorts[] = {Sorts::SRT_DEFAULT, Sorts::SRT_DEFAULT};
  TermList comps[] = {a, X(0)};
  Term* tuple = Term::createTuple(2, sorts, comps);
  EXPECT_EQ("[a, X0]", tuple->toString());
  EXPECT_FALSE(tuple->isBoolean());
  EXPECT_TRUE(SortHelper::tryGetResultSort(TermList(tuple), sort));
  // Requesting a tuple sort with the same components returns the existing number, so the tuple's
  // sort can be found again from its component sorts.
  EXPECT_EQ(env.sorts->addTupleSort(2, sorts), sort);
  unsigned tupleSort = sort;
  TermList proj(Term::create1(Theory::tuples()->getProjectionFunctor(1, tupleSort), X(4)));
  EXPECT_EQ("$proj(1, X4)", str(proj));

  // The ite goes together with outer and must not be destroyed separately.
  outer->destroyNonShared();
  ft1->destroyNonShared();
  ft2->destroy();
  let->destroyNonShared();
  constLet->destroy();
  tuple->destroy();
}

TEST_F(TermTest, BooleanTerms)
{
  Formula* cond = new LiteralFormula(atom("p", {X(0)}));
  Term* ft = Term::createFormula(cond);
  // Both ites are given SRT_BOOL, but isBoolean() differs with the first branch: a formula term
  // there yields true, a variable yields false.
  Term* ite = Term::createITE(cond, TermList(ft), X(1), Sorts::SRT_BOOL);
  Term* iteVar = Term::createITE(cond, X(1), TermList(ft), Sorts::SRT_BOOL);
  EXPECT_TRUE(ite->isBoolean());
  EXPECT_FALSE(iteVar->isBoolean());
  EXPECT_FALSE(c("a").term()->isBoolean());

  Term* t = Term::foolTrue();
  // foolTrue() was called first and $$false still gets the lower number, so the first request
  // registers both symbols.
  Term* f = Term::foolFalse();
  EXPECT_EQ(t, Term::foolTrue());
  EXPECT_TRUE(t->isBoolean());
  EXPECT_LT(f->functor(), t->functor()); // $$false is added first
  EXPECT_EQ("$true", t->toString());
  EXPECT_EQ(OperatorType::getConstantsType(Sorts::SRT_BOOL), env.signature->getFunction(t->functor())->fnType());
  EXPECT_EQ("($true = X0)", Literal::createEquality(true, X(0), TermList(t), 0)->toString());
  // destroy() releases just the one node. Both ites point to ft, so it is destroyed last and only
  // once.
  ite->destroy();
  iteVar->destroy();
  ft->destroy();
}

TEST_F(TermTest, SkipSymbols)
{
  unsigned f = sig()->addFreshFunction(1, "sK");
  unsigned k = sig()->addFreshFunction(0, "sK");
  TermList fk(Term::create1(f, TermList(Term::create(k, 0, nullptr))));
  // A fresh top symbol is not enough: f(k) is skipped because k is fresh too, while the plain
  // constant a makes the next term count.
  EXPECT_TRUE(fk.term()->skip());
  EXPECT_FALSE(Term::create1(f, c("a"))->skip());
}

TEST_F(TermTest, DestroyNonSharedLeavesSharedTermsAlone)
{
  TermList shared = f1("f", c("a"));
  // On a shared term the call does nothing, so looking up f(a) again still finds the same pointer.
  shared.term()->destroyNonShared();
  EXPECT_EQ(shared, f1("f", c("a")));
  EXPECT_EQ("f(a)", str(shared));

  // a deep unshared chain is released without recursion
  Term* chain = Term::cloneNonShared(c("a").term());
  unsigned g = fun("g", 1);
  for (int i = 0; i < 100000; i++) {
    // The unshared constant at the bottom keeps every new layer unshared, so the chain consists of
    // 100001 separate nodes.
    chain = Term::create1(g, TermList(chain));
  }
  EXPECT_FALSE(chain->shared());
  chain->destroyNonShared();
}

} // namespace
