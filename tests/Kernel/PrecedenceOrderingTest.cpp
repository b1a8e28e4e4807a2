/*
 * Checks how symbol precedences and predicate levels are derived from options, symbol data and
 * files, and how the orderings built from them compare symbols and literals. The usual path is to
 * declare symbols, set options, build a precedence or an ordering, and compare the outcome with
 * hand-computed tables. Order matters: options, colours and SInE levels have to be in place before
 * an ordering is constructed, and symbols declared after that count as introduced ones. Tests that
 * depend on settings read once per process run their body in a fresh process. The last tests cover
 * which kind of ordering is chosen and the text printed for it.
 */
#include "Kernel/PrecedenceOrdering.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/KBO.hpp"
#include "Kernel/KBOForEPR.hpp"
#include "Kernel/LPO.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Lib::DArray;
using Result = Ordering::Result;
using TestSupport::L;
using TestSupport::T;

namespace {

class PrecedenceTest : public TestSupport::FreshSignature {
protected:
  // The files are removed before the base class tears down, whether or not the test passed.
  void TearDown() override
  {
    for (const std::string& f : _files) {
      unlink(f.c_str());
    }
    FreshSignature::TearDown();
  }

  std::string file(const std::string& text)
  {
    std::string name;
    int fd = TestSupport::makeScratchFile("precedence", name);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(ssize_t(text.size()), write(fd, text.data(), text.size()));
    close(fd);
    _files.push_back(name);
    return name;
  }

  // The function symbols, smallest first.
  static std::vector<unsigned> order(const DArray<int>& prec)
  {
    std::vector<unsigned> out(prec.size());
    // prec maps a symbol to its position, and this inverts it: {1, 2, 0} puts symbol 0 at place 1,
    // symbol 1 at place 2 and symbol 2 at place 0, giving {2, 0, 1}. It relies on prec being a
    // permutation of 0 to size - 1; a larger value would write outside the vector.
    for (unsigned f = 0; f < prec.size(); f++) {
      out[unsigned(prec[f])] = f;
    }
    return out;
  }

  // Computed afresh on each call, so a test can change an option or a usage count and simply ask
  // again.
  std::vector<unsigned> functionOrder()
  {
    Problem prb(nullptr);
    return order(PrecedenceOrdering::funcPrecFromOpts(prb, *Lib::env.options));
  }

