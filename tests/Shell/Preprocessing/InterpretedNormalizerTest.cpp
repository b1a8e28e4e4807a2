/*
 * Runs the interpreted normaliser on clauses, formulas and whole problems, and checks that source
 * operations such as $greater and $difference are rewritten into $less, $sum, $uminus and a few
 * others. The table tests compare printed literals, while identity tests compare pointers, because
 * an unchanged unit must come back as the same object and a clause that is trivially true comes
 * back as null. A normaliser learns its translators from the signature when it is constructed, so
 * input has to be parsed, or its symbols requested, before that. The last part generates random
 * literals and compares their truth before and after under random values.
 */
#include "Shell/Preprocessing/InterpretedNormalizer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ArithmeticLiterals.hpp"
#include "Support/ReferenceArithmetic.hpp"

namespace {

using namespace Kernel;
using Shell::InterpretedNormalizer;
using TestSupport::ReferenceArithmetic;

class InterpretedNormalizerTest : public TestSupport::ArithmeticLiterals {
protected:
  // Builds both the inputs and the expected clauses, so the two sides of a comparison get their
  // literals laid out by the same code.
  static Clause* clauseOf(const std::vector<Literal*>& ls)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : ls) {
      st.push(l);
    }
    return Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
  }
  // Leaves out the clause's inference, which necessarily differs between an expected clause built
  // from input and a normalised one.
  static std::string printed(const Clause* c) { return std::string(c->literalsOnlyToString().c_str()); }

  // Only asks whether the symbol exists. Fetching it with getInterpretingSymbol, as symbolOf does
  // further down, would not answer that question.
  static bool hasSymbol(Theory::Interpretation i)
  {
    return sig()->haveInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
  }
};

