// The batch mode on batch files written into a scratch folder over two
// library problems (their copies under tests/e2e/tptp), with short limits:
// a batch file cut off or badly formed is refused with exit 4 before it
// writes anything it was not asked to, every output file holds this run's
// outcome, a problem prints one status line, SIGINT and SIGTERM end the
// batch with 3 and 2, and a small time limit ends a run at once in every
// mode that takes one.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/LibraryProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;
using TestSupport::readFile;

const std::string zelmarn = ZELMARN_BINARY_DIR "/zelmarn";

// solved at once, and hard enough to time out in a second
const char* const EASY = "Problems/SWC/SWC065+1.p";
const char* const HARD = "Problems/SWC/SWC423+1.p";

struct Outcome {
  int exit = -1; // -1 when ended by a signal
  std::string out, err;
  double seconds = 0;
};

class BatchFileCases : public ::testing::Test {
protected:
  void SetUp() override
  {
    const std::string root = TestSupport::libraryCopies();
    _dir = TestSupport::makeScratchFolder("zelmarn_batchfiles_");
    ASSERT_FALSE(_dir.empty());
    // problem and axiom names as a batch of the library writes them; copies,
    // since a batch that overwrote its inputs would overwrite the repository's
    fs::copy(root + "/Problems", _dir + "/Problems", fs::copy_options::recursive);
    fs::copy(root + "/Axioms", _dir + "/Axioms", fs::copy_options::recursive);
  }
  void TearDown() override
  {
    if (!_dir.empty()) {
      fs::remove_all(_dir);
    }
  }

  // One batch; the first of a file has the two header lines.
  static std::string batch(const std::vector<std::string>& problems, int seconds = 3, bool header = true)
  {
    std::string text = header ? "division.category LTB.ISA\ntraining_data Training\n" : "";
    text += "% SZS start BatchConfiguration\nlimit.time.problem.wc " + std::to_string(seconds) +
            "\n% SZS end BatchConfiguration\n% SZS start BatchIncludes\ninclude('Axioms/SWC001+0.ax').\n"
            "% SZS end BatchIncludes\n% SZS start BatchProblems\n";
    for (const std::string& p : problems) {
      text += p + "\n";
    }
    return text + "% SZS end BatchProblems\n";
  }

