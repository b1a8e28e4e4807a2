// The multi-sorted model: its text must be exact and valid TPTP (our reader
// and E read it back), and its evaluation must follow the connectives and
// fail with the right message on what it cannot evaluate.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Support/ParsedUnits.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestSize.hpp"

namespace {

using FMB::FiniteModelMultiSorted;
using Kernel::OperatorType;
using Lib::DArray;

// Builds small finite models by hand, one value at a time, and checks both the text they print and
// the truth values they give. The helpers declare typed symbols in the signature that the whole
// test shares, so sorts and symbols come first, then the model with its sort sizes, then the
// definitions, and only then the printing or evaluating. Printed text is compared with exact
// strings and mostly read back by two readers. The derived fixture parses a formula before it
// fills a model, because the parsing declares the symbols that the filling looks up. Elements are
// numbered from 1 up to the size of their sort.
class FiniteModelMultiSortedTest : public TestSupport::ParsedUnits {
protected:
  // Sizes for every sort of the table: $i gets iSize, the named sorts theirs.
  static Lib::DHMap<unsigned, unsigned> sizes(unsigned iSize, std::vector<std::pair<unsigned, unsigned>> more = {})
  {
    Lib::DHMap<unsigned, unsigned> m;
    // Every sort known at this moment gets an entry, so a sort must be added to the table before
    // this is called. With iSize 2 and s1 given as 2, $i and s1 have two elements and the other
    // sorts 0.
    for (unsigned s = 0; s < Lib::env.sorts->count(); s++) {
      m.insert(s, s == Kernel::Sorts::SRT_DEFAULT ? iSize : 0);
    }
    for (auto [s, n] : more) {
      // The loop above has already entered each sort, so this has to overwrite an entry and not
      // insert a new one.
      m.set(s, n);
    }
    return m;
  }
  static unsigned constant(const char* name, unsigned sort = Kernel::Sorts::SRT_DEFAULT)
  {
    unsigned c = fun(name, 0);
    sig()->getFunction(c)->setType(OperatorType::getConstantsType(sort));
    return c;
  }
  static unsigned function(const char* name, std::initializer_list<unsigned> args, unsigned result)
  {
    unsigned f = fun(name, static_cast<unsigned>(args.size()));
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(args, result));
    return f;
  }
  static unsigned predicate(const char* name, std::initializer_list<unsigned> args)
  {
    unsigned p = pred(name, static_cast<unsigned>(args.size()));
    sig()->getPredicate(p)->setType(OperatorType::getPredicateType(args));
    return p;
  }
  static DArray<unsigned> tuple(std::initializer_list<unsigned> es)
  {
    // The array has exactly as many entries as the argument list, in argument order, so tuple({1,
    // 2}) means element 1 as first argument and element 2 as second.
    DArray<unsigned> a(es.size());
    unsigned i = 0;
    for (unsigned e : es) {
      a[i++] = e;
    }
    return a;
  }
  static std::string text(FiniteModelMultiSorted& m) { return std::string(m.toString().c_str()); }

  // The text must read back: by our reader, and by E, which stops with a
  // syntax error (exit status 3) on text it does not accept. E is stopped
  // after its first clause, since it need not saturate a domain axiom.
  static void readsBack(const std::string& model)
  {
    // Reading the text declares its names in the shared signature, which affects the names that
    // models printed later may use.
    EXPECT_NO_THROW(parse(model)) << model;
    std::string file;
    int fd = TestSupport::makeScratchFile("fmbmodel", file);
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_GE(fd, 0);
    close(fd);
    std::ofstream(file) << model;
    // The shell prints E's exit status as a last line, since the status of the whole command would
    // be that of echo. Error output is merged in so that a syntax error shows up in the failure
    // message.
    std::string cmd = "eprover -s --processed-clauses-limit=1 '" + file + "' 2>&1; echo \"exit $?\"";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) {
      out += buf;
    }
    // This waits for the command to end, so the file is removed only after E has finished with it.
    pclose(pipe);
    unlink(file.c_str());
    // Looking for exit 3 alone would let a run pass in which E never started, for instance with
    // status 127 for a command not found. The status line shows that E really processed the text.
    EXPECT_NE(out.find("# SZS status"), std::string::npos) << model << "\nE says:\n" << out;
    EXPECT_EQ(out.find("exit 3"), std::string::npos) << model << "\nE says:\n" << out;
  }
};