TEST_F(InterpretedNormalizerTest, EveryTranslatorInBothPolarities)
{
  // The order rows follow from $less being the only comparison left: $greater swaps its arguments
  // and keeps the sign, $greatereq keeps the arguments and flips the sign, and $lesseq does both.
  // So X <= Y becomes "not Y < X".
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"$greater(X,Y)", "$less(Y,X)"},
      {"~$greater(X,Y)", "~$less(Y,X)"},
      {"$greatereq(X,Y)", "~$less(X,Y)"},
      {"~$greatereq(X,Y)", "$less(X,Y)"},
      {"$lesseq(X,Y)", "~$less(Y,X)"},
      {"~$lesseq(X,Y)", "$less(Y,X)"},
      {"$greater(Q,P)", "$less(P,Q)"},
      {"~$greater(Q,P)", "~$less(P,Q)"},
      {"$greatereq(Q,P)", "~$less(Q,P)"},
      {"~$greatereq(Q,P)", "$less(Q,P)"},
      {"$lesseq(Q,P)", "~$less(P,Q)"},
      {"~$lesseq(Q,P)", "$less(P,Q)"},
      {"$greater(R,S)", "$less(S,R)"},
      {"~$greater(R,S)", "~$less(S,R)"},
      {"$greatereq(R,S)", "~$less(R,S)"},
      {"~$greatereq(R,S)", "$less(R,S)"},
      {"$lesseq(R,S)", "~$less(S,R)"},
      {"~$lesseq(R,S)", "$less(S,R)"},
      {"pi($difference(X,Y))", "pi($sum(X,$uminus(Y)))"},
      {"~pi($difference(X,Y))", "~pi($sum(X,$uminus(Y)))"},
      {"pq($difference(Q,P))", "pq($sum(Q,$uminus(P)))"},
      {"~pq($difference(Q,P))", "~pq($sum(Q,$uminus(P)))"},
      {"pr($difference(R,S))", "pr($sum(R,$uminus(S)))"},
      {"~pr($difference(R,S))", "~pr($sum(R,$uminus(S)))"},
      {"pi($successor(X))", "pi($sum(X,1))"},
      {"~pi($successor(X))", "~pi($sum(X,1))"},
      {"pq($quotient_t(Q,P))", "pq($truncate($quotient(Q,P)))"},
      {"~pq($quotient_t(Q,P))", "~pq($truncate($quotient(Q,P)))"},
      {"pq($quotient_f(Q,P))", "pq($floor($quotient(Q,P)))"},
      {"~pq($quotient_f(Q,P))", "~pq($floor($quotient(Q,P)))"},
      {"pr($quotient_t(R,S))", "pr($truncate($quotient(R,S)))"},
      {"~pr($quotient_t(R,S))", "~pr($truncate($quotient(R,S)))"},
      {"pr($quotient_f(R,S))", "pr($floor($quotient(R,S)))"},
      {"~pr($quotient_f(R,S))", "~pr($floor($quotient(R,S)))"},
      // identities by sort
      {"pi($floor(X))", "pi(X)"},
      {"pi($ceiling(X))", "pi(X)"},
      {"pi($truncate(X))", "pi(X)"},
      {"pi($round(X))", "pi(X)"},
      {"pi($to_int(X))", "pi(X)"},
      {"pq($to_rat(Q))", "pq(Q)"},
      {"pr($to_real(R))", "pr(R)"},
      // an equality is normalised inside only
      {"$difference(X,Y) = a", "$sum(X,$uminus(Y)) = a"},
      // nested operations go too
      {"pi($difference(X,$difference(Y,a)))", "pi($sum(X,$uminus($sum(Y,$uminus(a)))))"},
      {"pi($floor($difference(X,Y)))", "pi($sum(X,$uminus(Y)))"},
      {"pi($successor($successor(X)))", "pi($sum($sum(X,1),1))"},
      {"$greater($difference(X,Y),$to_int($successor(a)))", "$less($sum(a,1),$sum(X,$uminus(Y)))"},
  };
  for (const Case& c : cases) {
    // Input and expectation are parsed in one call because the printed comparison depends on X and
    // Y being the same variables in both texts; a swap of arguments shows up only as a swap of
    // variable numbers.
    std::vector<std::vector<Literal*>> ls = lits(std::vector<std::string>{c.input, c.expected});
    Clause* in = clauseOf(ls[0]);
    // Constructed after parsing, row by row: a normaliser made before the loop would have no
    // translator for symbols that a later row brings in.
    InterpretedNormalizer n;
    Clause* out = n.apply(in);
    ASSERT_NE(nullptr, out) << c.input;
    // The same pointer would mean that nothing was rewritten, so this separates a real rewrite
    // from an untouched clause.
    ASSERT_NE(in, out) << c.input;
    EXPECT_EQ(printed(clauseOf(ls[1])), printed(out)) << c.input;
    EXPECT_EQ(InferenceRule::THEORY_NORMALIZATION, out->inference().rule());
  }
}

// Coverage depends on the sort as well as the operation. $floor is an identity on an integer but
// not on the rational Q, and $quotient_t is rewritten for rationals and reals but not for
// integers.
TEST_F(InterpretedNormalizerTest, LeavesWhatNoTranslatorCovers)
{
  const char* cases[] = {
      "$less(X,Y)",
      "pi($sum(X,$uminus(Y)))",
      "pi($quotient_t(X,Y))",
      "pi($quotient_f(X,Y))",
      "pi($quotient_e(X,Y))",
      "pq($quotient_e(Q,P))",
      "pr($quotient_e(R,S))",
      "pi($remainder_t(X,Y))",
      "pi($abs(X))",
      "$is_int(Q)",
      "$is_rat(R)",
      "pq($floor(Q))",
      "pr($round(R))",
      "pq($to_rat(X))",
      "pi($to_int(Q))",
      "X = Y",
  };
  for (const char* c : cases) {
    Clause* in = clauseOf(lits(c));
    InterpretedNormalizer n;
    // Comparing pointers, not texts, also rules out a needless copy of the clause.
    EXPECT_EQ(in, n.apply(in)) << c;
  }
}

