/*
 * Checks the DIMACS reader and writer against exact texts, clause lists, warnings and error
 * reports. Input goes through one helper that returns the parsed clauses with whatever was
 * printed, or through another that returns the report of a refused input. The reader hands back
 * the last clause first while the writer keeps list order, so expected lists are reversed wherever
 * text is read back. Later tests cover files, round trips, statistics and the output of clauses
 * grouped by their first-order clause.
 */
#include "SAT/DIMACS.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/Random.hpp"
#include "SAT/SATClause.hpp"
#include "Support/DimacsProblems.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/UnitFixture.hpp"

using namespace SAT;
using TestSupport::clausesOf;
using TestSupport::Lits;
using TestSupport::litsOf;
using TestSupport::satClause;
using TestSupport::satList;

namespace {

// What the code under test prints through the environment's output.
class CapturedOutput {
public:
  // Redirects the environment's output for the lifetime of this object and puts the earlier stream
  // back on destruction, even when an exception leaves the scope. Both members are already built
  // when the constructor body hands out the address of the text stream.
  CapturedOutput() : _previous(Lib::env.getPriorityOutput()) { Lib::env.setPriorityOutput(&_text); }
  ~CapturedOutput() { Lib::env.setPriorityOutput(_previous); }
  std::string text() const { return _text.str(); }

private:
  std::ostream* _previous;
  std::ostringstream _text;
};

struct Parsed {
  std::vector<Lits> clauses; // as returned: the last clause of the input first
  unsigned maxVar;
  std::string printed;
};

// Parses a text that is expected to be accepted. The literals are copied out before the clauses
// are destroyed, so the result does not depend on the solver's clause objects.
Parsed parseText(const std::string& text)
{
  CapturedOutput out;
  std::istringstream in(text);
  Parsed res;
  // An arbitrary start value, so that a reader which fails to set the variable is noticed, also
  // where 0 is expected.
  res.maxVar = 12345;
  SATClauseList* l = DIMACS::parse(in, res.maxVar);
  res.clauses = litsOf(clausesOf(l));
  while (l) {
    // Popping takes the cell off the list and yields its clause, which is then destroyed
    // separately.
    SATClauseList::pop(l)->destroy();
  }
  res.printed = out.text();
  return res;
}

// The whole report of a refused input, as the program prints it.
std::string refusal(const std::string& text, std::string* printed = nullptr)
{
  // The capture is in place before parsing, so anything printed beside the exception can be handed
  // to the caller through the optional pointer.
  CapturedOutput out;
  std::istringstream in(text);
  unsigned maxVar;
  // Stays in place when no exception arrives, so an input accepted by mistake shows up as a
  // readable mismatch.
  std::string report = "<accepted>";
  try {
    DIMACS::parse(in, maxVar);
  } catch (DIMACS::ParseErrorException& e) {
    std::ostringstream cried;
    e.cry(cried);
    report = cried.str();
  }
  if (printed) {
    *printed = out.text();
  }
  return report;
}

const std::string VARS_WARNING = "Warning: DIMACS input mis-specifies the number of variables (";
const std::string CLAUSES_WARNING = "Warning: DIMACS input mis-specifies the number of clauses (";

// Wrong counts in the problem line only cause warnings, the one for variables before the one for
// clauses. The variable count returned is the largest variable read, not the declared one: "p cnf
// 5 1" with the single clause 1 gives 1. Line breaks do not separate clauses, only 0 does, so a
// lone 0 is an empty clause.
TEST(DIMACSParse, AcceptedInputs)
{
  // In the order returned, so the clause 1 -2, which comes first in the texts, stands last.
  const std::vector<Lits> twoClauses = {{2, 3}, {1, -2}};
  struct Case {
    const char* name;
    std::string text;
    std::vector<Lits> clauses;
    unsigned maxVar;
    std::string printed;
  } cases[] = {
      {"nothing declared, nothing read", "p cnf 0 0\n", {}, 0, ""},
      {"one clause a line", "p cnf 3 2\n1 -2 0\n2 3 0\n", twoClauses, 3, ""},
      {"all on one line", "p cnf 3 2\n1 -2 0 2 3 0\n", twoClauses, 3, ""},
      {"a clause across lines", "p cnf 3 2\n1\n-2 0 2\n3\n0\n", twoClauses, 3, ""},
      {"comments and blank lines first", "c a\n\n   c b c\n\np cnf 3 2\n1 -2 0\n2 3 0\n", twoClauses, 3, ""},
      {"tabs in the problem line", "p cnf\t2\t3\n1 2 0\n-1 0\n-2 0\n", {{-2}, {-1}, {1, 2}}, 2, ""},
      {"tabs and spaces alike", "p\tcnf \t 2\t\t3\n1\t2\t0\t-1 0 -2\t0", {{-2}, {-1}, {1, 2}}, 2, ""},
      {"a final 0 with no line end is an empty clause", "p cnf 1 2\n1 0\n0", {{}, {1}}, 1, ""},
      {"a final clause with no line end", "p cnf 2 1\n1 -2 0", {{1, -2}}, 2, ""},
      {"counts with no line end", "p cnf 0 0", {}, 0, ""},
      {"carriage returns", "p cnf 2 1\r\n1 -2 0\r\n", {{1, -2}}, 2, ""},
      {"a lone 0 between clauses", "p cnf 2 3\n1 0\n0\n2 0\n", {{2}, {}, {1}}, 2, ""},
      {"repeats and complements kept", "p cnf 1 1\n1 1 -1 0\n", {{1, 1, -1}}, 1, ""},
      {"the largest variable", "p cnf 2147483647 1\n-2147483647 5 0\n", {{-2147483647, 5}}, 2147483647, ""},
      {"too many variables declared", "p cnf 5 1\n1 0\n", {{1}}, 1, VARS_WARNING + "5 specified and 1 read).\n"},
      {"the largest count declared sizes nothing", "p cnf 4294967295 1\n1 0\n", {{1}}, 1,
       VARS_WARNING + "4294967295 specified and 1 read).\n"},
      {"blanks around the problem line's words", "  p  cnf 1 1  \t\r\n1 0\n", {{1}}, 1, ""},
      {"too many clauses declared", "p cnf 1 2\n1 0\n", {{1}}, 1, CLAUSES_WARNING + "2 specified and 1 read).\n"},
      {"both counts wrong", "p cnf 4 0\n-3 0\n", {{-3}}, 3,
       VARS_WARNING + "4 specified and 3 read).\n" + CLAUSES_WARNING + "0 specified and 1 read).\n"},
      {"no clause after a declaring problem line", "p cnf 3 2\n", {}, 0,
       VARS_WARNING + "3 specified and 0 read).\n" + CLAUSES_WARNING + "2 specified and 0 read).\n"},
  };
  for (const Case& c : cases) {
    Parsed p = parseText(c.text);
    EXPECT_EQ(c.clauses, p.clauses) << c.name;
    EXPECT_EQ(c.maxVar, p.maxVar) << c.name;
    EXPECT_EQ(c.printed, p.printed) << c.name;
  }
}

TEST(DIMACSParse, GeneratedLayoutsReadAlike)
{
  using TestSupport::DimacsLayout;
  // The last problem puts empty clauses at both ends and a clause with complementary literals
  // between them, which the reader must neither drop nor simplify.
  const TestSupport::Cnf problems[] = {
      TestSupport::planted(50, 213, 3, 11),
      TestSupport::pigeonhole(3),
      TestSupport::planted(4, 6, 1, 2),
      {{}, {7, -7}, {}},
  };
  const DimacsLayout layouts[] = {DimacsLayout::PLAIN, DimacsLayout::COMMENTS,         DimacsLayout::SPLIT,
                                  DimacsLayout::TABS,  DimacsLayout::NO_FINAL_NEWLINE, DimacsLayout::CRLF};
  for (const TestSupport::Cnf& p : problems) {
    // The same expectation holds for every layout, since a layout changes only the text around the
    // clauses.
    std::vector<Lits> expected(p.rbegin(), p.rend());
    for (DimacsLayout layout : layouts) {
      std::string text = TestSupport::dimacsText(p, layout, 9);
      Parsed got = parseText(text);
      EXPECT_EQ(expected, got.clauses) << text;
      EXPECT_EQ(TestSupport::largestVariable(p), got.maxVar) << text;
      // An empty output also shows that the generated problem line declares the counts that are
      // read.
      EXPECT_EQ("", got.printed) << text;
    }
  }
}

TEST(DIMACSParse, RefusedInputs)
{
  const std::string invalid = "Invalid input.\n";
  // Both counts must stand on the same line as "p cnf". Numbers on the next line do not complete
  // it, and a third one is refused as well.
  const std::string twoCounts = "Line 1: the problem line must hold two counts after \"p cnf\".\n";
  struct Case {
    const char* name;
    std::string text;
    std::string report;
  } cases[] = {
      {"empty input", "", invalid + "Line 1: the problem line is missing.\n"},
      {"blanks only", "  \n\t\n", invalid + "Line 3: the problem line is missing.\n"},
      {"comments only", "c one\nc two\n", invalid + "Line 3: the problem line is missing.\n"},
      {"a comment after the problem line", "p cnf 1 1\nc late\n1 0\n",
       invalid + "Line 2: a literal or 0 was expected.\n"},
      {"a clause without its 0 at the end", "p cnf 2 1\n1\n-2",
       invalid + "Line 2: the clause that begins here does not end with 0.\n"},
      {"a literal after the last 0", "p cnf 2 2\n1 0\n2", invalid + "Line 3: the clause that begins here does not end with 0.\n"},
      {"a % line after the clauses", "p cnf 1 1\n1 0\n%\n0\n", invalid + "Line 3: a literal or 0 was expected.\n"},
      {"minus 2^31 names no variable", "p cnf 1 1\n-2147483648 0\n", invalid + "Line 2: the number is out of range.\n"},
      {"2^31", "p cnf 1 1\n1 2147483648 0\n", invalid + "Line 2: the number is out of range.\n"},
      {"a huge literal", "p cnf 1 1\n99999999999999999999999 0\n", invalid + "Line 2: the number is out of range.\n"},
      {"letters after digits", "p cnf 1 1\n12abc 0\n", invalid + "Line 2: a literal or 0 was expected.\n"},
      {"junk after a closing 0", "p cnf 1 1\n1 0 junk\n", invalid + "Line 2: a literal or 0 was expected.\n"},
      {"a minus alone", "p cnf 1 1\n- 1 0\n", invalid + "Line 2: a literal or 0 was expected.\n"},
      {"no counts", "p cnf\n", invalid + twoCounts},
      {"one count", "p cnf 3\n", invalid + twoCounts},
      {"counts on the next line", "p cnf\n1 0\n", invalid + twoCounts},
      {"a third count", "p cnf 1 1 7\n1 0\n", invalid + twoCounts},
      {"p alone", "\n\np", invalid + "Line 3: the problem line must begin with \"p cnf\", not \"p\".\n"},
      {"another format word", "p dnf 1 1\n1 0\n",
       invalid + "Line 1: the problem line must begin with \"p cnf\", not \"p dnf 1 1\".\n"},
      {"a one-letter format word", "p c 1 1\n-1 0\n",
       invalid + "Line 1: the problem line must begin with \"p cnf\", not \"p c 1 1\".\n"},
      {"format word joined to p", "pcnf 1 1\n1 0\n",
       invalid + "Line 1: the problem line must begin with \"p cnf\", not \"pcnf 1 1\".\n"},
      {"something else than p", "c x\nx cnf 1 1\n1 0\n",
       invalid + "Line 2: the problem line must begin with \"p cnf\", not \"x cnf 1 1\".\n"},
      {"a long line is cut", "garbage " + std::string(100, 'g') + "\n",
       invalid + "Line 1: the problem line must begin with \"p cnf\", not \"garbage " + std::string(32, 'g') +
           "...\".\n"},
      {"a negative count", "p cnf -1 2\n", invalid + "Line 1: a count was expected in the problem line.\n"},
      {"a signed count", "p cnf +1 2\n", invalid + "Line 1: a count was expected in the problem line.\n"},
      {"a count beyond 32 bits", "p cnf 4294967296 1\n1 0\n",
       invalid + "Line 1: the number is out of range in the problem line.\n"},
      {"a word for a count", "p cnf x 1\n", invalid + "Line 1: a count was expected in the problem line.\n"},
  };
  // A quoted line is cut after 40 characters: "garbage " takes 8 of them, which leaves 32 of the
  // 100 letters before the dots.
  for (const Case& c : cases) {
    EXPECT_EQ(c.report, refusal(c.text)) << c.name;
  }
}

TEST(DIMACSParse, OneMessagePerError)
{
  std::string printed;
  // Without a problem line the first clause is taken for one. The exception carries the whole
  // report, and nothing is printed besides it.
  EXPECT_EQ("Invalid input.\nLine 1: the problem line must begin with \"p cnf\", not \"1 0\".\n",
            refusal("1 0\n", &printed));
  EXPECT_EQ("", printed);
}

TEST(DIMACSParse, RefusalIsAUserError)
{
  std::istringstream in("");
  unsigned maxVar;
  // Callers that handle user errors in general catch a refusal without knowing the parser's own
  // exception type.
  EXPECT_THROW(DIMACS::parse(in, maxVar), Lib::UserErrorException);
}

// Writes the text to a new scratch file and returns its name. The file is closed before the caller
// reads it, and removing it is left to the caller.
std::string writeFile(const std::string& text)
{
  std::string name;
  int fd = TestSupport::makeScratchFile("zelmarn-dimacs-", name);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(static_cast<ssize_t>(text.size()), write(fd, text.data(), text.size()));
  close(fd);
  return name;
}

TEST(DIMACSParse, Files)
{
  std::string name = writeFile("c a file\np cnf 2 2\n1 2 0\n-1 -2 0\n");
  unsigned maxVar = 0;
  SATClauseList* l = DIMACS::parse(name.c_str(), maxVar);
  EXPECT_EQ((std::vector<Lits>{{-1, -2}, {1, 2}}), litsOf(clausesOf(l)));
  EXPECT_EQ(2u, maxVar);
  SATClauseList::destroy(l);
  // With the file gone, its name serves as the first missing path in the loop below.
  std::remove(name.c_str());

  // A missing file and an empty name give the same system error, but the empty name leaves out the
  // "name: " prefix.
  for (const std::string& missing : {name, std::string("")}) {
    try {
      DIMACS::parse(missing.c_str(), maxVar);
      ADD_FAILURE() << "read " << missing;
    } catch (DIMACS::ParseErrorException& e) {
      std::ostringstream cried;
      e.cry(cried);
      std::string why = missing.empty() ? "" : missing + ": ";
      EXPECT_EQ("Cannot open file.\n" + why + "No such file or directory\n", cried.str()) << missing;
      EXPECT_EQ(0u, e.line());
    }
  }
  // a folder opens, and reading it fails
  std::string folder = TestSupport::temporaryFolder();
  try {
    DIMACS::parse(folder.c_str(), maxVar);
    ADD_FAILURE() << "read " << folder;
  } catch (Lib::FileReadException& e) {
    EXPECT_EQ("Cannot read " + folder + ": Is a directory", e.msg().c_str());
  }
}

std::string written(SATClauseList* l)
{
  std::ostringstream out;
  DIMACS::outputProblem(l, out);
  return out.str();
}

TEST(DIMACSWrite, PlainProblems)
{
  // A null list is the empty problem. The writer puts two spaces between the counts, which the
  // reader accepts.
  EXPECT_EQ("p cnf 0  0\n", written(nullptr));
  EXPECT_EQ("p cnf 2  2\n1 -2 0\n0\n", written(satList({satClause({1, -2}), satClause({})})));
  // the largest variable, not a count of them
  EXPECT_EQ("p cnf 9  2\n-9 0\n3 1 0\n", written(satList({satClause({-9}), satClause({3, 1})})));
  // An empty clause counts as a clause but names no variable, so the counts are 0 and 1.
  EXPECT_EQ("p cnf 0  1\n0\n", written(satList({satClause({})})));
}

TEST(DIMACSWrite, RoundTripKeepsClausesAndOrder)
{
  // A fixed seed keeps the generated problems the same from run to run.
  Lib::Random::setSeed(3);
  for (int round = 0; round < 20; round++) {
    std::vector<SATClause*> in;
    unsigned n = static_cast<unsigned>(Lib::Random::getInteger(12));
    for (unsigned i = 0; i < n; i++) {
      Lits lits;
      int len = Lib::Random::getInteger(5);
      for (int j = 0; j < len; j++) {
        // The early rounds use few variables, which makes repeated and complementary literals
        // within a clause likely. The later ones draw from nearly the whole range of int.
        int v = 1 + Lib::Random::getInteger(round < 10 ? 6 : 2147483646);
        lits.push_back(Lib::Random::getBit() ? v : -v);
      }
      in.push_back(satClause(lits));
    }
    SATClauseList* l = satList(in);
    std::string text = written(l);
    Parsed p = parseText(text);
    std::vector<Lits> expected = litsOf(in);
    // the reader hands back the last clause first
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(expected, p.clauses) << text;
    // No warning means that the counts the writer put in the problem line agree with the clauses
    // read back.
    EXPECT_EQ("", p.printed) << text;
    SATClauseList::destroy(l);
  }
}

TEST(DIMACSWrite, Statistics)
{
  // Nonzero start values show that both results are overwritten, also when there are no clauses or
  // only empty ones.
  unsigned clauses = 99, maxVar = 99;
  DIMACS::getStats(TestSupport::satClauses({{1, -7}, {}, {3}}), clauses, maxVar);
  EXPECT_EQ(3u, clauses);
  // The variable comes from the literal -7, so the sign is ignored when looking for the largest.
  EXPECT_EQ(7u, maxVar);
  DIMACS::getStats(SATClauseIterator::getEmpty(), clauses, maxVar);
  EXPECT_EQ(0u, clauses);
  EXPECT_EQ(0u, maxVar);
  DIMACS::getStats(TestSupport::satClauses({{}, {}}), clauses, maxVar);
  EXPECT_EQ(2u, clauses);
  EXPECT_EQ(0u, maxVar);
}

class DIMACSGrounded : public TestSupport::UnitFixture {};

TEST_F(DIMACSGrounded, KeysInMapOrderNewestFirstAndReadBack)
{
  SATClause::NamingContext context;
  {
    DIMACS::GroundedClauses empty;
    std::ostringstream out;
    DIMACS::outputGroundedProblem(empty, context, out);
    EXPECT_EQ("p cnf 0  0\n", out.str());
  }
  Kernel::Clause* c1 = input({lit("p", true)});
  Kernel::Clause* c2 = input({lit("q", false)});
  DIMACS::GroundedClauses map;
  map.pushToKey(c1, satClause({1}));
  // The later clause of a key is written first, so 1 -4 comes before 1 in the expected text.
  map.pushToKey(c1, satClause({1, -4}));
  map.pushToKey(c2, satClause({-2}));
  std::ostringstream out;
  DIMACS::outputGroundedProblem(map, context, out);

  std::string byKey[2] = {"1 -4 0\n1 0\n", "-2 0\n"};
  // The order of the keys is up to the map, so the test asks which one comes first and builds the
  // expected text to match.
  Kernel::Clause* first = map.keyIterator().next();
  std::string body = first == c1 ? byKey[0] + byKey[1] : byKey[1] + byKey[0];
  EXPECT_EQ("p cnf 4  3\n" + body, out.str());

  // the text reads back as the same clauses, with no warning and no empty
  // clause after them
  Parsed back = parseText(out.str());
  EXPECT_EQ("", back.printed);
  EXPECT_EQ(4u, back.maxVar);
  // Reading reverses the whole text. With c1 first, the text holds 1 -4, then 1, then -2, so the
  // reader returns -2, 1 and 1 -4.
  std::vector<Lits> written = first == c1 ? std::vector<Lits>{{-2}, {1}, {1, -4}} : std::vector<Lits>{{1}, {1, -4}, {-2}};
  EXPECT_EQ(written, back.clauses);
}

} // namespace