// The text for $i of size 2 with a = 1, b = 1, f(1) = 2, q true, and p true on 1 only. Element 1
// borrows the name a, while element 2 has no constant and gets a made-up name. The missing value
// f(2) appears only as a TPTP comment, so the axiom stays well formed.
const char* const workedExample = "tff('declare_$i1',type,a:$i).\n"
                                  "tff('declare_$i2',type,'fmb_$i_2':$i).\n"
                                  "tff(finite_domain,axiom,\n"
                                  "      ! [X:$i] : (\n"
                                  "         X = a | X = 'fmb_$i_2'\n"
                                  "      ) ).\n"
                                  "\n"
                                  "tff(distinct_domain,axiom,\n"
                                  "         a != 'fmb_$i_2'\n"
                                  ").\n"
                                  "\n"
                                  "tff(declare_b,type,b:$i).\n"
                                  "tff(b_definition,axiom,b = a).\n"
                                  "tff(declare_f,type,f: $i > $i).\n"
                                  "tff(function_f,axiom,\n"
                                  "           f(a) = 'fmb_$i_2'\n"
                                  "%         f('fmb_$i_2') undefined in model\n"
                                  "\n"
                                  ").\n"
                                  "\n"
                                  "tff(declare_q,type,q: $o).tff(q_definition,axiom,q).\n"
                                  "tff(declare_p,type,p: $i > $o ).\n"
                                  "tff(predicate_p,axiom,\n"
                                  "           p(a)\n"
                                  "         & ~p('fmb_$i_2')\n"
                                  "\n"
                                  ").\n"
                                  "\n";

TEST_F(FiniteModelMultiSortedTest, PrintsTheWorkedExample)
{
  unsigned a = constant("a");
  unsigned b = constant("b");
  unsigned f = function("f", {0}, 0);
  unsigned q = predicate("q", {});
  unsigned p = predicate("p", {0});
  FiniteModelMultiSorted m(sizes(2));
  m.addConstantDefinition(a, 1);
  // Both constants denote element 1. The first one names the element, so b is printed with a
  // definition b = a.
  m.addConstantDefinition(b, 1);
  // f is left without a value on element 2 on purpose, to get the line saying it is undefined.
  m.addFunctionDefinition(f, tuple({1}), 2);
  m.addPropositionalDefinition(q, true);
  m.addPredicateDefinition(p, tuple({1}), true);
  m.addPredicateDefinition(p, tuple({2}), false);
  std::string t = text(m);
  EXPECT_EQ(t, workedExample);
  readsBack(t);
}