  void write(const std::string& name, const std::string& text) { std::ofstream(_dir + "/" + name) << text; }
  std::string read(const std::string& name) { return readFile(_dir + "/" + name); }
  // Every entry of the folder but the run's standard output and error: its
  // bytes, its link target, or its kind (with a device's numbers).
  std::map<std::string, std::string> listing()
  {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(_dir)) {
      // not fs::relative, which names a link by what it points to
      const std::string name = e.path().lexically_relative(_dir).string();
      if (name == "stdout" || name == "stderr") {
        continue;
      }
      struct stat st;
      lstat(e.path().c_str(), &st);
      entries[name] = S_ISLNK(st.st_mode)    ? "-> " + fs::read_symlink(e.path()).string()
                      : S_ISREG(st.st_mode)  ? readFile(e.path().string())
                      : S_ISDIR(st.st_mode)  ? "folder"
                      : S_ISFIFO(st.st_mode) ? "FIFO"
                      : S_ISSOCK(st.st_mode) ? "socket"
                      : S_ISCHR(st.st_mode)  ? "character device " + std::to_string(major(st.st_rdev)) + ":" +
                                                  std::to_string(minor(st.st_rdev))
                                             : "other node";
    }
    return entries;
  }
  bool exists(const std::string& name) { return fs::exists(_dir + "/" + name); }

  // zelmarn in the scratch folder; signal, if given, is sent once the file
  // signalWhen exists (or after a second), and the run is killed after 60 s.
  Outcome run(const std::vector<std::string>& arguments, int signal = 0, const std::string& signalWhen = "")
  {
    std::vector<char*> argv{const_cast<char*>(zelmarn.c_str())};
    for (const std::string& a : arguments) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      if (chdir(_dir.c_str()) != 0) {
        _exit(127);
      }
      int out = open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(err, 2);
      execv(zelmarn.c_str(), argv.data());
      _exit(127);
    }
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int status = 0;
    bool signalled = signal == 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (!signalled && (signalWhen.empty() ? seconds() > 1 : exists(signalWhen))) {
        // a moment for the driver to report the problem it has finished
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, signal);
        signalled = true;
      }
      if (seconds() > 60) {
        kill(-pid, SIGKILL);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Outcome r;
    r.seconds = seconds();
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read("stdout");
    r.err = read("stderr");
    // nothing of the run may stay behind it
    kill(-pid, SIGKILL);
    return r;
  }

  Outcome batchRun(const std::vector<std::string>& extra = {}, int signal = 0, const std::string& signalWhen = "")
  {
    std::vector<std::string> arguments{"--mode", "casc_ltb"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back("batch.txt");
    return run(arguments, signal, signalWhen);
  }

  // The lines of out that give a problem's status, but for its start and end.
  static std::vector<std::string> statusLines(const std::string& out)
  {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (line.find("SZS status ") != std::string::npos && line.find("SZS status Started") == std::string::npos &&
          line.find("SZS status Ended") == std::string::npos) {
        lines.push_back(line.substr(line.find("SZS status ")));
      }
    }
    return lines;
  }

  // A batch of a file: its include lines and its problem lines.
  struct BatchLines {
    std::string includes;
    std::vector<std::string> problems;
  };
  // A batch file and what its run does: refused with message (exit 4), or
  // with none run to its end (exit 0). Solved are the problems proved
  // before, with their outputs, in order; no other file of the folder may
  // change.
  struct FileCase {
    std::string name;
    std::vector<BatchLines> batches;
    std::string message;
    std::vector<std::pair<std::string, std::string>> solved;
  };

  // Three problems proved at once; p1 includes inc.ax.
  void writeSmallProblems()
  {
    fs::create_directories(_dir + "/P");
    write("P/p1.p", "include('inc.ax').\nfof(g,conjecture,m(c1)).\n");
    write("inc.ax", "fof(a1,axiom,m(c1)).\n");
    write("P/p2.p", "fof(a,axiom,q).\nfof(g,conjecture,q).\n");
    write("P/p3.p", "fof(a,axiom,r).\nfof(g,conjecture,r).\n");
    write("base.ax", "fof(b,axiom,b).\n");
  }

  void expectRun(const FileCase& c, const char* learning)
  {
    SCOPED_TRACE(c.name + ", learning " + learning);
    std::string text = "division.category LTB.ISA\ntraining_data Training\n";
    for (const BatchLines& b : c.batches) {
      text += "% SZS start BatchConfiguration\nlimit.time.problem.wc 5\n% SZS end BatchConfiguration\n"
              "% SZS start BatchIncludes\n" + b.includes + "% SZS end BatchIncludes\n% SZS start BatchProblems\n";
      for (const std::string& line : b.problems) {
        text += line + "\n";
      }
      text += "% SZS end BatchProblems\n";
    }
    write("batch.txt", text);
    std::map<std::string, std::string> expected = listing();
    Outcome r = batchRun({"--ltb_learning", learning});
    EXPECT_EQ(c.message.empty() ? 0 : 4, r.exit) << r.out;
    if (!c.message.empty()) {
      EXPECT_NE(std::string::npos, r.out.find("\nUser error: " + c.message + "\n")) << r.out;
    }
    std::vector<std::string> statuses;
    for (const auto& [problem, out] : c.solved) {
      statuses.push_back("SZS status Theorem for ./" + problem);
      // never opened otherwise: a FIFO would hold the test
      if (!fs::is_regular_file(fs::symlink_status(_dir + "/" + out))) {
        ADD_FAILURE() << out << " is no regular file";
        continue;
      }
      std::string proof = read(out);
      EXPECT_NE(std::string::npos, proof.find("% SZS status Theorem for ./" + problem + "\n")) << out << ": " << proof;
      EXPECT_NE(std::string::npos, proof.find("% SZS output end Proof")) << out << ": " << proof;
      expected[out] = proof;
    }
    EXPECT_EQ(statuses, statusLines(r.out)) << r.out;
    // entry by entry: a failure names what changed
    std::map<std::string, std::string> after = listing();
    for (const auto& [name, entry] : expected) {
      EXPECT_TRUE(after.count(name) && after[name] == entry) << name << " was: " << entry << "\nis: "
                                                             << (after.count(name) ? after[name] : "gone");
    }
    for (const auto& entry : after) {
      EXPECT_TRUE(expected.count(entry.first)) << entry.first << " is new: " << entry.second;
    }
    for (const auto& solved : c.solved) {
      fs::remove(_dir + "/" + solved.second);
    }
  }

  std::string _dir;
};