  // The boost and the place of introduced symbols are read once per process.
  static void inChild(const std::function<void()>& body) { TestSupport::inFreshProcess(body); }

private:
  std::vector<std::string> _files;
};

TEST_F(PrecedenceTest, ByArityAndFrequency)
{
  // The declaration order differs from both alphabet and arity, so each criterion below gives a
  // recognisable result. Symbols of equal arity keep their declaration order, in reverse_arity as
  // well: a stays before b.
  unsigned h = fun("h", 2);
  unsigned a = fun("a", 0);
  unsigned f = fun("f", 1);
  unsigned b = fun("b", 0);
  EXPECT_EQ((std::vector<unsigned>{a, b, f, h}), functionOrder());
  setOption("symbol_precedence", "reverse_arity", "arity");
  EXPECT_EQ((std::vector<unsigned>{h, f, a, b}), functionOrder());
  setOption("symbol_precedence", "occurrence", "arity");
  EXPECT_EQ((std::vector<unsigned>{h, a, f, b}), functionOrder());

  sig()->getFunction(b)->incUsageCount(5);
  sig()->getFunction(f)->incUsageCount(2);
  sig()->getFunction(h)->incUsageCount(2);
  // Frequent symbols come first, that is, they are the smallest. h and f tie at 2 and fall back to
  // declaration order, not arity, since f has the smaller arity and yet follows h.
  setOption("symbol_precedence", "frequency", "arity");
  EXPECT_EQ((std::vector<unsigned>{b, h, f, a}), functionOrder());
  setOption("symbol_precedence", "reverse_frequency", "arity");
  EXPECT_EQ((std::vector<unsigned>{a, h, f, b}), functionOrder());

  setOption("symbol_precedence", "scramble", "arity");
  std::vector<unsigned> scrambled = functionOrder();
  // No particular order can be expected from scrambling, so after sorting it is only checked that
  // each of the four symbols occurs exactly once.
  std::sort(scrambled.begin(), scrambled.end());
  EXPECT_EQ((std::vector<unsigned>{0, 1, 2, 3}), scrambled);
}

TEST_F(PrecedenceTest, GoalBoost)
{
  inChild([this] {
    unsigned h = fun("h", 2);
    unsigned a = fun("a", 0);
    unsigned f = fun("f", 1);
    unsigned b = fun("b", 0);
    sig()->getFunction(a)->markInGoal();
    sig()->getFunction(b)->markInUnit();
    setOption("symbol_precedence_boost", "goal_then_units", "none");
    // Unmarked symbols stay lowest, then those marked as in a unit, then those in the goal. Inside
    // the unmarked group the arity still decides, which puts f before h.
    EXPECT_EQ((std::vector<unsigned>{f, h, b, a}), functionOrder());
  });
}

TEST_F(PrecedenceTest, PrecedenceFiles)
{
  fun("a", 0);
  fun("b", 0);
  fun("c", 0);
  using V = std::vector<unsigned>;
  // a, b and c have the numbers 0, 1 and 2. Only the first line of a file counts: "1,0\n2,1,0\n"
  // gives 1, 0 and then the unlisted 2, and an empty first line leaves the order 0, 1, 2.
  struct Case {
    std::string text;
    V order;
  } cases[] = {
      {"2,0,1\n", {2, 0, 1}},
      {"2 0 1", {2, 0, 1}},
      {"1,0\n2,1,0\n", {1, 0, 2}},
      {"2", {2, 0, 1}},     // unlisted symbols follow in increasing number
      {"1,x,0", {1, 0, 2}}, // reading stops at a non-number
      {"1,7,0", {1, 0, 2}}, // and at a number out of range
      {"", {0, 1, 2}},
      {"\n2,0,1", {0, 1, 2}},
  };
  for (const Case& k : cases) {
    setOption("function_precendence", file(k.text).c_str(), "");
    EXPECT_EQ(k.order, functionOrder()) << k.text;
  }

  std::string twice = file("2,0,2");
  setOption("function_precendence", twice.c_str(), "");
  try {
    functionOrder();
    // Reached only if the call above did not throw.
    ADD_FAILURE() << "a repeated number is accepted";
  } catch (Lib::UserErrorException& e) {
    EXPECT_EQ("precedence file " + twice + " lists symbol 2 twice", std::string(e.msg().c_str()));
  }
  std::string folder = TestSupport::makeScratchFolder("precfolder");
  // Two different failures: the missing file cannot be opened, whereas the folder is reported when
  // it comes to reading. Each has its own message, with the path and the system's reason.
  for (auto [bad, message] : {std::pair{std::string("/nonexistent/precedence"),
                                        std::string("failed to open file /nonexistent/precedence: No such file or directory")},
                              std::pair{folder, "Cannot read " + folder + ": Is a directory"}}) {
    setOption("function_precendence", bad.c_str(), "");
    try {
      functionOrder();
      ADD_FAILURE() << bad;
    } catch (Lib::UserErrorException& e) {
      EXPECT_EQ(message, std::string(e.msg().c_str()));
    }
  }
  // The folder is not in _files, and unlink would not remove a directory.
  rmdir(folder.c_str());

  // predicates too, equality included
  unsigned p = pred("p", 1);
  setOption("function_precendence", "", "");
  // Equality is predicate 0 and p is predicate 1, so this file puts p below equality.
  setOption("predicate_precendence", file("1,0").c_str(), "");
  Problem prb(nullptr);
  EXPECT_EQ((V{p, 0}), order(PrecedenceOrdering::predPrecFromOpts(prb, *Lib::env.options)));
}

TEST_F(PrecedenceTest, SymbolComparison)
{
  unsigned a = fun("a", 0);
  unsigned b = fun("b", 0);
  unsigned f = fun("f", 1);
  unsigned g = fun("g", 2);
  unsigned two = sig()->addIntegerConstant(IntegerConstantType(2));
  unsigned minusTwo = sig()->addIntegerConstant(IntegerConstantType(-2));
  unsigned three = sig()->addIntegerConstant(IntegerConstantType(3));
  unsigned half = sig()->addRationalConstant(RationalConstantType(1, 2));
  Problem prb(nullptr);
  LPO ord(prb, *Lib::env.options);
  // Declared after the ordering is built, so its precedence has no entry made for them. By default
  // such symbols rank above the older ones, and a later one above an earlier one.
  unsigned late1 = fun("late1", 0);
  unsigned late2 = fun("late2", 0);
  // Number constants rank below ordinary constants. Among integers the magnitude decides first and
  // then the sign, giving 2, -2, 3; a rational comes after the integers, so 1/2 is above 3 despite
  // its value.
  struct Case {
    unsigned f1, f2;
    Result r;
  } cases[] = {
      {a, a, Ordering::EQUAL},       {a, b, Ordering::LESS},         {g, f, Ordering::GREATER},
      {g, b, Ordering::GREATER},     {two, a, Ordering::LESS},       {two, minusTwo, Ordering::LESS},
      {minusTwo, three, Ordering::LESS}, {three, half, Ordering::LESS}, {late1, g, Ordering::GREATER},
      {late1, late2, Ordering::LESS},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.r, ord.compareFunctionPrecedences(k.f1, k.f2)) << k.f1 << " " << k.f2;
    EXPECT_EQ(Ordering::reverse(k.r), ord.compareFunctionPrecedences(k.f2, k.f1)) << k.f1 << " " << k.f2;
    EXPECT_EQ(Ordering::intoComparison(k.r), ord.compareFunctors(k.f1, k.f2));
  }
}