// A sort test that is true for its argument's sort makes the clause true when positive and is
// dropped when negative. With three negated tests all literals go, which gives the empty clause
// and not null: null means "delete", the empty clause means "contradiction".
TEST_F(InterpretedNormalizerTest, TrivialPredicates)
{
  struct Case {
    const char* input;
    const char* expected; // null: the clause is deleted
  } cases[] = {
      {"$is_int(X) | pi(X)", nullptr},
      {"pi(X) | $is_rat(X)", nullptr},
      {"pq(Q) | $is_rat(Q)", nullptr},
      {"~$is_int(X) | pi(X)", "pi(X)"},
      {"~$is_int(X) | ~$is_rat(Y) | ~$is_rat(Q)", "$false"},
      // a positive trivial literal ends the clause whatever comes after
      {"$greater(X,Y) | $is_int(X) | ~$is_int(Y)", nullptr},
  };
  for (const Case& c : cases) {
    // "$false" is not parsed as a literal, since that row is checked by clause length. The second
    // entry of ls therefore exists only for rows with a real expected literal.
    std::vector<std::vector<Literal*>> ls = c.expected && std::string(c.expected) != "$false"
                                                ? lits(std::vector<std::string>{c.input, c.expected})
                                                : lits(std::vector<std::string>{c.input});
    Clause* in = clauseOf(ls[0]);
    InterpretedNormalizer n;
    Clause* out = n.apply(in);
    if (!c.expected) {
      EXPECT_EQ(nullptr, out) << c.input;
      // There is no clause to inspect after a deletion, and the checks below would dereference
      // null.
      continue;
    }
    ASSERT_NE(nullptr, out) << c.input;
    ASSERT_NE(in, out) << c.input;
    if (std::string(c.expected) == "$false") {
      EXPECT_EQ(0u, out->length()) << c.input;
    } else {
      EXPECT_EQ(printed(clauseOf(ls[1])), printed(out)) << c.input;
    }
  }
}

TEST_F(InterpretedNormalizerTest, UnitListsAndProblems)
{
  Lib::List<Unit*>* units =
      parse(std::string(declarations) +
            "tff(f1, axiom, ![X:$int]: ($is_int(X) | p))."
            "tff(f2, axiom, ![X:$int]: ~$is_int(X))."
            "tff(f3, axiom, ![X:$int]: pi(X))."
            "tff(f4, axiom, ![X:$int, Y:$int]: (pi(X) => $greater(X, Y))).");
  // Copied before the clauses are pushed and the list is normalised, so that f3 can still be found
  // at index 2 and compared by pointer afterwards.
  Lib::List<Unit*>* oldUnits = Lib::List<Unit*>::copy(units);
  // a clause deleted and one replaced between the formulas
  Clause* tautology = clauseOf(lits("$is_int(X) | pi(X)"));
  Clause* changed = clauseOf(lits("$greater(X,a)"));
  // Pushing prepends, so the list becomes tautology, changed, f1, f2, f3, f4. Removing the
  // tautology leaves five units, with changed's replacement at index 0 and f1 to f4 at 1 to 4.
  Lib::List<Unit*>::push(changed, units);
  Lib::List<Unit*>::push(tautology, units);
  Problem prb(units);
  prb.getProperty();
  InterpretedNormalizer n;
  n.apply(prb);

  std::vector<std::string> texts;
  std::vector<Unit*> result;
  for (Lib::List<Unit*>* l = prb.units(); l; l = l->tail()) {
    result.push_back(l->head());
  }
  ASSERT_EQ(5u, result.size());
  EXPECT_TRUE(result[0]->isClause());
  EXPECT_NE(changed, result[0]);
  EXPECT_EQ("$less(a,X0)", std::string(result[0]->asClause()->literalsOnlyToString().c_str()));
  // Unlike a clause, a formula with a true sort test is not deleted: the test becomes $true and
  // the disjunction around it stays. In the same way f2 becomes $false under a quantifier whose
  // variable no longer occurs.
  EXPECT_EQ("! [X0] : (p | $true)", text(result[1]->asFormulaUnit()));
  EXPECT_EQ("! [X0] : $false", text(result[2]->asFormulaUnit()));
  EXPECT_EQ(oldUnits->tail()->tail()->head(), result[3]);
  EXPECT_EQ("! [X0 : $int,X1 : $int] : (pi(X0) => $less(X1,X0))", text(result[4]->asFormulaUnit()));
  // Index 3 is left out because f3 contains nothing to rewrite and keeps its original inference.
  for (unsigned i : {0u, 1u, 2u, 4u}) {
    EXPECT_EQ(InferenceRule::THEORY_NORMALIZATION, result[i]->inference().rule());
  }
  Lib::List<Unit*>::destroy(oldUnits);
}