// Cut off anywhere, empty, or holding no batch: refused with exit 4 and a
// message naming the line missing and where; nothing is written.
TEST_F(BatchFileCases, ABatchFileCutOffIsRefused)
{
  const std::string whole = batch({std::string(EASY) + " 065.out"});
  auto cutAfter = [&](const std::string& line) { return whole.substr(0, whole.find(line) + line.size() + 1); };
  struct Case {
    std::string name, text, message;
  } cases[] = {
      {"empty", "", "The batch file batch.txt holds no batch: \"% SZS end BatchProblems\" not found"},
      {"comments only", "% nothing\n\n", "The batch file batch.txt holds no batch: \"% SZS end BatchProblems\" not found"},
      {"in the header", cutAfter("division.category LTB.ISA"),
       "The batch file batch.txt ends at line 1 inside the batch begun at line 1: "
       "\"% SZS start BatchConfiguration\" expected"},
      {"in the configuration", cutAfter("limit.time.problem.wc 3"),
       "The batch file batch.txt ends at line 4 inside the batch begun at line 1: "
       "\"% SZS end BatchConfiguration\" expected"},
      {"in the includes", cutAfter("include('Axioms/SWC001+0.ax')."),
       "The batch file batch.txt ends at line 7 inside the batch begun at line 1: \"% SZS end BatchIncludes\" expected"},
      {"in the problems", cutAfter("065.out"),
       "The batch file batch.txt ends at line 10 inside the batch begun at line 1: \"% SZS end BatchProblems\" expected"},
      {"mid-line", whole.substr(0, whole.size() - 5),
       "The batch file batch.txt ends at line 11 inside the batch begun at line 1: \"% SZS end BatchProblems\" expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("batch.txt", c.text);
    Outcome r = batchRun();
    EXPECT_EQ(4, r.exit);
    EXPECT_NE(std::string::npos, r.out.find("User error: " + c.message + "\n")) << r.out;
    EXPECT_TRUE(statusLines(r.out).empty()) << r.out;
    EXPECT_FALSE(exists("065.out"));
  }
}

// CR LF lines are lines; what follows the last batch and begins none is
// ignored.
TEST_F(BatchFileCases, CrLfLinesAndTrailingCommentsAreRead)
{
  std::string text = batch({std::string(EASY) + " 065.out"}) + "\n% the end\n";
  std::string crlf;
  for (char c : text) {
    crlf += c == '\n' ? "\r\n" : std::string(1, c);
  }
  write("batch.txt", crlf);
  Outcome r = batchRun();
  EXPECT_EQ(0, r.exit) << r.out;
  EXPECT_EQ(std::vector<std::string>{"SZS status Theorem for ./" + std::string(EASY)}, statusLines(r.out)) << r.out;
  EXPECT_NE(std::string::npos, read("065.out").find("% SZS output end Proof")) << read("065.out");
  EXPECT_NE(std::string::npos, r.out.find("Solved 1 out of 1\n"));
}

// The first batch's output stays; the second, cut off, is the error.
TEST_F(BatchFileCases, ASecondBatchCutOffFailsAfterTheFirst)
{
  std::string second = batch({std::string(HARD) + " 423.out"}, 3, false);
  write("batch.txt", batch({std::string(EASY) + " 065.out"}) + second.substr(0, second.rfind("% SZS end")));
  Outcome r = batchRun();
  EXPECT_EQ(4, r.exit);
  EXPECT_NE(std::string::npos, r.out.find("Solved 1 out of 1\n"));
  EXPECT_NE(std::string::npos,
            r.out.find("User error: The batch file batch.txt ends at line 19 inside the batch begun at line 12: "
                       "\"% SZS end BatchProblems\" expected\n"))
      << r.out;
  EXPECT_NE(std::string::npos, read("065.out").find("% SZS output end Proof"));
  EXPECT_FALSE(exists("423.out"));
}

// Lines that would send a result where the user did not mean it to go:
// refused before anything runs, every file as it was.
TEST_F(BatchFileCases, OutputsThatWouldDestroyOrMisplaceAFileAreRefused)
{
  struct Case {
    std::string line, message;
  } cases[] = {
      {std::string(EASY) + " batch.txt",
       "An output file of the batch is one of its input files: batch.txt, read by the batch as batch.txt"},
      {std::string(EASY) + " ./batch.txt",
       "An output file of the batch is one of its input files: ./batch.txt, read by the batch as batch.txt"},
      {std::string(EASY) + " " + EASY, "An output file of the batch is one of its input files: " + std::string(EASY) +
                                           ", read by ./" + EASY + " as ./" + EASY},
      {std::string(EASY) + " Axioms/SWC001+0.ax", "An output file of the batch is one of its input files: "
                                                  "Axioms/SWC001+0.ax, read by the batch as Axioms/SWC001+0.ax"},
      {std::string(EASY) + " my result.out",
       "Two file names separated by a single space expected:\"" + std::string(EASY) + " my result.out\". (line 10)"},
      {std::string(EASY) + "  my", "Two file names separated by a single space expected:\"" + std::string(EASY) +
                                       "  my\". (line 10)"},
      {std::string(EASY), "Two file names separated by a single space expected:\"" + std::string(EASY) + "\". (line 10)"},
  };
  std::string axioms = readFile(_dir + "/Axioms/SWC001+0.ax");
  std::string problem = readFile(_dir + "/" + EASY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = batch({c.line});
    write("batch.txt", text);
    Outcome r = batchRun();
    EXPECT_EQ(4, r.exit);
    EXPECT_NE(std::string::npos, r.out.find("User error: " + c.message + "\n")) << r.out;
    EXPECT_EQ(text, read("batch.txt"));
    EXPECT_FALSE(exists("my"));
    EXPECT_EQ(axioms, readFile(_dir + "/Axioms/SWC001+0.ax"));
    EXPECT_EQ(problem, readFile(_dir + "/" + EASY));
  }
}

// An output that one of the problems would read, through its includes as
// the reader finds them (of includes, of the batch's axiom files, beside
// the problem, below TPTP, or a place looked for first that the output
// would come to fill) or through a link: refused before anything runs in
// both batch modes, the folder as it was. An output that only resembles an
// include runs.
TEST_F(BatchFileCases, AnOutputThatAProblemWouldReadIsRefused)
{
  const char* tptp = std::getenv("TPTP");
  const std::string savedTptp = tptp ? tptp : "";
  ::setenv("TPTP", "tptp", 1);
  fs::create_directories(_dir + "/P");
  fs::create_directories(_dir + "/tptp/Lib");
  write("P/p9.p", "include('inc9.ax').\nfof(g,conjecture,m(c9)).\n");
  write("inc9.ax", "include('deep.ax').\nfof(a9,axiom,m(c9)).\n");
  write("deep.ax", "fof(d,axiom,d).\n");
  write("P/p8.p", "fof(a,axiom,q).\nfof(g,conjecture,q).\n");
  write("P/p7.p", "include('alias.ax').\nfof(g,conjecture,q).\n");
  fs::create_symlink("p7.out", _dir + "/alias.ax");
  write("P/p6.p", "include('side.ax').\nfof(g,conjecture,q).\n");
  write("P/side.ax", "fof(a,axiom,q).\n");
  write("P/p5.p", "include('Lib/lib.ax').\nfof(g,conjecture,q).\n");
  write("tptp/Lib/lib.ax", "fof(a,axiom,q).\n");
  write("P/p4.p", "include('late.ax').\nfof(g,conjecture,q).\n");
  write("P/late.ax", "fof(a,axiom,q).\n");
  write("base.ax", "% the batch's own axioms\ninclude('more.ax').\n");
  write("more.ax", "fof(m,axiom,m).\n");
  fs::create_symlink("inc9.ax", _dir + "/link.out");
  fs::create_hard_link(_dir + "/inc9.ax", _dir + "/hard.out");

  const std::string refused = "An output file of the batch is one of its input files: ";
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::string message; // "" when the batch runs
  } cases[] = {
      {"the problem's include", {"P/p9.p inc9.ax"}, refused + "inc9.ax, read by ./P/p9.p as inc9.ax"},
      {"a later problem's include", {"P/p8.p inc9.ax", "P/p9.p p9.out"}, refused + "inc9.ax, read by ./P/p9.p as inc9.ax"},
      {"an earlier problem's include", {"P/p9.p p9.out", "P/p8.p inc9.ax"}, refused + "inc9.ax, read by ./P/p9.p as inc9.ax"},
      {"an include of an include", {"P/p9.p deep.ax"}, refused + "deep.ax, read by ./P/p9.p as deep.ax"},
      {"an include of an axiom file", {"P/p8.p more.ax"}, refused + "more.ax, read by the batch as more.ax"},
      {"a symbolic link to the include", {"P/p9.p link.out"}, refused + "link.out, read by ./P/p9.p as inc9.ax"},
      {"a hard link to the include", {"P/p9.p hard.out"}, refused + "hard.out, read by ./P/p9.p as inc9.ax"},
      {"the include a link to it", {"P/p7.p p7.out"}, refused + "p7.out, read by ./P/p7.p as alias.ax"},
      {"beside the problem", {"P/p6.p P/side.ax"}, refused + "P/side.ax, read by ./P/p6.p as ./P/side.ax"},
      {"below TPTP", {"P/p5.p tptp/Lib/lib.ax"}, refused + "tptp/Lib/lib.ax, read by ./P/p5.p as tptp/Lib/lib.ax"},
      {"a place looked for first", {"P/p8.p late.ax", "P/p4.p p4.out"}, refused + "late.ax, read by ./P/p4.p as late.ax"},
      // inc9.ax is found where it is written: P/inc9.ax is never looked for
      {"beside an include", {"P/p9.p inc9.axx", "P/p8.p P/inc9.ax"}, ""},
  };
  const std::map<std::string, std::string> before = listing();
  for (const Case& c : cases) {
    for (const char* learning : {"off", "on"}) {
      SCOPED_TRACE(c.name + ", learning " + learning);
      std::string text = "division.category LTB.ISA\ntraining_data Training\n% SZS start BatchConfiguration\n"
                         "limit.time.problem.wc 5\n% SZS end BatchConfiguration\n% SZS start BatchIncludes\n"
                         "include('base.ax').\n% SZS end BatchIncludes\n% SZS start BatchProblems\n";
      for (const std::string& line : c.lines) {
        text += line + "\n";
      }
      write("batch.txt", text + "% SZS end BatchProblems\n");
      std::map<std::string, std::string> expected = listing();
      Outcome r = batchRun({"--ltb_learning", learning});
      if (c.message.empty()) {
        EXPECT_EQ(0, r.exit) << r.out;
        std::vector<std::string> solved{"SZS status Theorem for ./P/p9.p", "SZS status Theorem for ./P/p8.p"};
        EXPECT_EQ(solved, statusLines(r.out)) << r.out;
        for (const char* out : {"inc9.axx", "P/inc9.ax"}) {
          EXPECT_NE(std::string::npos, read(out).find("% SZS output end Proof")) << out;
          expected.erase(out);
          fs::remove(_dir + "/" + out);
        }
        std::map<std::string, std::string> after = listing();
        after.erase("inc9.axx");
        after.erase("P/inc9.ax");
        EXPECT_EQ(expected, after);
        continue;
      }
      EXPECT_EQ(4, r.exit) << r.out;
      EXPECT_NE(std::string::npos, r.out.find("\nUser error: " + c.message + "\n")) << r.out;
      EXPECT_TRUE(statusLines(r.out).empty()) << r.out;
      EXPECT_EQ(expected, listing());
    }
  }
  // nothing but the batch file was added by the test itself
  std::map<std::string, std::string> after = listing();
  after.erase("batch.txt");
  EXPECT_EQ(before, after);
  if (tptp) {
    ::setenv("TPTP", savedTptp.c_str(), 1);
  } else {
    ::unsetenv("TPTP");
  }
}