TEST_F(PrecedenceTest, IntroducedSymbolsAtTheBottom)
{
  inChild([this] {
    setOption("introduced_symbol_precedence", "bottom", "top");
    unsigned a = fun("a", 0);
    Problem prb(nullptr);
    LPO ord(prb, *Lib::env.options);
    unsigned late1 = fun("late1", 0);
    unsigned late2 = fun("late2", 0);
    EXPECT_EQ(Ordering::LESS, ord.compareFunctionPrecedences(late1, a));
    // With bottom the direction turns round: each newcomer goes below the previous one as well as
    // below the old symbols.
    EXPECT_EQ(Ordering::GREATER, ord.compareFunctionPrecedences(late1, late2));
  });
}

TEST_F(PrecedenceTest, LiteralComparison)
{
  fun("a", 0);
  fun("b", 0);
  pred("p", 1);
  pred("q", 1);
  unsigned coloured = pred("red", 1);
  // The colour enters the predicate's level when the ordering is constructed, so it must be set
  // before build is called.
  sig()->getPredicate(coloured)->addColor(COLOR_LEFT);
  Literal* pa = L("p(a)");
  Literal* npa = L("~p(a)");
  Literal* npb = L("~p(b)");
  Literal* qa = L("q(a)");
  Literal* red = L("red(a)");
  Literal* eq = L("a = b");
  Problem prb(nullptr);
  // Options take effect at construction, so each change of the comparison mode below needs a new
  // KBO.
  auto build = [&] { return std::make_unique<KBO>(prb, *Lib::env.options); };
  auto kbo = build();
  // effective levels: 4096 more when not interpreted, 65536 times when coloured
  EXPECT_EQ(0, kbo->predicateLevel(0));
  EXPECT_EQ(4097, kbo->predicateLevel(pa->functor()));
  // The 4096 is added before the multiplication: (1 + 4096) * 65536 = 268500992, which still fits
  // an int.
  EXPECT_EQ(4097 * 65536, kbo->predicateLevel(coloured));
  struct Case {
    Literal* l1;
    Literal* l2;
    Result r;
  } standard[] = {
      {pa, npa, Ordering::GREATER}, // complements: the positive one
      {npa, pa, Ordering::LESS},
      {npb, pa, Ordering::GREATER}, // not complements: by the arguments
      {eq, npa, Ordering::LESS},
      {red, pa, Ordering::GREATER},
      {red, eq, Ordering::GREATER},
      {qa, pa, Ordering::GREATER},
  };
  // Levels come first: equality at 0 is below ~p(a) at 4097, and the coloured literal is above
  // both kinds. p and q share a level, so there the later predicate q wins.
  for (const Case& k : standard) {
    EXPECT_EQ(k.r, kbo->compare(k.l1, k.l2)) << k.l1->toString() << " vs " << k.l2->toString();
  }

  setOption("literal_comparison_mode", "reverse", "standard");
  kbo = build();
  // In this mode the sign outranks the arguments: p(a) is above ~p(b) although b is above a.
  EXPECT_EQ(Ordering::GREATER, kbo->compare(pa, npb));
  EXPECT_EQ(Ordering::LESS, kbo->compare(npb, pa));
  EXPECT_EQ(Ordering::LESS, kbo->compare(npb, npa)); // both negative: reversed

  // by predicate precedence alone: q above p whatever the arguments
  setOption("literal_comparison_mode", "predicate", "standard");
  kbo = build();
  EXPECT_EQ(Ordering::GREATER, kbo->compare(qa, L("p(b)")));
  EXPECT_EQ(Ordering::LESS, kbo->compare(L("p(b)"), qa));
}

