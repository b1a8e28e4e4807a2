/*
 * Tests the ordering that compares terms by symbol weights first and by precedence on a tie,
 * together with the weight files, the admissibility check and the printed weights that belong to
 * it. A test declares its symbols first, since the order of declaration decides the precedence and
 * a weight file may name only known functions. It then sets the weights with weightFile or an
 * option and builds the ordering through kbo, error or printed, depending on whether it needs the
 * object, the failure text or the warnings. Weights and options are set before each construction
 * that is meant to use them.
 */
#include "Kernel/KBO.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>

#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Result = Ordering::Result;
using TestSupport::L;
using TestSupport::T;

namespace {

// Forms the end of each read error and is compared character by character, so the spacing inside
// the quotes counts.
const std::string SYNTAX = "\nexpected syntax: '<name> <arity> <weight>'\n"
                           "e.g.:            '$add   2       4       '\n"
                           "or syntax: '<special_name> <weight>'\n"
                           "e.g.:      '$var           7       '\n";

class KBOTest : public TestSupport::FreshSignature {
protected:
  void TearDown() override
  {
    // Files are removed here and not in the tests, so a failed assertion does not leave them
    // behind.
    for (const std::string& f : _files) {
      unlink(f.c_str());
    }
    FreshSignature::TearDown();
  }

  // A weight file with the text, named by function_weights.
  std::string weightFile(const std::string& text)
  {
    std::string name;
    int fd = TestSupport::makeScratchFile("kboweights", name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ssize_t(text.size()), write(fd, text.data(), text.size()));
    close(fd);
    // A test may write several files. The option names the latest one, while this list keeps them
    // all for removal.
    _files.push_back(name);
    setOption("function_weights", name.c_str(), "");
    return name;
  }

  // The problem holds no clauses, so the ordering depends on the signature and the options alone.
  // Each call builds a new one, which picks up whatever was set since the last call.
  std::unique_ptr<KBO> kbo()
  {
    Problem prb(nullptr);
    return std::make_unique<KBO>(prb, *Lib::env.options);
  }

  // The user error building the ordering reports, or "" when none.
  std::string error()
  {
    try {
      // The ordering is dropped at once, as only the exception matters. Other exception types are
      // not caught and fail the test.
      kbo();
    } catch (Lib::UserErrorException& e) {
      return std::string(e.msg().c_str());
    }
    return "";
  }

