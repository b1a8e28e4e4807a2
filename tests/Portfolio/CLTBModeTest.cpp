/*
 * Checks how a batch file is split, read and turned into result files, by feeding text to the
 * reader and comparing its errors, limits, includes and paths with fixed tables. The text builders
 * at the top assemble whole batches, and readError turns a raised user error into a string that a
 * table can hold. Because the reader writes into the process-wide env.options, the fixtures keep a
 * copy and put it back after each test. Tests that need real files work in a scratch folder of
 * their own. The last tests cover slice times, status names and learning from solution files.
 */
#include "Portfolio/CLTBMode.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Problem.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/TPTP.hpp"
#include "Portfolio/CLTBProblem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/TemporaryFolder.hpp"

using namespace CASC;
using Lib::env;
using Lib::vstring;
using Shell::Options;

namespace {

// An empty section still needs both of its marker lines, since the reader expects them in this
// order after the configuration. Tests that look only at configuration lines append these two.
const char* const INCLUDES = "% SZS start BatchIncludes\n% SZS end BatchIncludes\n";
const char* const PROBLEMS = "% SZS start BatchProblems\n% SZS end BatchProblems\n";

// The caller ends each line with its own newline. Without it the end marker would join the last
// parameter and no longer stand as a line.
std::string config(const std::string& lines)
{
  return "% SZS start BatchConfiguration\n" + lines + "% SZS end BatchConfiguration\n";
}

std::string withLimit(const std::string& includes, const std::string& problems)
{
  return config("limit.time.problem.wc 60\n") + "% SZS start BatchIncludes\n" + includes +
         "% SZS end BatchIncludes\n% SZS start BatchProblems\n" + problems + "% SZS end BatchProblems\n";
}

// The message of the user error that reading text raises, "" when none.
std::string readError(const std::string& text, bool first, CLTBMode& mode, int& deadline)
{
  std::istringstream in(text);
  try {
    // The deadline is assigned only when reading succeeds. After an error it keeps the caller's
    // value, so callers look at the message first.
    deadline = mode.readInput(in, first);
  } catch (Lib::UserErrorException& e) {
    return e.msg().c_str();
  }
  return "";
}

// Gives each test the options as they were and undoes what the test or the reader changed. The
// copy is owned here and freed in TearDown. Restoring assigns into the existing object instead of
// swapping the pointer, so whoever holds env.options keeps a valid one.
class BatchReader : public ::testing::Test {
protected:
  void SetUp() override { _saved = new Options(*env.options); }
  void TearDown() override
  {
    *env.options = *_saved;
    delete _saved;
  }
  Options* _saved;
};

TEST_F(BatchReader, FormatErrorsInTheirExactWords)
{
  // The flag first says whether the text begins with the header lines for category and training
  // data, which only the first batch of a file has. For the overflow rows, 2147484 s is 2147484000
  // ms, above the largest int 2147483647, and 4294968 s is 4294968000 ms, which in 32 unsigned
  // bits would leave just 704 ms.
  struct Case {
    std::string text;
    bool first;
    const char* message;
  } cases[] = {
      {"no category\ntraining_data d\n", true, "division category not found"},
      {"division.category\ntraining_data d\n", true, "division category not found"},
      {"division.category LTB.ISA\nno training\n", true, "training_directory not found"},
      {"division.category LTB.ISA\ntraining_data\n", true, "training_directory not found"},
      {"% SZS start Batch\n", false, "\"% SZS start BatchConfiguration\" expected, \"% SZS start Batch\" found."},
      {"% SZS start BatchConfiguration\nlimit.time.problem.wc 60\n", false,
       "\"% SZS end BatchConfiguration\" expected, \"\" found."},
      {config("") + "x\n", false, "\"% SZS start BatchIncludes\" expected, \"x\" found."},
      {config("limit.time.problem.wc  60\n") + INCLUDES + PROBLEMS, false,
       "unexpected \"limit.time.problem.wc\" specification: \"limit.time.problem.wc  60\""},
      {config("limit.time.overall.wc 6x\n") + INCLUDES + PROBLEMS, false,
       "unexpected \"limit.time.overall.wc\" specification: \"limit.time.overall.wc 6x\""},
      {config("limit.time.problem.wc -5\n") + INCLUDES + PROBLEMS, false,
       "unexpected \"limit.time.problem.wc\" specification: \"limit.time.problem.wc -5\""},
      // the product with 1000 would wrap in 32 bits
      {config("limit.time.problem.wc 2147484\n") + INCLUDES + PROBLEMS, false,
       "unexpected \"limit.time.problem.wc\" specification: \"limit.time.problem.wc 2147484\""},
      {config("limit.time.overall.wc 4294968\n") + INCLUDES + PROBLEMS, false,
       "unexpected \"limit.time.overall.wc\" specification: \"limit.time.overall.wc 4294968\""},
      {config("\n") + INCLUDES + PROBLEMS, false, "unknown batch configuration parameter: \"\""},
      {config("limit.memory 5\n") + INCLUDES + PROBLEMS, false,
       "unknown batch configuration parameter: \"limit.memory 5\""},
      {withLimit("\n", ""), false, "Include specification must contain the file name enclosed in the ' characters:\"\"."},
      {withLimit("include(a.ax).\n", ""), false,
       "Include specification must contain the file name enclosed in the ' characters:\"include(a.ax).\"."},
      {withLimit("include('a.ax).\n", ""), false,
       "Include specification must contain the file name enclosed in the ' characters:\"include('a.ax).\"."},
      {withLimit("", "\n"), false, "Two file names separated by a single space expected:\"\". (line 7)"},
      {withLimit("", "p.p\n"), false, "Two file names separated by a single space expected:\"p.p\". (line 7)"},
      {withLimit("", " p.p\n"), false, "Two file names separated by a single space expected:\" p.p\". (line 7)"},
      {withLimit("", "p.p \n"), false, "Two file names separated by a single space expected:\"p.p \". (line 7)"},
      // a third name, or an empty second one, would send the result elsewhere
      {withLimit("", "q.p q.out\np.p my result.out\n"), false,
       "Two file names separated by a single space expected:\"p.p my result.out\". (line 8)"},
      {withLimit("", "p.p  p.out\n"), false,
       "Two file names separated by a single space expected:\"p.p  p.out\". (line 7)"},
      {config("limit.time.problem.wc 60\n") + "% SZS start BatchIncludes\n% SZS end Includes\n" + PROBLEMS, false,
       "\"% SZS end BatchIncludes\" expected, \"% SZS end Includes\" found."},
      {config("limit.time.problem.wc 60\n") + INCLUDES + "% SZS start BatchProblems\np.p o\n", false,
       "\"% SZS end BatchProblems\" expected, \"\" found."},
      {config("execution.order x\n") + INCLUDES + PROBLEMS, false,
       "either the problem time limit or the batch time limit must be specified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new reader for each row, so that limits or includes taken in before one row's error cannot
    // affect the next.
    CLTBMode mode;
    int deadline = 0;
    EXPECT_EQ(c.message, readError(c.text, c.first, mode, deadline));
  }
}

TEST_F(BatchReader, TimeLimitsAndDeadline)
{
  // The deadline is the start time plus the overall limit in milliseconds: 1000 + 3600 x 1000 =
  // 3601000. Without an overall limit it is 268435455, however large the problem limit is. An
  // overall limit of 0 is a real limit and puts the deadline at the start itself, while a problem
  // limit of 0 in the table means that none was given.
  struct Case {
    const char* lines;
    int problemLimit;
    int deadline; // with the batch started at 1000 ms
  } cases[] = {
      {"limit.time.overall.wc 3600\n", 0, 3601000},
      {"limit.time.problem.wc 60\n", 60000, 268435455},
      {"limit.time.problem.wc 20\nlimit.time.overall.wc 100\n", 20000, 101000},
      {"limit.time.problem.wc 2147483\n", 2147483000, 268435455},
      {"limit.time.overall.wc 0\n", 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    CLTBMode mode;
    // Must be set before reading, because the reader adds the overall limit to it to get the
    // deadline it returns.
    mode._startTime = 1000;
    int deadline = 0;
    ASSERT_EQ("", readError(config(c.lines) + INCLUDES + PROBLEMS, false, mode, deadline));
    EXPECT_EQ(c.problemLimit, mode._problemTimeLimit);
    EXPECT_EQ(c.deadline, deadline);
  }
}

TEST_F(BatchReader, AnOverallLimitPastTheClockRangeIsRefused)
{
  CLTBMode mode;
  // The limit alone fits an int, as 200000 s is 200000000 ms. Added to this start it gives
  // 2200000000, past 2147483647, so the sum has to be checked as well as the product.
  mode._startTime = 2000000000;
  int deadline = 0;
  EXPECT_EQ("unexpected \"limit.time.overall.wc\" specification: \"limit.time.overall.wc 200000\"",
            readError(config("limit.time.overall.wc 200000\n") + INCLUDES + PROBLEMS, false, mode, deadline));
}

TEST_F(BatchReader, HeaderCategoryAndEitherTrainingKey)
{
  // The category name is mapped, not copied: LTB.HOL becomes HLL and LTB.HL4 becomes HH4. A name
  // outside the known ones is no error but gives OTHER, and words after the second are ignored.
  struct Case {
    const char* header;
    Category category;
    const char* training;
  } cases[] = {
      {"division.category LTB.HOL\ntraining_data t1\n", Category::HLL, "t1"},
      {"division.category LTB.HL4\ntraining_directory t2\n", Category::HH4, "t2"},
      // the second word counts, wherever the key stands
      {"% division.category LTB.ISA\n% training_data t3 x\n", Category::OTHER, "training_data"},
      {"division.category LTB.ISA x\ntraining_data t3 x\n", Category::ISA, "t3"},
      {"division.category LTB.MZR\ntraining_data t4\n", Category::MZR, "t4"},
      {"division.category LTB.XYZ\ntraining_data t5\n", Category::OTHER, "t5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    CLTBMode mode;
    int deadline = 0;
    ASSERT_EQ("", readError(std::string(c.header) + withLimit("", ""), true, mode, deadline));
    EXPECT_EQ(c.category, mode._category);
    EXPECT_EQ(c.training, mode._trainingDirectory);
  }
}

TEST_F(BatchReader, AnswersOnlyForTheWordAnswer)
{
  // The word must match whole, at any place after the key: "Proof Answer" counts and "Answers"
  // does not. Both the desired and the required key can switch answers on.
  struct Case {
    const char* line;
    bool answers;
  } cases[] = {
      {"output.desired Proof Answer\n", true},
      {"output.required Answer\n", true},
      {"output.desired Answers\n", false},
      {"output.required Assurance\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The reader writes this option, so each row starts from off. Otherwise the value left by the
    // first row could pass for the result of a later one.
    env.options->set("question_answering", "off");
    CLTBMode mode;
    int deadline = 0;
    // The limit line is there only because a configuration without any time limit is refused,
    // which would hide what the row tests.
    ASSERT_EQ("", readError(config(std::string(c.line) + "limit.time.problem.wc 1\n") + INCLUDES + PROBLEMS, false,
                            mode, deadline));
    EXPECT_EQ(c.answers, mode._questionAnswering);
    EXPECT_EQ(c.answers, env.options->questionAnswering() == Options::QuestionAnsweringMode::ANSWER_LITERAL);
  }
}

TEST_F(BatchReader, IncludesRunBackwardsAndProblemsInFileOrder)
{
  CLTBMode mode;
  int deadline = 0;
  // The include name runs from the first quote to the last one on the line, so the third line
  // yields "c' y 'd" with the inner quotes kept. Text before and after the quotes is ignored.
  ASSERT_EQ("", readError(withLimit("include('a.ax').\ninclude('Axioms/b.ax'). % x\nx 'c' y 'd'\n",
                                    "p.p out/p.out\nq.p q.out\n"),
                          false, mode, deadline));
  std::vector<std::string> includes;
  // The include list comes out last line first, unlike the problems. Code that loads the includes
  // has to allow for this to keep the axioms in the order of the file.
  for (Lib::List<vstring>* l = mode._theoryIncludes; l; l = l->tail()) {
    includes.push_back(l->head().c_str());
  }
  EXPECT_EQ((std::vector<std::string>{"c' y 'd", "Axioms/b.ax", "a.ax"}), includes);
  ASSERT_EQ(2u, mode._problemFiles.size());
  EXPECT_EQ("p.p", mode._problemFiles[0].first);
  EXPECT_EQ("out/p.out", mode._problemFiles[0].second);
  EXPECT_EQ("q.p", mode._problemFiles[1].first);
  EXPECT_EQ("q.out", mode._problemFiles[1].second);
}

// ---------------------------------------------------------------- files

class BatchFiles : public BatchReader {
protected:
  void SetUp() override
  {
    BatchReader::SetUp();
    _dir = TestSupport::makeScratchFolder("zelmarn_batch_");
    // Stops before any test body runs without a folder: with an empty name, write would build
    // paths that start at the root directory.
    ASSERT_FALSE(_dir.empty());
  }
  void TearDown() override
  {
    std::string command = "rm -rf '" + _dir + "'";
    ASSERT_EQ(0, std::system(command.c_str()));
    BatchReader::TearDown();
  }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement and
  // the next step sees the whole text.
  void write(const std::string& name, const std::string& text) { std::ofstream(_dir + "/" + name) << text; }
  // A file that cannot be opened reads as the empty string, so a comparison with expected content
  // also fails when the file is not there.
  std::string read(const std::string& name)
  {
    std::ifstream in(_dir + "/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string _dir;
};

TEST_F(BatchFiles, IncludesGiveUnitsInIncludeLineOrder)
{
  // Two axioms in the first file and one in each other show both orders at once: files follow
  // their include lines, and units keep their order inside a file, although the reader holds the
  // includes backwards.
  write("a.ax", "fof(a1,axiom,pa).\nfof(a2,axiom,pa2).\n");
  write("b.ax", "fof(b1,axiom,pb).\n");
  write("c.ax", "fof(c1,axiom,pc).\n");
  CLTBMode mode;
  int deadline = 0;
  ASSERT_EQ("", readError(withLimit("include('" + _dir + "/a.ax').\ninclude('" + _dir + "/b.ax').\ninclude('" +
                                        _dir + "/c.ax').\n",
                                    ""),
                          false, mode, deadline));
  // the names are kept only when asked for
  env.options->set("output_axiom_names", "on");
  mode.loadIncludes();
  std::vector<std::string> names;
  for (Kernel::UnitList* u = mode._baseProblem->units(); u; u = u->tail()) {
    EXPECT_TRUE(u->head()->inference().included());
    vstring name;
    // The name is set to what was recorded for the unit. A unit without one would add an empty
    // entry and make the list comparison fail.
    Parse::TPTP::findAxiomName(u->head(), name);
    names.push_back(name.c_str());
  }
  EXPECT_EQ((std::vector<std::string>{"a1", "a2", "b1", "c1"}), names);
}

TEST_F(BatchFiles, BadIncludesStopTheBatch)
{
  write("conj.ax", "fof(a,axiom,p).\nfof(c,conjecture,p).\n");
  // The last row names the scratch folder itself. A folder can be opened for reading, but the read
  // then fails, which is why its message differs from that of a file that does not exist.
  struct Case {
    std::string name;
    std::string message;
  } cases[] = {
      {"conj.ax", "Axiom file " + _dir + "/conj.ax contains a conjecture."},
      {"none.ax", "Cannot open included file: " + _dir + "/none.ax: No such file or directory"},
      {"", "Cannot read " + _dir + "/: Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLTBMode mode;
    int deadline = 0;
    // Reading the batch does not open the include files, so it succeeds for these names too. The
    // errors come only from loadIncludes.
    ASSERT_EQ("", readError(withLimit("include('" + _dir + "/" + c.name + "').\n", ""), false, mode, deadline));
    try {
      mode.loadIncludes();
      // Records a failure without leaving the test, so the remaining rows still run when one
      // include is wrongly accepted.
      ADD_FAILURE() << "no error";
    } catch (Lib::UserErrorException& e) {
      EXPECT_EQ(c.message, e.msg().c_str());
    }
  }
}

TEST_F(BatchFiles, OutputPathsThatWouldDestroyOrLoseAFileAreRefused)
{
  // The files and folders the rows refer to: inputs that an output could overwrite, a folder to
  // spell a path in a second way, and a folder sub/p.out that stands where an output file should
  // go.
  write("p.p", "fof(c,conjecture,p).\n");
  write("q.p", "fof(c,conjecture,q).\n");
  write("a.ax", "fof(a,axiom,p).\n");
  mkdir((_dir + "/sub").c_str(), 0700);
  mkdir((_dir + "/sub/p.out").c_str(), 0700);
  // Paths are compared by the place they lead to, not by spelling: sub/../p.out and p.out clash.
  // With an output directory set, only the last part of a name is kept, so a/x.out and b/x.out
  // both become x.out in that directory and clash too. The messages quote the path as the batch
  // spelled it.
  struct Case {
    std::string problems;
    std::string ltbDirectory;
    std::string message;
  } cases[] = {
      {"p.p " + _dir + "/p.out\nq.p " + _dir + "/sub/../p.out\n", "",
       "Two problems of the batch write the same output file: " + _dir + "/sub/../p.out"},
      {"p.p a/x.out\nq.p b/x.out\n", _dir.c_str(), "Two problems of the batch write the same output file: " + _dir +
                                                      "/x.out"},
      {"p.p " + _dir + "/q.p\nq.p " + _dir + "/q.out\n", "",
       "An output file of the batch is one of its input files: " + _dir + "/q.p, read by " + _dir + "/q.p as " + _dir +
           "/q.p"},
      {"p.p " + _dir + "/a.ax\n", "",
       "An output file of the batch is one of its input files: " + _dir + "/a.ax, read by the batch as " + _dir + "/a.ax"},
      // the batch file itself, named another way
      {"p.p " + _dir + "/sub/../batch.txt\n", "",
       "An output file of the batch is one of its input files: " + _dir + "/sub/../batch.txt, read by the batch as " +
           _dir + "/batch.txt"},
      {"p.p " + _dir + "/p.out\nq.p " + _dir + "/q.out\n", "", ""},
      // a proof that cannot be written is lost: refused before the run
      {"p.p " + _dir + "/none/p.out\n", "",
       "Cannot write the output file " + _dir + "/none/p.out: No such file or directory"},
      {"p.p Results/p.out\n", _dir + "/none",
       "Cannot write the output file " + _dir + "/none/p.out: No such file or directory"},
      {"p.p " + _dir + "/a.ax/p.out\n", "",
       "Cannot write the output file " + _dir + "/a.ax/p.out: Not a directory"},
      {"p.p " + _dir + "/sub/p.out\n", "", "Cannot write the output file " + _dir + "/sub/p.out: Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problems);
    // Set for each row, so the directory of one row does not carry over into the next.
    env.options->set("ltb_directory", c.ltbDirectory.c_str());
    // Makes the batch file one of the inputs to protect. No such file is created here, so the
    // clash must be found from the path alone.
    env.options->setInputFile((_dir + "/batch.txt").c_str());
    CLTBMode mode;
    int deadline = 0;
    ASSERT_EQ("", readError(withLimit("include('" + _dir + "/a.ax').\n", c.problems), false, mode, deadline));
    std::string message;
    try {
      // The argument is the folder against which relative problem names are resolved, which is how
      // q.p in a row becomes the full path in its message.
      mode.checkOutputPaths(_dir.c_str());
    } catch (Lib::UserErrorException& e) {
      message = e.msg().c_str();
    }
    EXPECT_EQ(c.message, message);
  }
}

// A batch file cut anywhere, or read with CR LF line ends, is either solved
// batch by batch as far as its whole batches go, or refused: never does a
// batch begun pass for no batch, and text after the last batch that begins
// none is ignored.
TEST_F(BatchReader, BatchFilesCutAnywhereAreSolvedWholeOrRefused)
{
  const std::string one = "division.category LTB.ISA\ntraining_data T\n" + withLimit("include('a.ax').\n", "p.p p.out\n");
  const std::string two = withLimit("", "q.p q.out\n");
  const std::string file = one + two + "\n% a comment\n";
  // Each end position leaves out the last newline, because an end marker that closes the text
  // without a newline still completes its batch.
  const size_t oneEnd = one.size() - 1, twoEnd = one.size() + two.size() - 1;
  for (bool crlf : {false, true}) {
    // Runs from the empty text up to and including the uncut file, so both ends of the range are
    // covered.
    for (size_t cut = 0; cut <= file.size(); cut++) {
      std::string text = file.substr(0, cut);
      SCOPED_TRACE(text);
      if (crlf) {
        // The insertion moves the newline to at + 1, so the search goes on from at + 2. Starting
        // any earlier would find the same newline again and never end.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
          text.insert(at, "\r");
        }
      }
      std::vector<std::pair<std::string, int>> batches;
      std::string message;
      std::istringstream in(text);
      try {
        CLTBMode::forEachBatch(in, "b.txt", [&](std::istream& batch, bool first, int firstLine, const BatchFileLines&) {
          // The extra parentheses around the first iterator are needed: without them the line
          // would declare a function instead of a string.
          std::string lines((std::istreambuf_iterator<char>(batch)), std::istreambuf_iterator<char>());
          EXPECT_EQ(first, batches.empty());
          // Carriage returns are gone before a batch reaches its reader, so the same expected text
          // serves for both kinds of line end.
          EXPECT_EQ(std::string::npos, lines.find('\r'));
          batches.emplace_back(lines, firstLine);
        });
      } catch (Lib::UserErrorException& e) {
        message = e.msg().c_str();
      }
      // a cut inside the end line leaves a line that is no end line
      size_t whole = cut < oneEnd ? 0 : cut < twoEnd ? 1 : 2;
      ASSERT_EQ(whole, batches.size()) << message;
      if (whole > 0) {
        // The whole text is expected even when the cut took the last newline, so each line is
        // handed on with a newline of its own.
        EXPECT_EQ(one, batches[0].first);
        EXPECT_EQ(1, batches[0].second);
      }
      if (whole > 1) {
        EXPECT_EQ(two, batches[1].first);
        EXPECT_EQ(12, batches[1].second);
      }
      // the second batch begins with its first line's "% SZS "; less of it
      // is a comment
      bool inside = (cut >= oneEnd + 1 + 6 && cut < twoEnd) || (whole == 0 && cut > 0);
      if (whole == 0) {
        EXPECT_NE(std::string::npos, message.find(cut == 0 ? "holds no batch" : "inside the batch begun at line 1"))
            << message;
      } else if (inside) {
        EXPECT_NE(std::string::npos, message.find("inside the batch begun at line 12")) << message;
      } else {
        EXPECT_EQ("", message);
      }
    }
  }
  // An unfinished batch is reported with the last line of the file, the line where the batch began
  // and the marker that was due next. A section already opened lacks its end marker, one not yet
  // opened its start marker.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "The batch file b.txt holds no batch: \"% SZS end BatchProblems\" not found"},
      {"% only a comment\n\n", "The batch file b.txt holds no batch: \"% SZS end BatchProblems\" not found"},
      {"division.category LTB.ISA\ntraining_data T\n",
       "The batch file b.txt ends at line 2 inside the batch begun at line 1: "
       "\"% SZS start BatchConfiguration\" expected"},
      {"division.category LTB.ISA\ntraining_data T\n% SZS start BatchConfiguration\nlimit.time.problem.wc 6\n",
       "The batch file b.txt ends at line 4 inside the batch begun at line 1: "
       "\"% SZS end BatchConfiguration\" expected"},
      {"x\n% SZS start BatchConfiguration\n% SZS end BatchConfiguration\n% SZS start BatchIncludes\n",
       "The batch file b.txt ends at line 4 inside the batch begun at line 1: \"% SZS end BatchIncludes\" expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    std::string message;
    try {
      CLTBMode::forEachBatch(in, "b.txt",
                             [](std::istream&, bool, int, const BatchFileLines&) { ADD_FAILURE() << "a batch"; });
    } catch (Lib::UserErrorException& e) {
      message = e.msg().c_str();
    }
    EXPECT_EQ(c.message, message);
  }
}

// Before the first batch runs, the lines of every batch are known: a
// malformed batch's up to its fault, a batch cut off up to the file's end;
// the faults are still reported at their turn.
TEST_F(BatchReader, EveryBatchsLinesAreKnownBeforeTheFirstRuns)
{
  const std::string text = "division.category LTB.ISA\ntraining_data T\n" +
                           withLimit("include('a.ax').\n", "p.p p.out\n") + withLimit("", "q.p q.out\nbad\n") +
                           config("limit.time.problem.wc 60\n") + INCLUDES + "% SZS start BatchProblems\nr.p r.out\n";
  std::istringstream in(text);
  std::vector<BatchFileLines> seen;
  std::string message;
  try {
    CLTBMode::forEachBatch(in, "b.txt", [&](std::istream&, bool, int, const BatchFileLines& file) {
      // A copy is kept, because the checks come after forEachBatch has thrown.
      seen.push_back(file);
    });
  } catch (Lib::UserErrorException& e) {
    message = e.msg().c_str();
  }
  EXPECT_EQ("The batch file b.txt ends at line 27 inside the batch begun at line 21: \"% SZS end BatchProblems\" "
            "expected",
            message);
  // the two whole batches ran, the second to fail in its own reader
  ASSERT_EQ(2u, seen.size());
  // What the first call received. It already lists three batches, though the third is never handed
  // over, so the lines were gathered before any batch ran.
  const BatchFileLines& file = seen[0];
  ASSERT_EQ(3u, file.size());
  using Pair = std::pair<vstring, vstring>;
  EXPECT_EQ(1, file[0].firstLine);
  ASSERT_EQ(1u, file[0].axiomFiles.size());
  EXPECT_EQ("a.ax", file[0].axiomFiles[0]);
  ASSERT_EQ(1u, file[0].problems.size());
  EXPECT_EQ(Pair("p.p", "p.out"), file[0].problems[0]);
  EXPECT_EQ(12, file[1].firstLine);
  // The line "bad" is where collecting stops for this batch. The problem before it is kept, so its
  // files are still known to the batches that run earlier.
  ASSERT_EQ(1u, file[1].problems.size());
  EXPECT_EQ(Pair("q.p", "q.out"), file[1].problems[0]);
  EXPECT_EQ(21, file[2].firstLine);
  ASSERT_EQ(1u, file[2].problems.size());
  EXPECT_EQ(Pair("r.p", "r.out"), file[2].problems[0]);
}

TEST(BatchPaths, ProblemAndOutputPaths)
{
  EXPECT_EQ("dir/p.p", CLTBMode::problemPath("dir", "p.p"));
  EXPECT_EQ("./sub/p.p", CLTBMode::problemPath(".", "sub/p.p"));
  // an absolute name is used as it is
  EXPECT_EQ("/abs/p.p", CLTBMode::problemPath("dir", "/abs/p.p"));
  // There is no fixture in this test, so it saves and restores the options itself.
  Options saved(*env.options);
  env.options->set("ltb_directory", "/tmp/out");
  // With an output directory set, the folder part of the name is dropped and only the file name is
  // placed there.
  EXPECT_EQ("/tmp/out/p1.out", CLTBMode::outputPath("res/p1.out"));
  EXPECT_EQ("/tmp/out/p1.out", CLTBMode::outputPath("p1.out"));
  env.options->set("ltb_directory", "");
  EXPECT_EQ("res/p1.out", CLTBMode::outputPath("res/p1.out"));
  *env.options = saved;
}

// A result file has the mode any file the process makes has, whether it
// is linked in under a fresh name or renamed over an earlier file, and the
// folder holds nothing else afterwards.
TEST_F(BatchFiles, AWholeFileWriteTakesItsModeFromTheUmask)
{
  // The expected mode is 0666 less the bits of the umask: 027 gives 0640 and 077 gives 0600. It
  // has to be the same over an earlier file, whose own mode must not be taken over.
  struct Case {
    mode_t umask;
    bool earlier; // a file of that name is there already
    mode_t mode;
  } cases[] = {
      {022, false, 0644}, {027, false, 0640}, {077, false, 0600},
      {022, true, 0644},  {027, true, 0640},  {077, true, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.umask) + (c.earlier ? " over an earlier file" : " fresh"));
    if (c.earlier) {
      write("out", "old\n");
    }
    // The umask belongs to the whole process. It is put back right after the write, before the
    // first assertion that could leave the test.
    mode_t before = umask(c.umask);
    vstring error;
    bool written = CLTBProblem::writeWholeFile((_dir + "/out").c_str(), "proof\n", error);
    umask(before);
    ASSERT_TRUE(written) << error;
    struct stat st;
    ASSERT_EQ(0, stat((_dir + "/out").c_str(), &st));
    // The mask removes the file type bits, so that only the permissions are compared.
    EXPECT_EQ(c.mode, st.st_mode & 07777);
    EXPECT_EQ("proof\n", read("out"));
    auto entries = std::filesystem::directory_iterator(_dir);
    EXPECT_EQ(1, std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
    // Without this the next row meant to write a fresh name would find the file of this one.
    std::filesystem::remove(_dir + "/out");
  }
}

TEST_F(BatchFiles, WholeFileWritesReplaceAPlantedLink)
{
  write("target", "keep me\n");
  ASSERT_EQ(0, symlink((_dir + "/target").c_str(), (_dir + "/out").c_str()));
  vstring error;
  ASSERT_TRUE(CLTBProblem::writeWholeFile((_dir + "/out").c_str(), "proof\n", error)) << error;
  struct stat st;
  // lstat looks at the name itself. stat would follow a link and report a regular file even if the
  // link were still in place.
  ASSERT_EQ(0, lstat((_dir + "/out").c_str(), &st));
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ("proof\n", read("out"));
  EXPECT_EQ("keep me\n", read("target"));

  // a second write replaces the whole file and leaves no temporary file
  ASSERT_TRUE(CLTBProblem::writeWholeFile((_dir + "/out").c_str(), "p\n", error)) << error;
  EXPECT_EQ("p\n", read("out"));
  // The option -A also counts names that begin with a dot, as the temporary files do. Only target
  // and out may be left.
  std::string command = "test $(ls -A '" + _dir + "' | wc -l) -eq 2";
  EXPECT_EQ(0, std::system(command.c_str()));
}

TEST_F(BatchFiles, AFailedWriteIsReportedAndLeavesTheOldFile)
{
  write("old", "old\n");
  vstring error;
  EXPECT_FALSE(CLTBProblem::writeWholeFile((_dir + "/none/out").c_str(), "proof\n", error));
  EXPECT_FALSE(error.empty());
  // a folder in place of the file: the rename fails
  mkdir((_dir + "/folder").c_str(), 0700);
  // An entry inside makes the folder one that could not be replaced as an empty one might be.
  mkdir((_dir + "/folder/x").c_str(), 0700);
  error = "";
  EXPECT_FALSE(CLTBProblem::writeWholeFile((_dir + "/folder").c_str(), "proof\n", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ("old\n", read("old"));
  // Only the old file and the folder may remain, so a write that fails late must also remove its
  // temporary file.
  std::string command = "test $(ls -A '" + _dir + "' | wc -l) -eq 2";
  EXPECT_EQ(0, std::system(command.c_str()));
}

// One result a problem: a slice after one that wrote it writes nothing,
// and a slice after one that failed to write it fails too, for a learning
// slice takes "already written" for its own success.
TEST_F(BatchFiles, AResultIsWrittenOnceAndALostOneStaysLost)
{
  const vstring out = (_dir + "/out").c_str();
  const vstring unwritable = (_dir + "/none/out").c_str();
  Lib::vostringstream text;
  text << "proof\n";
  struct Case {
    const vstring* first;
    BatchResultWrite firstResult;
    BatchResultWrite secondResult;
  } cases[] = {
      {&out, BatchResultWrite::WRITTEN, BatchResultWrite::ALREADY_WRITTEN},
      {&unwritable, BatchResultWrite::FAILED, BatchResultWrite::FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first->c_str());
    Lib::Sys::Semaphore semaphore(BATCH_SEMAPHORE_SLOTS);
    // The slots must be set before the first write, since they carry the outcome from one writer
    // to the next. Each row gets a semaphore of its own and so starts with nothing written.
    initBatchSemaphore(semaphore);
    EXPECT_EQ(c.firstResult, writeBatchResultOnce(semaphore, *c.first, text, STATUS_UNSATISFIABLE));
    // Always aimed at the writable path: in the second row it fails only because the earlier
    // failure is remembered. The status differs from the first, so the check below can tell which
    // writer's status was kept.
    EXPECT_EQ(c.secondResult, writeBatchResultOnce(semaphore, out, text, STATUS_SATISFIABLE));
    EXPECT_EQ(c.firstResult == BatchResultWrite::WRITTEN, read("out") == "proof\n");
    // the status of the result written, for a writer that dies before it
    // ends with it
    if (c.firstResult == BatchResultWrite::WRITTEN) {
      EXPECT_EQ(STATUS_UNSATISFIABLE, semaphore.get(BATCH_WRITTEN_STATUS));
    }
    // The second row expects no result in this file, so the one the first row wrote must be gone.
    std::remove((_dir + "/out").c_str());
  }
}

// What a writer killed on its way leaves is removed, and nothing else.
TEST_F(BatchFiles, TheTemporariesOfAKilledWriterAreRemoved)
{
  // A leftover is a dot, the result's file name, another dot and exactly six characters. Five or
  // seven characters, another name or a missing leading dot leave the file alone, and so does the
  // result file itself.
  struct Case {
    const char* file;
    bool removed;
  } cases[] = {
      {".out.a1B2c3", true}, {".out.XXXXXX", true}, {"out", false},          {".out.a1B2c", false},
      {".out.a1B2c34", false}, {".outx.a1B2c3", false}, {"x.out.a1B2c3", false},
  };
  for (const Case& c : cases) {
    std::ofstream(_dir + "/" + c.file) << "part";
  }
  CLTBProblem::removeLeftTemporaries((_dir + "/out").c_str());
  for (const Case& c : cases) {
    EXPECT_EQ(!c.removed, std::filesystem::exists(_dir + "/" + c.file)) << c.file;
  }
}

// The driver reads a problem's outcome from its file when the problem
// process could not say it: the first SZS status line, and only a result's.
TEST_F(BatchFiles, TheResultInAFileIsReadFromItsFirstStatusLine)
{
  // The first status line decides even when it names no result: Timeout followed by Theorem gives
  // -1. The word must be whole, so "Theorems" and the cut-off "Theo" count for nothing, and the
  // spacing of the prefix must be exact.
  struct Case {
    const char* text;
    int status;
  } cases[] = {
      {"% Refutation found.\n% SZS status Theorem for p\n% SZS output start Proof for p\n", STATUS_THEOREM},
      {"% SZS status CounterSatisfiable for p\n% SZS status Theorem for p\n", STATUS_COUNTER_SATISFIABLE},
      {"% SZS status Unsatisfiable for p\n", STATUS_UNSATISFIABLE},
      {"% SZS status ContradictoryAxioms for p\n", STATUS_CONTRADICTORY_AXIOMS},
      {"model\n% SZS status Satisfiable for p\n", STATUS_SATISFIABLE},
      // no result, or none whole
      {"% SZS status GaveUp for p\n", -1},
      {"% SZS status Timeout for p\n% SZS status Theorem for p\n", -1},
      {"% SZS status Theorems for p\n", -1},
      {"%  SZS status Theorem for p\n", -1},
      {"% SZS status Theo", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write("out", c.text);
    EXPECT_EQ(c.status, CLTBProblem::resultStatusInFile((_dir + "/out").c_str()));
  }
  EXPECT_EQ(-1, CLTBProblem::resultStatusInFile((_dir + "/none").c_str()));
}

// ---------------------------------------------------------------- slices and statuses

TEST(BatchSlices, SliceTimesAndWorkers)
{
  // The rows fit this rule: add one to the number after the last underscore, add one more if that
  // is still below ten, and count in units of 100 ms. So 8 becomes 10 and gives 1000, 9 also gives
  // 1000, and 0 gives 200. Without a number at the end the time is 0 and the code stays whole.
  struct Case {
    const char* code;
    unsigned ms;
    const char* strategy;
  } cases[] = {
      {"dis+11_1_av=off_0", 200, "dis+11_1_av=off"},  {"dis+11_1_av=off_8", 1000, "dis+11_1_av=off"},
      {"dis+11_1_av=off_9", 1000, "dis+11_1_av=off"}, {"dis+11_1_av=off_10", 1100, "dis+11_1_av=off"},
      {"dis+11_1_300", 30100, "dis+11_1"},            {"nounderscore", 0, "nounderscore"},
      {"dis+11_1_x", 0, "dis+11_1_x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    vstring strategy;
    EXPECT_EQ(c.ms, CLTBProblem::sliceTime(c.code, strategy));
    EXPECT_EQ(c.strategy, strategy);
  }
  // The two arrays are paired by index. Up to 7 cores each one gets a worker, with at least one
  // worker for an unknown count of 0; the rows with 8 and 12 leave two cores free.
  unsigned cores[] = {0, 1, 2, 7, 8, 12};
  unsigned workers[] = {1, 1, 2, 7, 6, 10};
  for (unsigned i = 0; i < 6; i++) {
    EXPECT_EQ(workers[i], CLTBProblem::workerCount(cores[i])) << cores[i];
  }
}

TEST(BatchSlices, ExitStatusesNameOneSzsStatus)
{
  // The flag timedOut matters only for a status that is no verdict: 256 + 9 is Timeout with it and
  // GaveUp without, while a proved theorem stays Theorem either way. Whether a problem counts as
  // solved depends on the status alone.
  struct Case {
    int status;
    bool timedOut;
    const char* name;
    bool solved;
  } cases[] = {
      {STATUS_THEOREM, true, "Theorem", true},
      {STATUS_UNSATISFIABLE, false, "Unsatisfiable", true},
      {STATUS_CONTRADICTORY_AXIOMS, false, "ContradictoryAxioms", true},
      {STATUS_COUNTER_SATISFIABLE, false, "CounterSatisfiable", true},
      {STATUS_SATISFIABLE, false, "Satisfiable", true},
      // the problem process's own verdict stands
      {STATUS_GAVE_UP, true, "GaveUp", false},
      {STATUS_TIMEOUT, false, "Timeout", false},
      // a crash or a failed wait: the time decides
      {256 + 9, true, "Timeout", false},
      {256 + 9, false, "GaveUp", false},
      {-1, false, "GaveUp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    EXPECT_STREQ(c.name, batchStatusName(c.status, c.timedOut));
    EXPECT_EQ(c.solved, batchStatusSolved(c.status));
  }
}

} // namespace

namespace {

// Solved problems teach the axiom names their proofs used: the name in the
// axiom's own file where the proof kept its file source, else the name the
// proof gave it; units derived by inference teach nothing.
TEST_F(BatchFiles, SolutionFilesTeachTheAxiomNamesTheyUsed)
{
  // One unit for each case: ax1 carries a file source and is learned as a_in_file, ax2 has none
  // and keeps its own name, ax3 comes from an inference and c is a conjecture, so neither of these
  // is learned.
  write("p1.out", "fof(ax1, axiom, p, file('Axioms/A.ax', a_in_file)).\n"
                  "fof(ax2, axiom, q).\n"
                  "fof(ax3, axiom, s, inference(x, [], [ax1])).\n"
                  "fof(c, conjecture, r).\n");
  // The first unit is well formed and the second is not. The name a4 must not be learned, so a
  // file that fails to parse teaches nothing, not even from its sound part.
  write("bad.out", "fof(ax4, axiom, p, file('A.ax', a4)).\nfof(broken, axiom, (p.\n");
  const vstring dir(_dir.c_str());
  CLTBMode mode;
  mode._biasedLearning = true;
  // Starts at 1 and should follow the highest count of any name. The same file read twice counts
  // each of its names twice and so raises this to 2.
  mode._learnedFormulasMaxCount = 1;
  testing::internal::CaptureStdout();
  mode.learnFromSolutionFile(dir + "/p1.out");
  mode.learnFromSolutionFile(dir + "/p1.out");
  mode.learnFromSolutionFile(dir + "/missing.out");
  mode.learnFromSolutionFile(dir + "/bad.out");
  // Ends the capture before the checks, so that their own messages reach the real output.
  std::string printed = testing::internal::GetCapturedStdout();

  EXPECT_EQ(2, mode._learnedFormulas.size());
  EXPECT_TRUE(mode._learnedFormulas.contains("a_in_file"));
  EXPECT_TRUE(mode._learnedFormulas.contains("ax2"));
  EXPECT_EQ(2u, mode._learnedFormulasCount.get("a_in_file"));
  EXPECT_EQ(2u, mode._learnedFormulasMaxCount);
  EXPECT_EQ(0u, printed.find("Reading solutions " + _dir + "/p1.out\nReading solutions " + _dir + "/p1.out\n"));
  EXPECT_EQ(std::string::npos, printed.find("missing.out")) << "a file that cannot be opened is passed over";
  // A file that does not parse is reported in the output and does not raise an error here, so one
  // bad solution does not end the learning.
  EXPECT_NE(std::string::npos, printed.find("Couldn't parse " + _dir + "/bad.out\n"));
  EXPECT_FALSE(env.options->outputAxiomNames()) << "the option is given back";
}

} // namespace