// An output of one batch that another batch of the file reads, earlier or
// later, or writes too: refused before the batch that would write it runs,
// in both batch modes; the batches before it keep their outputs, and no
// other file changes. A later batch's lines count before it runs, up to a
// fault of its own, which is reported at its turn.
TEST_F(BatchFileCases, AnOutputThatAnotherBatchReadsOrWritesIsRefused)
{
  writeSmallProblems();
  fs::create_symlink("P/p1.p", _dir + "/link.out");
  fs::create_symlink("o2.out", _dir + "/alias.out");
  const std::string readBy = "An output file of the batch is an input file of the batch begun at line ";
  const std::string twice = "Two problems of the batch file write the same output file: ";
  // the second batch begins at line 11 (at 12 after an include line)
  const FileCase cases[] = {
      // first, so that a clash row that destroys a file cannot fail them
      {"two batches of their own files", {{"", {"P/p1.p o1.out"}}, {"", {"P/p2.p o2.out"}}}, "",
       {{"P/p1.p", "o1.out"}, {"P/p2.p", "o2.out"}}},
      {"a later batch malformed", {{"", {"P/p1.p o1.out"}}, {"", {"P/p2.p o2.out", "bad"}}},
       "Two file names separated by a single space expected:\"bad\". (line 18)", {{"P/p1.p", "o1.out"}}},
      {"a later batch's output is an earlier one's problem",
       {{"", {"P/p1.p o1.out"}}, {"", {"P/p2.p P/p1.p"}}},
       readBy + "1: P/p1.p, read by ./P/p1.p as ./P/p1.p",
       {{"P/p1.p", "o1.out"}}},
      {"a later batch's output is an earlier one's axiom file",
       {{"include('base.ax').\n", {"P/p2.p o2.out"}}, {"", {"P/p1.p base.ax"}}},
       readBy + "1: base.ax, read by that batch as base.ax",
       {{"P/p2.p", "o2.out"}}},
      {"a later batch's output is an earlier one's include",
       {{"", {"P/p1.p o1.out"}}, {"", {"P/p2.p inc.ax"}}},
       readBy + "1: inc.ax, read by ./P/p1.p as inc.ax",
       {{"P/p1.p", "o1.out"}}},
      {"a later batch's output links to an earlier one's problem",
       {{"", {"P/p1.p o1.out"}}, {"", {"P/p2.p link.out"}}},
       readBy + "1: link.out, read by ./P/p1.p as ./P/p1.p",
       {{"P/p1.p", "o1.out"}}},
      {"an earlier batch's output is a later one's problem",
       {{"", {"P/p2.p P/p3.p"}}, {"", {"P/p3.p o3.out"}}},
       readBy + "11: P/p3.p, read by ./P/p3.p as ./P/p3.p",
       {}},
      {"an earlier batch's output is a later one's include",
       {{"", {"P/p2.p inc.ax"}}, {"", {"P/p1.p o1.out"}}},
       readBy + "11: inc.ax, read by ./P/p1.p as inc.ax",
       {}},
      {"an earlier batch's output is a later malformed one's problem",
       {{"", {"P/p2.p P/p3.p"}}, {"", {"P/p3.p o3.out", "bad"}}},
       readBy + "11: P/p3.p, read by ./P/p3.p as ./P/p3.p",
       {}},
      {"two batches write one output", {{"", {"P/p2.p same.out"}}, {"", {"P/p3.p same.out"}}},
       twice + "same.out, one in the batch begun at line 11", {}},
      {"two batches write one output, one through a link", {{"", {"P/p2.p o2.out"}}, {"", {"P/p3.p alias.out"}}},
       twice + "o2.out, one in the batch begun at line 11", {}},
  };
  for (const FileCase& c : cases) {
    for (const char* learning : {"off", "on"}) {
      expectRun(c, learning);
    }
  }
}