// The domain axioms of one sort of size n, five disjuncts and five pairs a
// line.
TEST_F(FiniteModelMultiSortedTest, LaysOutTheDomainAxioms)
{
  // The sizes sit around the line breaks. Size 4 has 4 * 3 / 2 = 6 pairs, so the sixth pair wraps.
  // Size 5 fills one line of disjuncts exactly and must not leave a trailing separator, and with
  // size 6 the last disjunct wraps.
  struct Case {
    unsigned size;
    const char* domain;
    const char* distinct; // null: no distinct_domain axiom
  } cases[] = {
      {1, "         X = 'fmb_$i_1'\n", nullptr},
      {4, "         X = 'fmb_$i_1' | X = 'fmb_$i_2' | X = 'fmb_$i_3' | X = 'fmb_$i_4'\n",
       "         'fmb_$i_1' != 'fmb_$i_2' & 'fmb_$i_1' != 'fmb_$i_3' & 'fmb_$i_1' != 'fmb_$i_4' & "
       "'fmb_$i_2' != 'fmb_$i_3' & 'fmb_$i_2' != 'fmb_$i_4' & \n"
       "         'fmb_$i_3' != 'fmb_$i_4'\n"},
      {5, "         X = 'fmb_$i_1' | X = 'fmb_$i_2' | X = 'fmb_$i_3' | X = 'fmb_$i_4' | X = 'fmb_$i_5'\n", nullptr},
      {6,
       "         X = 'fmb_$i_1' | X = 'fmb_$i_2' | X = 'fmb_$i_3' | X = 'fmb_$i_4' | X = 'fmb_$i_5' | \n"
       "         X = 'fmb_$i_6'\n",
       nullptr},
  };
  // read back only once all are printed: reading declares the element
  // names, which the next text would then avoid as symbols of the problem
  std::vector<std::string> texts;
  for (const Case& c : cases) {
    FiniteModelMultiSorted m(sizes(c.size));
    std::string t = text(m);
    texts.push_back(t);
    std::string domain = "      ! [X:$i] : (\n" + std::string(c.domain) + "      ) ).\n\n";
    EXPECT_NE(t.find(domain), std::string::npos) << c.size << ":\n" << t;
    // A single element has no pair to tell apart, so only size 1 goes without the axiom.
    EXPECT_EQ(t.find("distinct_domain") != std::string::npos, c.size != 1) << t;
    // A null here just skips comparing the layout; the check above still expects the axiom for
    // sizes 5 and 6.
    if (c.distinct) {
      EXPECT_NE(t.find("tff(distinct_domain,axiom,\n" + std::string(c.distinct) + ").\n\n"), std::string::npos)
          << t;
    }
    EXPECT_EQ(t.find("$tType"), std::string::npos) << "a built-in sort is declared: " << t;
  }
  for (const std::string& t : texts) {
    readsBack(t);
  }
}

TEST_F(FiniteModelMultiSortedTest, NamesElementsAndSymbols)
{
  // The sort name is chosen for a clash: element 1 of s1 is declared under declare_s11, which is
  // also the natural declaration name of the constant s11. The constant must therefore move to
  // declare_s11_2. The sort has to exist before sizes() runs.
  unsigned s1 = Lib::env.sorts->addSort("s1", false);
  unsigned xy = constant("x y");
  unsigned c = constant("c");
  unsigned d = constant("d", s1);
  unsigned s11 = constant("s11", s1);
  unsigned g = function("g", {0, s1}, s1);
  unsigned r = predicate("r s", {0});
  unsigned u = predicate("u", {});
  FiniteModelMultiSorted m(sizes(2, {{s1, 2}}));
  // In each sort two constants share element 2 and none has element 1. So 'x y' and d name the
  // second elements, c and s11 are defined as equal to them, and the first elements get made-up
  // names.
  m.addConstantDefinition(xy, 2);
  m.addConstantDefinition(c, 2);
  m.addConstantDefinition(d, 2);
  m.addConstantDefinition(s11, 2);
  for (unsigned i = 1; i <= 2; i++) {
    for (unsigned j = 1; j <= 2; j++) {
      // g returns its second argument, so a swapped argument order in the printed tuples would
      // show: g('fmb_$i_1',d) must equal d.
      m.addFunctionDefinition(g, tuple({i, j}), j);
    }
    m.addPredicateDefinition(r, tuple({i}), i == 1);
  }
  m.addPropositionalDefinition(u, false);
  std::string t = text(m);
  const char* const pieces[] = {
      // 'x y' names element 2 of $i and prints nothing of its own; c equals it
      "tff('declare_$i2',type,'x y':$i).\n",
      "tff(declare_c,type,c:$i).\ntff(c_definition,axiom,c = 'x y').\n",
      // a declared sort keeps its declaration; one text, unique names
      "tff(declare_s1,type,s1:$tType).\n",
      "tff(declare_s11,type,fmb_s1_1:s1).\n",
      "tff(finite_domain_2,axiom,\n      ! [X:s1] : (\n         X = fmb_s1_1 | X = d\n      ) ).\n",
      "tff(distinct_domain_2,axiom,\n",
      "tff(declare_s11_2,type,s11:s1).\ntff(s11_definition,axiom,s11 = d).\n",
      "tff(declare_g,type,g: ($i * s1) > s1).\n",
      "           g('fmb_$i_1',fmb_s1_1) = fmb_s1_1\n         & g('fmb_$i_1',d) = d\n",
      ("tff('declare_r s',type,'r s': $i > $o ).\ntff('predicate_r s',axiom,\n           'r s'('fmb_$i_1')\n"
       "         & ~'r s'('x y')\n"),
      "tff(declare_u,type,u: $o).tff(u_definition,axiom,~u).\n",
  };
  for (const char* piece : pieces) {
    EXPECT_NE(t.find(piece), std::string::npos) << piece << "\nnot in\n" << t;
  }
  // The constant that names an element is declared once, as that element. A second declaration
  // under its own name would declare the symbol twice.
  EXPECT_EQ(t.find("declare_x y',type,'x y':$i"), std::string::npos) << t;
  readsBack(t);
}