// With SInE levels an interpreted predicate can share equality's level 0;
// the equality is then the smaller, both ways round.
TEST_F(PrecedenceTest, EqualitySharingALevel)
{
  unsigned less = sig()->addInterpretedPredicate(
      Theory::INT_LESS, OperatorType::getPredicateType({Sorts::SRT_INTEGER, Sorts::SRT_INTEGER}), "$less");
  TermList one(Term::createConstant(sig()->addIntegerConstant(IntegerConstantType(1))));
  TermList two(Term::createConstant(sig()->addIntegerConstant(IntegerConstantType(2))));
  Literal* lt = Literal::create2(less, true, one, two);
  Literal* eq = Literal::createEquality(true, one, two, Sorts::SRT_INTEGER);
  Lib::DHMap<unsigned, unsigned> levels;
  // An interpreted predicate does not get the extra 4096, so level 0 stays 0 and ties with
  // equality. Both literals have the same arguments, which leaves the tie to be settled by the
  // predicates.
  levels.insert(less, 0);
  Lib::env.predicateSineLevels = &levels;
  setOption("sine_to_pred_levels", "no", "off");
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  // levels is a local map, so the global pointer is cleared once the constructor has read it; the
  // comparisons below work without it.
  Lib::env.predicateSineLevels = nullptr;
  EXPECT_EQ(0, kbo.predicateLevel(0));
  EXPECT_EQ(kbo.predicateLevel(0), kbo.predicateLevel(less));
  EXPECT_EQ(Ordering::LESS, kbo.compare(eq, lt));
  EXPECT_EQ(Ordering::GREATER, kbo.compare(lt, eq));
}

TEST_F(PrecedenceTest, PredicateLevels)
{
  unsigned p = pred("p", 1);
  unsigned q = pred("q", 2);
  unsigned label = pred("label", 0);
  sig()->getPredicate(label)->markLabel();
  unsigned proxy = pred("proxy", 2);
  sig()->getPredicate(proxy)->markEqualityProxy();
  Problem prb(nullptr);
  auto levels = [&] {
    DArray<int> prec = PrecedenceOrdering::predPrecFromOpts(prb, *Lib::env.options);
    DArray<int> l = PrecedenceOrdering::predLevelsFromOptsAndPrec(prb, *Lib::env.options, prec);
    return std::vector<int>{l[0], l[p], l[q], l[label], l[proxy]};
  };
  // The entries are equality, p, q, label and proxy. Equality at 0, the label at -1 and the proxy
  // at 7 stay the same through all the settings of this test; only p and q move.
  EXPECT_EQ((std::vector<int>{0, 1, 1, -1, 7}), levels());
  setOption("literal_comparison_mode", "predicate", "standard");
  // precedence by arity: label, p, equality, q, proxy
  EXPECT_EQ((std::vector<int>{0, 2, 4, -1, 7}), levels());

  Lib::DHMap<unsigned, unsigned> sine;
  // q has no entry and so takes the maximum, 3. Without the option the SInE levels are used as
  // they are: p 2, q 3. With it they are turned over as maximum - level + 1: p gets 3 - 2 + 1 = 2
  // and q gets 3 - 3 + 1 = 1.
  sine.insert(p, 2);
  Lib::env.predicateSineLevels = &sine;
  uint8_t oldMax = Lib::env.maxSineLevel;
  Lib::env.maxSineLevel = 3;
  setOption("sine_to_pred_levels", "no", "off");
  EXPECT_EQ((std::vector<int>{0, 2, 3, -1, 7}), levels());
  setOption("sine_to_pred_levels", "on", "off");
  EXPECT_EQ((std::vector<int>{0, 2, 1, -1, 7}), levels());
  // The environment outlives this test while sine does not, so the pointer is cleared and the old
  // maximum put back.
  Lib::env.predicateSineLevels = nullptr;
  Lib::env.maxSineLevel = oldMax;
}