// With training, the training problems, what they include and their
// folder, which every batch trains on anew, take no output: refused before
// the training starts.
TEST_F(BatchFileCases, AnOutputThatTrainingReadsIsRefused)
{
  writeSmallProblems();
  fs::create_directories(_dir + "/Training/Problems");
  write("Training/Problems/t1.p", "include('tinc.ax').\nfof(g,conjecture,t).\n");
  write("tinc.ax", "fof(t,axiom,t).\n");
  const std::string refused = "An output file of the batch is one of its input files: ";
  const FileCase cases[] = {
      {"a training problem", {{"", {"P/p2.p Training/Problems/t1.p"}}},
       refused + "Training/Problems/t1.p, read by the training as Training/Problems/t1.p", {}},
      {"a training problem's include", {{"", {"P/p2.p tinc.ax"}}}, refused + "tinc.ax, read by the training as tinc.ax",
       {}},
      {"a new file in the training folder", {{"", {"P/p2.p Training/Problems/new.out"}}},
       refused + "Training/Problems/new.out, in the training folder Training/Problems", {}},
      {"a later batch's output is a training problem",
       {{"", {"P/p2.p o2.out"}}, {"", {"P/p3.p Training/Problems/t1.p"}}},
       refused + "Training/Problems/t1.p, read by the training as Training/Problems/t1.p", {{"P/p2.p", "o2.out"}}},
  };
  for (const FileCase& c : cases) {
    expectRun(c, "on");
  }
}