TEST_F(FiniteModelMultiSortedTest, PrintsUndefinedConstantsAndLeadingUndefinedTuples)
{
  unsigned c = constant("c");
  unsigned h = function("h", {0}, 0);
  unsigned used = constant("used");
  // The usage count is what makes a constant without a value appear in the text; used gets no
  // definition at all.
  sig()->getFunction(used)->incUsageCount();
  FiniteModelMultiSorted m(sizes(2));
  // The value 0 is no element and stands for an undefined constant.
  m.addConstantDefinition(c, 0);
  m.addFunctionDefinition(h, tuple({2}), 1);
  std::string t = text(m);
  // The undefined tuple comes first and is only a comment, so the first real line must start
  // without an ampersand; otherwise the axiom would open with a connective.
  EXPECT_NE(t.find("tff(function_h,axiom,\n%         h('fmb_$i_1') undefined in model\n"
                   "           h('fmb_$i_2') = 'fmb_$i_1'\n"),
            std::string::npos)
      << t;
  // c has no value and a usage count of 0: nothing; used has a count
  EXPECT_EQ(t.find("declare_c"), std::string::npos) << t;
  EXPECT_NE(t.find("tff(declare_used,type,used:$i).\n% used undefined in model\n"), std::string::npos) << t;
  readsBack(t);
}

TEST_F(FiniteModelMultiSortedTest, TheBooleanSortNeedsItsTwoTruthValues)
{
  // defined here: Term::foolTrue keeps its term across signatures
  unsigned falseSymbol = constant("$$false", Kernel::Sorts::SRT_BOOL);
  unsigned trueSymbol = constant("$$true", Kernel::Sorts::SRT_BOOL);
  sig()->defineFoolConstants(falseSymbol, trueSymbol);
  // The sort has exactly two truth values, so size 3 gives a reason. The next model has the right
  // size but nothing says which element is true and which false, so it gives one too. An empty
  // reason means the model can be printed.
  FiniteModelMultiSorted three(sizes(1, {{Kernel::Sorts::SRT_BOOL, 3}}));
  EXPECT_NE(three.unprintableReason(), "");
  FiniteModelMultiSorted unnamed(sizes(1, {{Kernel::Sorts::SRT_BOOL, 2}}));
  EXPECT_NE(unnamed.unprintableReason(), "");

  unsigned flag = function("flag", {0}, Kernel::Sorts::SRT_BOOL);
  FiniteModelMultiSorted m(sizes(1, {{Kernel::Sorts::SRT_BOOL, 2}}));
  // With true as element 2 and false as element 1, the value 2 of flag has to come out as $true.
  m.addConstantDefinition(sig()->foolTrue(), 2);
  m.addConstantDefinition(sig()->foolFalse(), 1);
  m.addFunctionDefinition(flag, tuple({1}), 2);
  EXPECT_EQ(m.unprintableReason(), "");
  std::string t = text(m);
  // The sort is built into TPTP, so neither a declaration nor made-up elements of it may be
  // printed.
  EXPECT_EQ(t.find("bool"), std::string::npos) << t;
  EXPECT_NE(t.find("           flag('fmb_$i_1') = $true\n"), std::string::npos) << t;
}

