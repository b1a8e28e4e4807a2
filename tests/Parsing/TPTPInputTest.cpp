// The TPTP reader's input beyond one text: include directives and their
// search order, the zelmarn directive, and the time limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Signature.hpp"
#include "Kernel/Theory.hpp"
#include "Parsing/TPTP.hpp"
#include "Parsing/TPTPSupport.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ControlledChild.hpp"
#include "Support/TemporaryFolder.hpp"

using namespace Kernel;
using Parse::TPTP;

namespace {

class TPTPInputTest : public TestSupport::TPTPFixture {
protected:
  void SetUp() override
  {
    TPTPFixture::SetUp();
    dir = TestSupport::makeScratchFolder("zelmarn_tptp_");
    ASSERT_FALSE(dir.empty());
    const char* tptp = std::getenv("TPTP");
    savedTPTP = tptp ? tptp : "";
    hadTPTP = tptp != nullptr;
  }
  void TearDown() override
  {
    if (hadTPTP) {
      setenv("TPTP", savedTPTP.c_str(), 1);
    } else {
      unsetenv("TPTP");
    }
    std::string cmd = "rm -rf '" + dir + "'";
    EXPECT_EQ(0, std::system(cmd.c_str()));
    TPTPFixture::TearDown();
  }

  void file(const std::string& name, const std::string& content)
  {
    std::ofstream(dir + "/" + name) << content;
  }

  // The names of the units read, in order, with a mark for included ones.
  std::vector<std::string> names(const std::string& input)
  {
    std::istringstream in(input);
    TPTP p(in);
    parse(p);
    std::vector<std::string> res;
    for (Unit* u : unitsOf(p)) {
      res.push_back(text(u) + (u->inference().included() ? " (included)" : ""));
    }
    return res;
  }