  // What building the ordering prints.
  std::string printed()
  {
    std::ostringstream out;
    Lib::env.setPriorityOutput(&out);
    // Errors are caught so that the output pointer is reset in every such case; otherwise it would
    // still point to the local stream after this method returns.
    try {
      kbo();
    } catch (Lib::Exception& e) {
      ADD_FAILURE() << e.msg();
    }
    Lib::env.setPriorityOutput(nullptr);
    return out.str();
  }

private:
  std::vector<std::string> _files;
};

// Each symbol and variable weighs 1 here. h(g(X0),X1) and h(X0,g(X1)) both weigh 4, so the first
// arguments decide, and g(X0) is above its subterm X0. h(g(a),b) weighs 4 against 5 for
// h(a,g(g(b))) and is smaller whatever its arguments are. A variable that occurs more often on one
// side keeps that side from being the smaller one, so g(X0) and f(X1) are incomparable.
TEST_F(KBOTest, TermComparisonWithDefaultWeights)
{
  fun("a", 0);
  fun("b", 0); // b above a
  fun("f", 1);
  fun("g", 1); // g above f
  fun("h", 2);
  pred("p", 1);
  pred("q", 1);
  pred("r", 2);
  struct Case {
    const char* s;
    const char* t;
    Result r;
  } cases[] = {
      {"X0", "X0", Ordering::EQUAL},
      {"X0", "f(X0)", Ordering::LESS},
      {"f(X0)", "X0", Ordering::GREATER},
      {"X0", "f(X1)", Ordering::INCOMPARABLE},
      {"X0", "X1", Ordering::INCOMPARABLE},
      {"f(a)", "a", Ordering::GREATER},
      {"h(X0,X1)", "h(X1,X0)", Ordering::INCOMPARABLE},
      {"g(X0)", "f(X1)", Ordering::INCOMPARABLE},
      {"g(X0)", "f(X0)", Ordering::GREATER},
      {"h(a,b)", "h(b,a)", Ordering::LESS},
      {"h(g(X0),X1)", "h(X0,g(X1))", Ordering::GREATER},
      {"h(g(a),b)", "h(a,g(g(b)))", Ordering::LESS},
      {"h(h(a,X0),b)", "h(h(b,X0),a)", Ordering::LESS},
      {"h(h(a,X0),X1)", "h(h(b,X1),X0)", Ordering::INCOMPARABLE},
  };
  // Built only after all functions and predicates of the cases are declared, so that its
  // precedence covers them.
  auto ord = kbo();
  for (const Case& c : cases) {
    EXPECT_EQ(c.r, ord->compare(T(c.s), T(c.t))) << c.s << " vs " << c.t;
  }
  // For literals too, weight comes before precedence: p(f(a)) is heavier than q(a) and therefore
  // greater, although q is above p.
  struct LitCase {
    const char* l1;
    const char* l2;
    Result r;
  } lits[] = {
      {"p(a)", "q(a)", Ordering::LESS}, // equal weights: q's predicate precedence
      {"p(f(a))", "q(a)", Ordering::GREATER},
      {"q(f(a))", "p(a)", Ordering::GREATER},
      {"p(X0)", "q(X1)", Ordering::INCOMPARABLE},
      {"r(X0,a)", "r(X0,b)", Ordering::LESS},
      {"~r(X0,a)", "r(X0,b)", Ordering::LESS}, // polarity plays no part
  };
  for (const LitCase& c : lits) {
    EXPECT_EQ(c.r, ord->compare(L(c.l1), L(c.l2))) << c.l1 << " vs " << c.l2;
  }
}

// Weights near 2^32 must not wrap the weight difference into its opposite.
TEST_F(KBOTest, WeightDifferenceBeyondThirtyTwoBits)
{
  fun("a", 0);
  fun("b", 0);
  fun("f", 1);
  fun("g", 1);
  // With these weights f(a) exceeds b by 3000000000, which a signed 32-bit number would turn into
  // -1294967296 and so into the opposite answer.
  weightFile("f 1 3000000000\ng 1 4294967295\n");
  auto ord = kbo();
  EXPECT_EQ(4294967295u, ord->weightMap().symbolWeight(sig()->getFunctionNumber("g", 1)));
  EXPECT_EQ(Ordering::GREATER, ord->compare(T("f(a)"), T("b")));
  EXPECT_EQ(Ordering::LESS, ord->compare(T("b"), T("f(a)")));
  EXPECT_EQ(Ordering::GREATER, ord->compare(T("g(g(a))"), T("f(b)")));
  // The left term weighs 3 * 3000000000 + 1 = 9000000001 and the right one 2 * 4294967295 + 1 =
  // 8589934591. Cut to 32 bits they would be 410065409 and 4294967295, with the order reversed.
  EXPECT_EQ(Ordering::GREATER, ord->compare(T("f(f(f(a)))"), T("g(g(b))")));
  EXPECT_EQ(Ordering::GREATER, ord->compare(L("p(g(a))"), L("q(b)")));
}

TEST_F(KBOTest, WeightFiles)
{
  fun("a", 0);
  fun("b", 0);
  fun("f", 1);
  fun("h", 2);
  unsigned c = fun("c", 0);
  // A coloured function has its weight multiplied by 65536, so c weighs 65536 by default and
  // 131072 with the line "c 0 2". The colour must be set before the ordering is built.
  sig()->getFunction(c)->addColor(COLOR_LEFT);
  struct Case {
    const char* text;
    unsigned a, f, h, c, introduced, var;
  } cases[] = {
      {"", 1, 1, 1, 65536, 1, 1},
      {"$default 3\n", 3, 3, 3, 3 * 65536, 3, 1},
      {"$default 3\n$default 5\nf 1 7\nf 1 2\n", 3, 2, 3, 3 * 65536, 3, 1},
      {"h 2 0\n$introduced 4\na 0 2\nc 0 2\n", 2, 1, 0, 2 * 65536, 4, 1},
      {"$var 2 extra tokens\na 0 2\nb 0 2\nc 0 2\n$int 2\n$rat 3\n$real 4\n$introduced 2\n", 2, 1, 1, 2 * 65536, 2,
       2},
  };
  // The third case shows that repeated lines are treated differently: the first $default counts,
  // giving 3 and not 5, but the last line for f counts, giving 2 and not 7. $default also sets the
  // weight of introduced symbols, but leaves the variable weight at 1.
  for (const Case& k : cases) {
    weightFile(k.text);
    auto ord = kbo();
    const KboWeightMap<FuncSigTraits>& w = ord->weightMap();
    EXPECT_EQ(k.a, w.symbolWeight(sig()->getFunctionNumber("a", 0))) << k.text;
    EXPECT_EQ(k.f, w.symbolWeight(sig()->getFunctionNumber("f", 1))) << k.text;
    EXPECT_EQ(k.h, w.symbolWeight(sig()->getFunctionNumber("h", 2))) << k.text;
    EXPECT_EQ(k.c, w.symbolWeight(c)) << k.text;
    EXPECT_EQ(k.introduced, w.introducedSymbolWeight) << k.text;
    EXPECT_EQ(k.var, w.specialWeights.variableWeight) << k.text;
  }
}

// A line with three tokens is looked up as a function, even if it begins with $default, and a line
// with two tokens as a special symbol. Unknown names get their own message, while a malformed
// line, a negative number or a weight that does not fit in 32 bits gives the general read error.
TEST_F(KBOTest, WeightFileErrors)
{
  fun("a", 0);
  fun("f", 1);
  unsigned c = fun("c", 0);
  sig()->getFunction(c)->addColor(COLOR_RIGHT);
  struct Case {
    const char* text;
    std::string message; // after the file name for a read error
    bool readError;
  } cases[] = {
      {"f 2 3\n", "no function 'f' with arity 2", false},
      {"$default 0 5\n", "no function '$default' with arity 0", false},
      {"f 3\n", "no special symbol with name 'f' (existing ones: $var, $introduced )", false},
      {"$foo 3\n", "no special symbol with name '$foo' (existing ones: $var, $introduced )", false},
      {"$var 1\n\n$int 1\n", "", true},
      {"f\n", "", true},
      {"f x 3\n", "", true},
      {"f 1 -1\n", "", true},
      {"$var -1\n", "", true},
      {"f 1 4294967296\n", "", true},
      {"$var 99999999999999999999\n", "", true},
      {"c 0 65536\n", "", true},
      {"$default 65536\n", "", true}, // the coloured c would wrap
  };
  for (const Case& k : cases) {
    // The file name differs from case to case and is part of the read error, so the expected text
    // is put together only after the file is written.
    std::string name = weightFile(k.text);
    std::string expected = k.readError ? "failed to read line from file " + name + SYNTAX : k.message;
    EXPECT_EQ(expected, error()) << k.text;
  }
  // the largest coloured weight that fits
  weightFile("c 0 65535\n");
  // 65535 * 65536 = 4294901760 still fits in 32 bits, while 65536 * 65536 is exactly 2^32 and
  // would become 0.
  EXPECT_EQ(65535u * 65536u, kbo()->weightMap().symbolWeight(c));

  setOption("function_weights", "/nonexistent/weights", "");
  EXPECT_EQ("failed to open file /nonexistent/weights: No such file or directory", error());
  std::string folder = TestSupport::makeScratchFolder("kbofolder");
  setOption("function_weights", folder.c_str(), "");
  EXPECT_EQ("Cannot read " + folder + ": Is a directory", error());
  // The folder is removed by hand because TearDown unlinks only the files that weightFile has
  // listed.
  rmdir(folder.c_str());
}

// As an error the check stops at the first violation, so only a is named. As a warning it goes on
// and reports every violation, which is why b, the introduced symbols and the numbers follow.
TEST_F(KBOTest, Admissibility)
{
  fun("a", 0);
  fun("b", 0);
  fun("f", 1);
  fun("g", 1); // the greatest unary symbol
  // every constant is lighter than the variables
  weightFile("$var 2\n");
  EXPECT_EQ("weight of constants (i.e. a) must be greater or equal to the variable weight (2)", error());
  setOption("kbo_admissibility_check", "warning", "error");
  const std::string w = "WARNING: Your KBO is probably not well-founded. Reason: ";
  EXPECT_EQ(w + "weight of constants (i.e. a) must be greater or equal to the variable weight (2)\n" + w +
                "weight of constants (i.e. b) must be greater or equal to the variable weight (2)\n" + w +
                "weight of introduced function symbols must be greater than the variable weight (= 2), since there "
                "might be new constant symbols introduced during proof search.\n" +
                w + "weight of (number) constant symbols must be >= variable weight (2).\n",
            printed());

  // A unary function may weigh zero only if it is greatest in the precedence. That holds for g and
  // not for f, which has g above it.
  weightFile("g 1 0\n");
  EXPECT_EQ("", printed());
  weightFile("f 1 0\n$var 0\n$int 0\n$rat 0\n$real 0\n$introduced 0\n");
  EXPECT_EQ(w + "a unary function of weight zero (i.e.: f) must be maximal wrt. the precedence ordering\n" + w +
                "variable weight must be greater than zero\n",
            printed());

  // no warning among the answer words of an output mode that prints only them
  setOption("output_mode", "smtcomp", "szs");
  weightFile("$var 2\n");
  EXPECT_EQ("", printed());

  setOption("kbo_admissibility_check", "error", "error");
  setOption("function_weights", "random", "");
  // Random weights must pass even when a violation is an error.
  EXPECT_EQ("", error());
}

TEST_F(KBOTest, RandomWeightsPassTheCheck)
{
  for (unsigned i = 0; i < 5; i++) {
    fun(("c" + std::to_string(i)).c_str(), 0);
    fun(("f" + std::to_string(i)).c_str(), 1);
    fun(("g" + std::to_string(i)).c_str(), 2);
  }
  setOption("function_weights", "random", "");
  // Weights are drawn afresh for each ordering, so the limits are checked on twenty of them.
  // Constants must weigh at least as much as a variable and unary functions at least 1, while
  // functions with more arguments may weigh 0.
  for (unsigned round = 0; round < 20; round++) {
    auto ord = kbo();
    const KboWeightMap<FuncSigTraits>& w = ord->weightMap();
    unsigned v = w.specialWeights.variableWeight;
    EXPECT_GE(v, 1u);
    EXPECT_LE(v, 65535u);
    EXPECT_GE(w.introducedSymbolWeight, v);
    EXPECT_GE(w.specialWeights.numInt, v);
    for (unsigned f = 0; f < sig()->functions(); f++) {
      unsigned arity = sig()->functionArity(f);
      EXPECT_GE(w.weights[f], arity == 0 ? v : arity == 1 ? 1u : 0u);
      EXPECT_LT(w.weights[f], 65536u);
    }
  }
}

TEST_F(KBOTest, ShowPrintsTheWeightBlock)
{
  fun("a", 0);
  fun("f", 1);
  pred("p", 1);
  // The values meet the admissibility rules, with constants and numbers not below the variable
  // weight of 2 and introduced symbols above it, so that building the ordering raises no error.
  weightFile("a 0 3\nf 1 2\n$var 2\n$int 2\n$rat 2\n$real 2\n$introduced 5\n");
  std::ostringstream out;
  kbo()->show(out);
  std::string text = out.str();
  // What is printed before the weights is cut off. If the heading were missing, substr would throw
  // and the test would fail.
  std::string weights = text.substr(text.find("% Weights"));
  EXPECT_EQ("% Weights of function (line format: `<name> <arity> <weight>`)\n"
            "% ===== begin of function weights ===== \n"
            "% f 1 2\n"
            "% a 0 3\n"
            "% $introduced 5\n"
            "% $var 2\n"
            "% $real 2\n"
            "% $rat 2\n"
            "% $int 2\n"
            "% ===== end of function weights ===== \n",
            weights);
}

} // namespace