TEST_F(FiniteModelMultiSortedTest, RefusesElementsBeyondTheSizes)
{
  unsigned f = function("f", {0}, 0);
  unsigned p = predicate("p", {0});
  FiniteModelMultiSorted m(sizes(2));
  // With size 2 the valid elements are 1 and 2. The three calls try an argument that is too large,
  // a result that is too large, and the argument 0.
  EXPECT_THROW(m.addFunctionDefinition(f, tuple({3}), 1), Lib::InvalidOperationException);
  EXPECT_THROW(m.addFunctionDefinition(f, tuple({1}), 3), Lib::InvalidOperationException);
  EXPECT_THROW(m.addPredicateDefinition(p, tuple({0}), true), Lib::InvalidOperationException);
}

// p true on element 1 only, f swaps the two elements.
class ModelEvaluation : public FiniteModelMultiSortedTest {
protected:
  bool holds(const std::string& formula)
  {
    // Parsing comes first because it declares the symbols that fill() then finds in the signature.
    Kernel::FormulaUnit* u = fof(formula);
    FiniteModelMultiSorted m(sizes(2));
    fill(m);
    return m.evaluate(u);
  }
  static void fill(FiniteModelMultiSorted& m)
  {
    // Unlike the symbols below, a is looked up without asking whether it exists, so a formula
    // mentioning it must have been read earlier in the same test.
    unsigned sig_a = sig()->getFunctionNumber("a", 0);
    m.addConstantDefinition(sig_a, 1);
    if (sig()->functionExists("b", 0)) {
      m.addConstantDefinition(sig()->getFunctionNumber("b", 0), 2);
    }
    if (sig()->functionExists("f", 1)) {
      m.addFunctionDefinition(sig()->getFunctionNumber("f", 1), tuple({1}), 2);
      m.addFunctionDefinition(sig()->getFunctionNumber("f", 1), tuple({2}), 1);
    }
    if (sig()->predicateExists("p", 1)) {
      unsigned p = sig()->getPredicateNumber("p", 1);
      m.addPredicateDefinition(p, tuple({1}), true);
      m.addPredicateDefinition(p, tuple({2}), false);
    }
    if (sig()->predicateExists("q", 0)) {
      m.addPropositionalDefinition(sig()->getPredicateNumber("q", 0), true);
    }
  }
};