// An output that is a device, a FIFO or a socket is refused before the
// batch runs, in both batch modes, and the node stays as it was; a link
// to one is replaced by the result, as any link there is, and the node it
// pointed to stays.
TEST_F(BatchFileCases, AnOutputThatIsNoRegularFileIsNeverReplaced)
{
  writeSmallProblems();
  ASSERT_EQ(0, mkfifo((_dir + "/fifo").c_str(), 0644));
  fs::create_symlink("fifo", _dir + "/fifo.link");
  const std::string cannot = "Cannot write the output file ";
  std::vector<FileCase> cases = {
      {"a FIFO", {{"", {"P/p3.p fifo"}}}, cannot + "fifo: it is a FIFO, not a regular file", {}},
      {"a link to a FIFO", {{"", {"P/p3.p fifo.link"}}}, "", {{"P/p3.p", "fifo.link"}}},
      {"a later batch's FIFO", {{"", {"P/p2.p o2.out"}}, {"", {"P/p3.p fifo"}}},
       cannot + "fifo: it is a FIFO, not a regular file", {{"P/p2.p", "o2.out"}}},
  };
  // the null device's numbers, made in the test's folder where that is allowed
  if (mknod((_dir + "/nulldev").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    cases.push_back({"a character device", {{"", {"P/p2.p nulldev"}}},
                     cannot + "nulldev: it is a character device, not a regular file", {}});
  } else {
    std::cout << "[ NOTE     ] no character device row: mknod: " << std::strerror(errno) << std::endl;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = _dir + "/socket";
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  if (sock >= 0 && socketPath.size() < sizeof address.sun_path) {
    std::strcpy(address.sun_path, socketPath.c_str());
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      cases.push_back(
          {"a socket", {{"", {"P/p2.p socket"}}}, cannot + "socket: it is a socket, not a regular file", {}});
    }
  }
  if (sock >= 0) {
    close(sock);
  }
  for (const FileCase& c : cases) {
    for (const char* learning : {"off", "on"}) {
      expectRun(c, learning);
      // the link the result replaced comes back for the next run
      if (!fs::is_symlink(_dir + "/fifo.link")) {
        fs::create_symlink("fifo", _dir + "/fifo.link");
      }
    }
  }
}

// An earlier run's answer does not stay: the file holds this run's outcome,
// and each problem has one status line, the batch's.
TEST_F(BatchFileCases, OutputFilesHoldThisRunsOutcomeAndOneStatusLineAProblem)
{
  write("batch.txt", batch({std::string(HARD) + " 423.out", std::string(EASY) + " 065.out"}, 2));
  write("423.out", "% SZS status CounterSatisfiable for SWC423+1\n");
  write("065.out", "% SZS status CounterSatisfiable for SWC065+1\n");
  Outcome r = batchRun();
  EXPECT_EQ(0, r.exit) << r.out;
  std::vector<std::string> expected{"SZS status Timeout for ./" + std::string(HARD),
                                    "SZS status Theorem for ./" + std::string(EASY)};
  EXPECT_EQ(expected, statusLines(r.out)) << r.out;
  EXPECT_EQ("% SZS status Timeout for ./" + std::string(HARD) + "\n", read("423.out"));
  std::string proof = read("065.out");
  EXPECT_NE(std::string::npos, proof.find("% SZS status Theorem for ./" + std::string(EASY) + "\n")) << proof;
  EXPECT_EQ(std::string::npos, proof.find("CounterSatisfiable")) << proof;
  EXPECT_NE(std::string::npos, proof.find("% SZS output end Proof")) << proof;
}

// A result that cannot be written, though its folder passed the check, is
// the problem's outcome at once; the batch goes on and fails at its end.
// A name as long as the folder takes gets its result: the result is written
// under no name and linked to it, not through a longer temporary name (a
// result that cannot be written is the file-size limit's case in the
// process tests).
TEST_F(BatchFileCases, AResultGetsAnOutputNameAsLongAsTheFolderTakes)
{
  const std::string longName = std::string(250, 'r') + ".out";
  write("batch.txt", batch({std::string(EASY) + " " + longName, std::string(EASY) + " 065.out"}, 20));
  Outcome r = batchRun();
  EXPECT_EQ(0, r.exit) << r.out;
  EXPECT_LT(r.seconds, 10.0);
  std::vector<std::string> expected{"SZS status Theorem for ./" + std::string(EASY),
                                    "SZS status Theorem for ./" + std::string(EASY)};
  EXPECT_EQ(expected, statusLines(r.out)) << r.out;
  EXPECT_EQ("", r.err);
  EXPECT_NE(std::string::npos, read(longName).find("% SZS output end Proof"));
  EXPECT_NE(std::string::npos, read("065.out").find("% SZS output end Proof"));
}

// An output folder no file can be made in is refused before anything runs,
// for root as well, whom access() lets write anywhere (sysfs takes no file).
TEST_F(BatchFileCases, AnOutputFolderThatTakesNoFileIsRefused)
{
  if (!fs::is_directory("/sys/kernel")) {
    GTEST_SKIP() << "no sysfs";
  }
  write("batch.txt", batch({std::string(EASY) + " 065.out"}));
  Outcome r = batchRun({"--ltb_directory", "/sys/kernel"});
  EXPECT_EQ(4, r.exit) << r.out;
  EXPECT_NE(std::string::npos,
            r.out.find("\nUser error: Cannot write the output file /sys/kernel/065.out: Permission denied\n"))
      << r.out;
  EXPECT_TRUE(statusLines(r.out).empty()) << r.out;
}

// SIGINT and SIGTERM end the batch with 3 and 2, the outputs written so far
// kept, and no "Solved" line for a batch not run to its end.
TEST_F(BatchFileCases, SignalsEndTheBatchWithTheirStatuses)
{
  struct Case {
    int signal, exit;
    const char* learning;
  } cases[] = {{SIGINT, 3, "off"}, {SIGTERM, 2, "off"}, {SIGINT, 3, "on"}, {SIGTERM, 2, "on"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.signal) + " learning " + c.learning);
    // each case's outputs are its own run's
    fs::remove(_dir + "/theorem.out");
    fs::remove(_dir + "/423.out");
    // an empty training folder: the learning batch starts on its problems;
    // a problem every strategy proves at once, however loaded the machine
    write("theorem.p", "fof(a,axiom,p(a)).\nfof(c,conjecture,p(a)).\n");
    write("batch.txt", batch({"theorem.p theorem.out", std::string(HARD) + " 423.out"}, 30));
    Outcome r = batchRun({"--ltb_learning", c.learning}, c.signal, "theorem.out");
    EXPECT_EQ(c.exit, r.exit) << r.out;
    EXPECT_LT(r.seconds, 20.0);
    EXPECT_EQ(std::string::npos, r.out.find("Solved ")) << r.out;
    EXPECT_NE(std::string::npos, read("theorem.out").find("% SZS output end Proof"));
    EXPECT_FALSE(exists("423.out"));
  }
}

// A positive limit is a limit, however small.
TEST_F(BatchFileCases, ASmallTimeLimitEndsTheRunAtOnce)
{
  for (const char* mode : {"zelmarn", "casc", "casc_sat", "portfolio"}) {
    for (const char* limit : {"0.01", "0.001", "1e-3", "0.049"}) {
      SCOPED_TRACE(std::string(mode) + " -t " + limit);
      Outcome r = run({"--mode", mode, "-t", limit, HARD});
      EXPECT_EQ(1, r.exit) << r.out;
      EXPECT_LT(r.seconds, 1.0);
    }
  }
}

} // namespace