// The ordering for constants only is kept for problems that stay without
// terms with arguments: induction brings them in.
TEST_F(PrecedenceTest, OrderingForAProblemOfConstants)
{
  fun("a", 0);
  pred("p", 1);
  struct Case {
    const char* option;
    const char* value;
    const char* defaultValue;
    bool forConstants;
  } cases[] = {
      {nullptr, nullptr, nullptr, true},
      {"induction", "struct", "none", false},
      {"induction", "math", "none", false},
      {"induction", "both", "none", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value ? k.value : "default");
    if (k.option) {
      setOption(k.option, k.value, k.defaultValue);
    }
    Problem prb(nullptr);
    std::unique_ptr<Ordering> ord(Ordering::create(prb, *Lib::env.options));
    // Both casts are checked, since the two classes must stay distinguishable: an ordering for
    // constants that also counted as a KBO would fail the second one.
    EXPECT_EQ(k.forConstants, dynamic_cast<KBOForEPR*>(ord.get()) != nullptr);
    EXPECT_EQ(!k.forConstants, dynamic_cast<KBO*>(ord.get()) != nullptr);
    if (k.option) {
      // Set back at once, so that no row's value carries over into the next row or past the loop.
      Lib::env.options->set(vstring(k.option), vstring(k.defaultValue));
    }
  }
}

TEST_F(PrecedenceTest, ShowOrderingOfASmallProblem)
{
  fun("a", 0);
  fun("f", 1);
  pred("p", 1);
  setOption("show_ordering", "on", "off");
  setOption("function_weights", file("a 0 2\n").c_str(), "");
  std::ostringstream out;
  // The tables are printed while the ordering is created, so the stream has to be in place before
  // that call. It is local and is detached right afterwards.
  Lib::env.setPriorityOutput(&out);
  Problem prb(nullptr);
  std::unique_ptr<Ordering> ord(Ordering::create(prb, *Lib::env.options));
  Lib::env.setPriorityOutput(nullptr);
  // user weights choose KBO even without a function symbol in the problem
  EXPECT_NE(nullptr, dynamic_cast<KBO*>(ord.get()));
  std::string text = out.str();
  // Precedences list a before f, but the weights list f before a, whose weight 2 comes from the
  // file. The level shown for p is 1, the value before the 4096 for uninterpreted predicates is
  // added.
  EXPECT_EQ("% Function precedences, smallest symbols first (line format: `<name> <arity>`) \n"
            "% ===== begin of function precedences ===== \n"
            "% a 0\n"
            "% f 1\n"
            "% ===== end of function precedences ===== \n"
            "%\n"
            "% Predicate precedences, smallest symbols first (line format `<name> <arity>`) \n"
            "% ===== begin of predicate precedences ===== \n"
            "% p 1\n"
            "% = 2\n"
            "% ===== end of predicate precedences ===== \n"
            "%\n"
            "% Predicate levels (line format: `<name> <arity> <level>`)\n"
            "% ===== begin of predicate levels ===== \n"
            "% = 2 0\n"
            "% p 1 1\n"
            "% ===== end of predicate levels ===== \n"
            "%\n"
            "% Weights of function (line format: `<name> <arity> <weight>`)\n"
            "% ===== begin of function weights ===== \n"
            "% f 1 1\n"
            "% a 0 2\n"
            "% $introduced 1\n"
            "% $var 1\n"
            "% $real 1\n"
            "% $rat 1\n"
            "% $int 1\n"
            "% ===== end of function weights ===== \n",
            text);

}

} // namespace