TEST_F(ModelEvaluation, FollowsEveryConnective)
{
  // The values follow from a = 1, b = 2, f swapping 1 and 2, p true on 1 only, and q true. For
  // example p(b) | ~q | p(f(a)) is false, since f(a) is 2. In the formula with ! [X] : ? [Y], X =
  // 1 is answered by Y = 2 and X = 2 by Y = 1, and p differs on each such pair.
  struct Case {
    const char* formula;
    bool value;
  } cases[] = {
      {"p(a) & q & p(a)", true},
      {"p(a) & ~q", false},
      {"p(b) | q", true},
      {"p(b) | ~q | p(f(a))", false},
      {"p(b) => ~q", true},
      {"q => p(b)", false},
      {"p(a) <=> q", true},
      {"p(a) <=> p(b)", false},
      {"p(a) <~> p(b)", true},
      {"p(a) <~> q", false},
      {"f(f(a)) = a & f(a) != a & b = f(a)", true},
      {"! [X] : p(X)", false},
      {"? [X] : (p(X) & X != a)", false},
      {"! [X] : (p(X) | p(f(X)))", true},
      {"! [X, Y] : (X = Y | f(X) = Y)", true},
      {"? [X, Y] : (p(X) & p(Y) & X != Y)", false},
      {"! [X] : ? [Y] : (f(Y) = X & ~(p(X) <=> p(Y)))", true},
      {"$true & ~$false", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(holds(c.formula), c.value) << c.formula;
  }
}

// A formula and a term nested far deeper than the native stack would take
// a frame per level of: ~ ... ~ (p(f( ... f(a) ...)) & ![X]: (p(X) | p(f(X)))),
// with an even number of f and of ~ at the top, or one ~ more.
TEST_F(ModelEvaluation, EvaluatesFormulasAndTermsOfAnyDepth)
{
  // Only the quantified member of this formula is reused below; the first member is there to
  // declare a, f and p.
  Kernel::FormulaUnit* u = fof("p(f(a)) & ! [X] : (p(X) | p(f(X)))");
  // Both sizes are even, and the expected values depend on that: an even number of swaps brings a
  // back to element 1, where p holds, and an even number of negations cancels out.
  unsigned depth = TestSupport::testSize(1000000, 250000);
  unsigned f = sig()->getFunctionNumber("f", 1);
  Kernel::TermList t(Kernel::Term::createConstant(sig()->getFunctionNumber("a", 0)));
  for (unsigned i = 0; i < depth; i++) {
    t = Kernel::TermList(Kernel::Term::create1(f, t));
  }
  Kernel::Formula* deepAtom =
      new Kernel::LiteralFormula(Kernel::Literal::create1(sig()->getPredicateNumber("p", 1), true, t));
  Kernel::FormulaList* members = nullptr;
  // Pushing puts a member at the front, so the quantified formula goes in first and the atom ends
  // up before it.
  Kernel::FormulaList::push(u->formula()->args()->tail()->head(), members);
  Kernel::FormulaList::push(deepAtom, members);
  Kernel::Formula* g = new Kernel::JunctionFormula(Kernel::AND, members);
  for (unsigned i = 0; i < depth; i++) {
    g = new Kernel::NegatedFormula(g);
  }
  FiniteModelMultiSorted m(sizes(2));
  fill(m);
  EXPECT_TRUE(m.evaluate(g, 0));
  EXPECT_FALSE(m.evaluate(new Kernel::NegatedFormula(g), 0));
  // the atom settled, the quantifier left, the negations as they were
  Kernel::Formula* partial = m.partialEvaluate(g);
  // Walking down in a loop keeps the test itself from recursing. The ASSERT stops it before uarg()
  // is asked of a formula that is not a negation.
  for (unsigned i = 0; i < depth; i++) {
    ASSERT_EQ(Kernel::NOT, partial->connective());
    partial = partial->uarg();
  }
  ASSERT_EQ(Kernel::AND, partial->connective());
  // the members come back in the reverse order
  EXPECT_EQ(Kernel::FORALL, partial->args()->head()->connective());
  // The ground atom has become $true but is kept as a member; the conjunction is not simplified
  // away.
  EXPECT_EQ(Kernel::TRUE, partial->args()->tail()->head()->connective());
  EXPECT_TRUE(m.evaluate(partial, 0));
}

TEST_F(ModelEvaluation, FailsWithItsMessages)
{
  struct Case {
    const char* formula;
    const char* message;
  } cases[] = {
      // g has no values at all, h only on element 1
      {"p(g(a))", "Could not evaluate p(g(a)) on g(a), probably a partial model"},
      {"h(h(b)) = a", "Could not evaluate h(h(b))"},
      {"r(a)", "Could not evaluate r(a), probably a partial model"},
  };
  for (const Case& c : cases) {
    Kernel::FormulaUnit* u = fof(c.formula);
    // The 0 is only a filler, used by nothing, since the definition of h below is added under the
    // same condition.
    unsigned h = sig()->functionExists("h", 1) ? sig()->getFunctionNumber("h", 1) : 0;
    FiniteModelMultiSorted m(sizes(2));
    fill(m);
    if (sig()->functionExists("h", 1)) {
      // In h(h(b)) the inner argument b is element 2, where h has no value, so the evaluation
      // already fails at the inner term.
      m.addFunctionDefinition(h, tuple({1}), 1);
    }
    try {
      m.evaluate(u);
      ADD_FAILURE() << c.formula << " evaluated";
    } catch (const Lib::UserErrorException& e) {
      EXPECT_EQ(std::string(e.msg().c_str()), c.message) << c.formula;
    }
  }

  Kernel::FormulaUnit* open = fof("! [X] : p(X)");
  FiniteModelMultiSorted m(sizes(2));
  fill(m);
  // Taking the body without its quantifier leaves X free.
  Kernel::Formula* body = open->formula()->qarg();
  try {
    m.evaluate(body, 0);
    ADD_FAILURE() << "a free variable was evaluated";
  } catch (const Lib::UserErrorException& e) {
    EXPECT_EQ(std::string(e.msg().c_str()), "Was not expecting free variables in " + std::string(body->toString().c_str()));
  }
}

TEST_F(ModelEvaluation, RefusesWhatItCannotEvaluate)
{
  FiniteModelMultiSorted m(sizes(2));
  Kernel::Formula* boolTerm =
      new Kernel::BoolTermFormula(Kernel::TermList(Kernel::Term::createConstant(constant("bt", Kernel::Sorts::SRT_BOOL))));
  // Variable 5 does not occur in the body $true and no sort list is given, so there is nothing to
  // take its sort from, and thus no range to quantify over.
  Kernel::Formula* unusedVariable =
      new Kernel::QuantifiedFormula(Kernel::FORALL, new Kernel::VList(5), nullptr, Kernel::Formula::trueFormula());
  struct Case {
    Kernel::Formula* formula;
    std::string message;
  } cases[] = {
      {boolTerm, "Cannot evaluate " + std::string(boolTerm->toString().c_str()) + ", not supported"},
      {unusedVariable, "Failed to get sort of 5 in " + std::string(unusedVariable->toString().c_str())},
  };
  for (const Case& c : cases) {
    try {
      m.evaluate(c.formula, 0);
      ADD_FAILURE() << c.message;
    } catch (const Lib::UserErrorException& e) {
      EXPECT_EQ(std::string(e.msg().c_str()), c.message);
    }
  }
  EXPECT_THROW(m.partialEvaluate(boolTerm), Lib::UserErrorException);
}

TEST_F(ModelEvaluation, GivesEachElementOneDomainConstant)
{
  FiniteModelMultiSorted m(sizes(3));
  Kernel::Term* t = m.getDomainConstant(3, Kernel::Sorts::SRT_DEFAULT);
  // Asking again for the same element must give the very same term, not merely an equal one.
  EXPECT_EQ(m.getDomainConstant(3, Kernel::Sorts::SRT_DEFAULT), t);
  EXPECT_NE(m.getDomainConstant(2, Kernel::Sorts::SRT_DEFAULT), t);
  // Only the beginning is compared, so the name may carry a suffix. The opening quote is there
  // because the name contains a dollar sign.
  EXPECT_EQ(std::string(t->toString().c_str()).rfind("'domCon_$i_3", 0), 0u) << t->toString();
  EXPECT_TRUE(sig()->getFunction(t->functor())->introduced());
  // The constant evaluates to its element although the test never added a definition for it.
  EXPECT_EQ(m.evaluateGroundTerm(t), 3u);
}

} // namespace