TEST_F(InterpretedNormalizerTest, UnchangedListIsLeftAlone)
{
  Lib::List<Unit*>* units = parse(std::string(declarations) + "tff(f, axiom, ![X:$int]: $less(X, $sum(X, 1))).");
  Unit* only = units->head();
  InterpretedNormalizer n;
  // The return value reports whether the list changed; $less and $sum are already in normal form.
  EXPECT_FALSE(n.apply(units));
  EXPECT_EQ(only, units->head());
}

TEST_F(InterpretedNormalizerTest, SpecialTermsAreRebuiltOnlyWhenChanged)
{
  Lib::List<Unit*>* units = parse(std::string(declarations) +
                                  "tff(s1, axiom, $let(u: $i, u := $ite(p, c1, c2), q1(u)))."
                                  "tff(s2, axiom, pi($ite(p, $sum(a, $difference(a, 1)), 2))).");
  InterpretedNormalizer n;
  // Both units are remembered before the call, since the list cells may hold replacements
  // afterwards.
  Unit* let = units->head();
  Unit* ite = units->tail()->head();
  n.apply(units);
  // The $let and the $ite inside it hold no source operation, so the unit must be the same object.
  // In the second unit the $difference inside a branch forces new terms all the way up to the
  // literal.
  EXPECT_EQ(let, units->head());
  ASSERT_NE(ite, units->tail()->head());
  EXPECT_EQ("pi($ite(p, $sum(a,$sum(a,$uminus(1))),2))", text(units->tail()->head()->asFormulaUnit()));
}

TEST_F(InterpretedNormalizerTest, TranslatorsComeFromTheSignature)
{
  // the symbol for $greater exists, no unit uses it
  lits("$greater(X,Y)");
  // Checked before construction, to show that the next line, and not the parsing, is what adds
  // $less.
  EXPECT_FALSE(hasSymbol(Theory::INT_LESS));
  InterpretedNormalizer n;
  // the target comes with the translator
  EXPECT_TRUE(hasSymbol(Theory::INT_LESS));
  // No rational source symbol existed at construction, so no rational translator was made and its
  // target was not added either.
  EXPECT_FALSE(hasSymbol(Theory::RAT_LESS));
  // a symbol added after construction gets none
  Clause* later = clauseOf(lits("$greater(Q,P)"));
  // The rational $greater was parsed after n was built, so n passes the clause through although a
  // fresh normaliser would rewrite it.
  EXPECT_EQ(later, n.apply(later));
}

// ---------------------------------------------------------------- equivalence

// Random literals over the source operations of the translators, nested,
// normalised and compared under random values of their variables.
class NormaliserEquivalence : public TestSupport::ArithmeticLiterals {
protected:
  typedef Theory::Interpretation Itp;