  std::string dir;
  std::string savedTPTP;
  bool hadTPTP;
};

// ---- include directives

TEST_F(TPTPInputTest, SelectionKeepsTheNamedUnitsInFileOrder)
{
  file("A.ax", "fof(a1, axiom, p1).\nfof(a2, axiom, p2).\nfof(a3, axiom, p3).\n");
  setOption("include", dir.c_str(), "");
  EXPECT_EQ((std::vector<std::string>{"p0", "p1 (included)", "p3 (included)", "p4"}),
            names("fof(b, axiom, p0).\ninclude('A.ax', [a3, a1]).\nfof(c, axiom, p4)."));
}

TEST_F(TPTPInputTest, FileIncludedFromASelectedFileIsReadWhole)
{
  file("A.ax", "fof(a1, axiom, p1).\ninclude('B.ax').\nfof(a2, axiom, p2).\n");
  file("B.ax", "fof(b1, axiom, q1).\nfof(b2, axiom, q2).\n");
  setOption("include", dir.c_str(), "");
  EXPECT_EQ((std::vector<std::string>{"p1 (included)", "q1 (included)", "q2 (included)"}),
            names("include('A.ax', [a1])."));
}

TEST_F(TPTPInputTest, IncludeSearchOrder)
{
  // below the problem's directory when no include directory is set
  file("Local.ax", "fof(l, axiom, local).");
  setOption("input_file", (dir + "/problem.p").c_str(), "");
  EXPECT_EQ((std::vector<std::string>{"local (included)"}), names("include('Local.ax')."));
  // else below $TPTP
  setOption("input_file", "", "");
  ASSERT_EQ(0, setenv("TPTP", dir.c_str(), 1));
  EXPECT_EQ((std::vector<std::string>{"local (included)"}), names("include('Local.ax')."));
  // the include option comes first, and names the path in the error
  setOption("include", "/nonexistent_dir", "");
  EXPECT_EQ("Parsing Error on line 1\ncannot open file /nonexistent_dir/Local.ax: No such file or directory\n", error("include('Local.ax')."));
}

TEST_F(TPTPInputTest, ForbiddenIncludeLoadsNothingButIsChecked)
{
  setOption("include", dir.c_str(), "");
  std::istringstream in("include('Missing.ax', [a]).\nfof(x, axiom, p).");
  TPTP p(in);
  p.addForbiddenInclude("Missing.ax");
  parse(p);
  EXPECT_EQ(1u, unitsOf(p).size());

  std::istringstream bad("include('Missing.ax', [a).");
  TPTP q(bad);
  q.addForbiddenInclude("Missing.ax");
  EXPECT_THROW(q.parse(), TPTP::ParseErrorException);
}

// The outer file is read in blocks, so text after an include directive may
// already be in the reader when the included file starts: it must come
// after that file, and a NUL byte in it must not be seen before its turn.
TEST_F(TPTPInputTest, TextReadAheadOfAnIncludeIsReadAfterIt)
{
  setOption("include", dir.c_str(), "");
  file("A.ax", "fof(a1, axiom, p1).\n");
  std::string padding = "%" + std::string(100000, 'x') + "\n";
  std::vector<std::string> expected = {"p0", "p1 (included)", "p2", "p1 (included)", "p3"};
  EXPECT_EQ(expected, names("fof(b, axiom, p0).\ninclude('A.ax').\nfof(c, axiom, p2).\n" + padding +
                            "include('A.ax').\n" + padding + "fof(d, axiom, p3)."));
  file("Bad.ax", "fof(a1, axiom, p1).\nfof(a2, axiom, q(a b)).\n");
  EXPECT_EQ("Parsing Error on line 2 of Bad.ax\nterm or formula expected at position 39 (text: b)\n",
            error(std::string("include('Bad.ax').\nfof(c, axiom, p2)\0.", 38)));
  EXPECT_EQ("Parsing Error on line 2\nBad character at position 34\n",
            error(std::string("include('A.ax').\nfof(c, axiom, p2)\0.", 36)));
}

TEST_F(TPTPInputTest, IncludeErrors)
{
  setOption("include", dir.c_str(), "");
  file("Cut.ax", "fof(a1, axiom, p1).\nfof(a2, axiom, p2");
  file("Self.ax", "fof(s, axiom, p).\ninclude('Self.ax').\n");
  file("Ping.ax", "include('Pong.ax').\n");
  file("Pong.ax", "include('Ping.ax').\n");
  file("Third.ax", "fof(t1, axiom, p).\n\nfof(t2, axiom, q(a b)).\n");
  file("Clean.ax", "fof(x, axiom, p).\n\n\n");
  EXPECT_EQ("Parsing Error on line 1\ncannot open file " + dir + "/Missing.ax: No such file or directory\n", error("include('Missing.ax')."));
  // a unit cut off by the end of its file is an error of that unit
  EXPECT_EQ("Parsing Error on line 2 of Cut.ax\n, or ) expected after the formula at position 37 (text: <eof>)\n",
            error("include('Cut.ax')."));
  // a cycle is refused rather than read without end, and named link by link
  EXPECT_EQ("Parsing Error on line 2 of Self.ax\ninclude cycle: Self.ax -> Self.ax\n", error("include('Self.ax')."));
  EXPECT_EQ("Parsing Error on line 1 of Pong.ax\ninclude cycle: Ping.ax -> Pong.ax -> Ping.ax\n",
            error("include('Ping.ax')."));
  // an included file counts its own lines and positions, and the including
  // file's count goes on after it
  EXPECT_EQ("Parsing Error on line 3 of Third.ax\nterm or formula expected at position 39 (text: b)\n",
            error("\n\n\n\n\n\n\n\n\ninclude('Third.ax')."));
  EXPECT_EQ("Parsing Error on line 11\n, or ) expected after the formula at position 51 (text: z)\n",
            error("\n\n\n\n\n\n\n\n\ninclude('Clean.ax', [x]).\nfof(c, axiom, p z)."));
}

// ---- the zelmarn directive

TEST_F(TPTPInputTest, OptionDirectiveSetsOptions)
{
  setOption("newcnf", "off", "off");
  setOption("inequality_splitting", "0", "0");
  read("zelmarn(option, newcnf, on).\nzelmarn(option, inequality_splitting, 3).");
  EXPECT_TRUE(Lib::env.options->newcnf());
  EXPECT_EQ(3, Lib::env.options->inequalitySplitting());
}

// A problem file is outside input: it may not name files for the run to
// write or programs for it to start, nor set options that set others.
TEST_F(TPTPInputTest, OptionDirectiveRefusesFilesAndPrograms)
{
  struct Case {
    const char* directive;
    const char* message;
  } cases[] = {
      {"zelmarn(option, latex_output, '/tmp/x.tex').",
       "option latex_output names a file to write and cannot be set by a zelmarn directive"},
      {"zelmarn(option, log_file, 'log').", "option log_file names a file to write and cannot be set by a zelmarn directive"},
      {"zelmarn(option, xml_output, 'x').", "option xml_output names a file to write and cannot be set by a zelmarn directive"},
      {"zelmarn(option, ltb_directory, 'd').",
       "option ltb_directory names a file to write and cannot be set by a zelmarn directive"},
      {"zelmarn(option, decode, 'dis+11_1_latex_output=x_60').",
       "option decode sets other options and cannot be set by a zelmarn directive"},
      {"zelmarn(option, forced_options, 'latex_output=x').",
       "option forced_options sets other options and cannot be set by a zelmarn directive"},
      {"zelmarn(option, show_interpolant, old_opt).",
       "option show_interpolant = old_opt runs an external program and cannot be set by a zelmarn directive"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string("Parsing Error on line 1\n") + c.message + "\n", error(c.directive)) << c.directive;
  }
  EXPECT_EQ("off", Lib::env.options->latexOutput());
  // interpolants computed in the prover itself are fine
  setOption("show_interpolant", "off", "off");
  EXPECT_EQ("", error("zelmarn(option, show_interpolant, old)."));
}

TEST_F(TPTPInputTest, ColourAndModelDirectives)
{
  std::istringstream in("fof(a, axiom, p0).\n"
                        "zelmarn(left_formula).\nfof(b, axiom, p1).\n"
                        "zelmarn(right_formula).\nfof(c, axiom, p2).\n"
                        "zelmarn(end_formula).\nfof(d, axiom, p3).\n"
                        "zelmarn(model_check, model_start).\n"
                        "fof(m, fact, p4).\ncnf(n, unknown, p5).\ntff(t, lemma, p6).\n"
                        "zelmarn(model_check, formulas_end).\nfof(m2, axiom, p7).\n"
                        "zelmarn(model_check, model_end).\nfof(e, axiom, p8).\n");
  TPTP p(in);
  parse(p);
  std::vector<Unit*> units = unitsOf(p);
  ASSERT_EQ(9u, units.size());
  Color colours[] = {COLOR_TRANSPARENT, COLOR_LEFT, COLOR_RIGHT, COLOR_TRANSPARENT};
  for (unsigned i = 0; i < 4; i++) {
    EXPECT_EQ(colours[i], units[i]->inheritedColor()) << i;
  }
  UnitInputType types[] = {UnitInputType::MODEL_DEFINITION, UnitInputType::MODEL_DEFINITION,
                           UnitInputType::HYPOTHESIS, UnitInputType::MODEL_DEFINITION, UnitInputType::AXIOM};
  for (unsigned i = 0; i < 5; i++) {
    EXPECT_EQ(types[i], units[4 + i]->inputType()) << i;
  }
}

TEST_F(TPTPInputTest, SymbolAndLatexDirectives)
{
  read("zelmarn(symbol, predicate, p, 1, left).\n"
       "zelmarn(symbol, function, f, 2, skip).\n"
       "zelmarn(latex, function, g, 1, \"\\\\gamma(a0)\").\n"
       "zelmarn(latex, predicate, q, 2, \"a0 \\\\sim a1\", true).");
  Signature* s = Lib::env.signature;
  EXPECT_EQ(COLOR_LEFT, s->getPredicate(s->getPredicateNumber("p", 1))->color());
  EXPECT_TRUE(s->getFunction(s->getFunctionNumber("f", 2))->skip());
  EXPECT_TRUE(Lib::env.colorUsed);
  EXPECT_EQ("\\\\gamma(a0)", theory->tryGetInterpretedLaTeXName(s->getFunctionNumber("g", 1), false));
  EXPECT_EQ("a0 \\\\sim a1", theory->tryGetInterpretedLaTeXName(s->getPredicateNumber("q", 2), true, true));
  // a symbol has one colour
  std::istringstream in("zelmarn(symbol, predicate, p, 1, right).");
  TPTP p(in);
  EXPECT_THROW(p.parse(), Lib::UserErrorException);
}

// ---- the time limit

// A read cut short by the time limit is never taken for the whole problem:
// the run ends with the time-limit report.
TEST_F(TPTPInputTest, TimeLimitPassedWhileReadingEndsTheRun)
{
  TestSupport::ControlledChild child([] {
    Lib::env.timer = Lib::Timer::instance();
    Lib::env.timer->reset();
    Lib::env.timer->start();
    // the limit is found by the reader, not posted by the clock
    Lib::Timer::s_timeLimitEnforcement = false;
    Lib::env.options->setTimeLimitInDeciseconds(1);
    // the clock's ticks cut sleeps short
    for (int i = 0; i < 2000 && Lib::env.timer->elapsedMilliseconds() < 250; i++) {
      usleep(1000);
    }
    std::istringstream in("fof(a, axiom, p).\nfof(b, axiom, q).\n");
    TPTP p(in);
    parse(p);
    std::cout << "returned " << Lib::List<Unit*>::length(p.units()) << " units\n";
  });
  auto r = child.finish();
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.out.find("Time limit reached!")) << r.out;
  EXPECT_EQ(std::string::npos, r.out.find("returned")) << r.out;
}

} // namespace