  // The operations here take and return the same sort, which lets term() use one sort for a whole
  // tree. The sums, the product and the unary minus are not rewritten; they put source operations
  // beneath operations that stay.
  static constexpr Itp sources[] = {
      Theory::INT_DIFFERENCE, Theory::RAT_DIFFERENCE, Theory::REAL_DIFFERENCE, Theory::INT_SUCCESSOR,
      Theory::RAT_QUOTIENT_T, Theory::RAT_QUOTIENT_F, Theory::REAL_QUOTIENT_T, Theory::REAL_QUOTIENT_F,
      Theory::INT_FLOOR,      Theory::INT_CEILING,    Theory::INT_TRUNCATE,    Theory::INT_ROUND,
      Theory::INT_TO_INT,     Theory::RAT_TO_RAT,     Theory::REAL_TO_REAL,    Theory::INT_SUM,
      Theory::RAT_SUM,        Theory::REAL_PRODUCT,   Theory::INT_UMINUS,
  };
  // INT_LESS is already the target, so some literals need no change at the top and are rewritten
  // only inside their arguments, if at all.
  static constexpr Itp predicates[] = {
      Theory::INT_GREATER,  Theory::INT_GREATEREQ,  Theory::INT_LESSEQ, Theory::RAT_GREATER, Theory::RAT_GREATEREQ,
      Theory::RAT_LESSEQ,   Theory::REAL_GREATER,   Theory::REAL_GREATEREQ, Theory::REAL_LESSEQ, Theory::INT_LESS,
  };

  static unsigned symbolOf(Itp i) { return sig()->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i)); }

  void SetUp() override
  {
    ArithmeticLiterals::SetUp();
    for (Itp i : sources) {
      unsigned f = symbolOf(i);
      // Subtracting the integer sort gives index 0 for integers, 1 for rationals and 2 for reals,
      // so the three sorts must be numbered consecutively in that order.
      funs[Theory::getOperationSort(i) - Sorts::SRT_INTEGER].push_back(f);
    }
  }

  // variables 3k + s are of sort s
  TermList term(unsigned s, unsigned depth)
  {
    // Depth 0 guarantees that the recursion ends; the one in four chance of stopping earlier gives
    // trees of uneven shape.
    if (depth == 0 || rng() % 4 == 0) {
      if (rng() % 2) {
        // Yields variable s or s + 3. For rationals, where s is 1, these are X1 and X4, so six
        // variables numbered 0 to 5 cover all sorts.
        return TermList(3 * (rng() % 2) + s, false);
      }
      // The range is -4 to 4. Zero is included, so a quotient can get a zero divisor.
      int v = static_cast<int>(rng() % 9) - 4;
      if (s == 0) {
        return TermList(theory->representConstant(IntegerConstantType(v)));
      }
      RationalConstantType q(v, static_cast<int>(rng() % 3) + 1);
      return s == 1 ? TermList(theory->representConstant(q)) : TermList(theory->representConstant(RealConstantType(q)));
    }
    unsigned f = funs[s][rng() % funs[s].size()];
    unsigned arity = sig()->getFunction(f)->arity();
    // Two slots are enough because no operation in sources takes more than two arguments;
    // extending that list with a wider one needs a larger array.
    TermList args[2];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(s, depth - 1);
    }
    return TermList(Term::create(f, arity, args));
  }

  ReferenceArithmetic::Fraction draw(unsigned s)
  {
    // Values run from -20 to 20. Integers stay whole, while the other two sorts get a denominator
    // from 1 to 4, so that rounding operations meet proper fractions.
    int v = static_cast<int>(rng() % 41) - 20;
    if (s == 0) {
      return ReferenceArithmetic::Fraction::of(v);
    }
    return ReferenceArithmetic::Fraction::of(v, static_cast<int>(rng() % 4) + 1);
  }

  // The fixed seed repeats the same literals on each run, so a failure can be reproduced. Adding
  // or reordering draws changes everything generated after them.
  std::mt19937 rng{35};
  std::vector<unsigned> funs[3];
};

constexpr Theory::Interpretation NormaliserEquivalence::sources[];
constexpr Theory::Interpretation NormaliserEquivalence::predicates[];

TEST_F(NormaliserEquivalence, SameTruthAndNoSourceOperationLeft)
{
  std::vector<unsigned> preds;
  for (Itp i : predicates) {
    // Requests the predicate symbols before the normaliser is built; SetUp has already done so for
    // the functions. Without this there would be no translators for them.
    preds.push_back(symbolOf(i));
  }
  InterpretedNormalizer n;
  unsigned compared = 0;
  for (unsigned round = 0; round < 2000; round++) {
    unsigned k = rng() % (sizeof(predicates) / sizeof(predicates[0]));
    unsigned s = Theory::getOperationSort(predicates[k]) - Sorts::SRT_INTEGER;
    // The braces fix the order in which the two terms are drawn, left to right, which keeps the
    // random sequence well defined.
    TermList args[2] = {term(s, 1 + rng() % 4), term(s, 1 + rng() % 4)};
    Literal* l = Literal::create(preds[k], 2, rng() % 2, false, args);
    Lib::Stack<Literal*> st;
    st.push(l);
    Clause* in = Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
    Clause* out = n.apply(in);
    ASSERT_NE(nullptr, out);
    // None of the predicates used is a sort test, so a literal can be neither deleted nor dropped.
    ASSERT_EQ(1u, out->length());
    Literal* m = (*out)[0];

    bool onlyLess = theory->isInterpretedPredicate(m->functor());
    Itp p = theory->interpretPredicate(m->functor());
    // The sign is not checked here; a wrong one is caught by the truth comparison below.
    EXPECT_TRUE(onlyLess && (p == Theory::INT_LESS || p == Theory::RAT_LESS || p == Theory::REAL_LESS))
        << m->toString();
    for (SubtermIterator it(m); it.hasNext();) {
      TermList t = it.next();
      if (!t.isTerm() || !theory->isInterpretedFunction(t.term())) {
        continue;
      }
      Itp f = theory->interpretFunction(t.term());
      // Lists the operations that may remain. A leftover $difference, $successor or integer $floor
      // fails, whereas $floor and $truncate on rationals and reals are themselves targets of the
      // quotient rules.
      bool kept = f == Theory::INT_SUM || f == Theory::RAT_SUM || f == Theory::REAL_SUM || f == Theory::INT_UMINUS ||
                  f == Theory::RAT_UMINUS || f == Theory::REAL_UMINUS || f == Theory::REAL_PRODUCT ||
                  f == Theory::RAT_QUOTIENT || f == Theory::REAL_QUOTIENT || f == Theory::RAT_TRUNCATE ||
                  f == Theory::RAT_FLOOR || f == Theory::REAL_TRUNCATE || f == Theory::REAL_FLOOR;
      EXPECT_TRUE(kept) << m->toString() << " from " << l->toString();
    }

    for (unsigned trial = 0; trial < 3; trial++) {
      ReferenceArithmetic::Assignment a;
      for (unsigned v = 0; v < 6; v++) {
        // The remainder by 3 matches the numbering used in term(), so integer variables 0 and 3
        // receive whole values.
        a[v] = draw(v % 3);
      }
      std::optional<bool> before = ReferenceArithmetic(a).truth(l);
      std::optional<bool> after = ReferenceArithmetic(a).truth(m);
      // Either side may have no truth value under an assignment, and such trials are skipped, not
      // counted as a mismatch.
      if (before && after) {
        compared++;
        EXPECT_EQ(*before, *after) << l->toString() << " became " << m->toString();
      }
    }
  }
  // At most 2000 * 3 = 6000 comparisons are possible. Requiring more than half keeps the test from
  // passing merely because most trials were skipped.
  EXPECT_GT(compared, 3000u);
}

} // namespace
