// The include scanner: the names of a TPTP text's top-level include
// directives, as the reader takes them, whatever comments and quoted text
// hold; only regular files are read; the includes of includes are followed
// once each, cycles too.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Parsing/IncludeScan.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

std::vector<std::string> namesOf(const Lib::Stack<Lib::vstring>& names)
{
  std::vector<std::string> result;
  for (const Lib::vstring& n : names) {
    result.emplace_back(n.c_str());
  }
  return result;
}

TEST(IncludeScan, TopLevelIncludesAreFoundAsTheReaderNamesThem)
{
  struct Case {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"include('a.ax').\nfof(x,axiom,p).\ninclude( 'b.ax' ) .", {"a.ax", "b.ax"}},
      {"include('a.ax',[x,y]).include('b.ax', [ 'z' ]).", {"a.ax", "b.ax"}},
      {"include(lower).include(Upper).", {"lower"}},
      // the reader keeps a backslash and what it escapes
      {"include('it\\'s.ax').", {"it\\'s.ax"}},
      {"include /* a (comment) */ ( % another\n 'c.ax').", {"c.ax"}},
      {"% include('no.ax').\n/* include('no.ax'). */ /** include('no.ax'). **/include('yes.ax').", {"yes.ax"}},
      {"fof(x,axiom,\"include('no.ax').\\\"\").fof('include(''', axiom, p).include('z').", {"z"}},
      {"fof(include,axiom,include('no.ax')).includes('no.ax').xinclude('no.ax').", {}},
      {"include 'no.ax'.include(('no.ax')).include('a/b c.ax').", {"a/b c.ax"}},
      // cut off: no directive the reader would take
      {"include('open", {}},
      {"/* include('no.ax').", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Parse::IncludeScanner whole;
    whole.feed(c.text.data(), c.text.size());
    EXPECT_EQ(c.names, namesOf(whole.names()));
    // a piece may end anywhere
    Parse::IncludeScanner pieces;
    for (char ch : c.text) {
      pieces.feed(&ch, 1);
    }
    EXPECT_EQ(c.names, namesOf(pieces.names()));
  }
}

class IncludeFiles : public ::testing::Test {
protected:
  void SetUp() override
  {
    dir = TestSupport::makeScratchFolder("zelmarn_includescan_");
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }

  std::string dir;
};

// A FIFO without a writer would hold the scan up, a device may act when
// opened: neither is opened, nor is a folder read.
TEST_F(IncludeFiles, OnlyRegularFilesAreRead)
{
  ASSERT_EQ(0, ::mkfifo((dir + "/fifo").c_str(), 0600));
  ::mkdir((dir + "/folder").c_str(), 0700);
  write("file", "include('a').");
  Lib::Stack<Lib::vstring> names;
  for (const char* path : {"/fifo", "/folder", "/none"}) {
    EXPECT_FALSE(Parse::scanIncludes((dir + path).c_str(), names)) << path;
    EXPECT_TRUE(names.isEmpty());
  }
  EXPECT_FALSE(Parse::scanIncludes("/dev/zero", names));
  EXPECT_TRUE(Parse::scanIncludes((dir + "/file").c_str(), names));
  EXPECT_EQ(std::vector<std::string>{"a"}, namesOf(names));
}

// Includes of includes are followed, each file once: a cycle ends, a
// skipped name is not followed, and every place looked for is reported,
// the one found last.
TEST_F(IncludeFiles, IncludesOfIncludesAreFollowedOnce)
{
  write("p.p", "include('" + dir + "/a.ax').include('skip.ax').");
  write("a.ax", "include('" + dir + "/p.p').include('b.ax').");
  write("b.ax", "include('" + dir + "/a.ax').");
  write("skip.ax", "include('" + dir + "/never.ax').");
  Lib::Set<Lib::vstring> skipped;
  skipped.insert("skip.ax");
  Parse::IncludeFinder finder;
  std::vector<std::string> found;
  finder.forEachCandidate((dir + "/p.p").c_str(), (dir + "/p.p").c_str(), skipped,
                          [&](const Lib::vstring& path) { found.emplace_back(path.c_str()); });
  // b.ax is not in the current folder: beside the problem
  std::vector<std::string> expected{dir + "/a.ax", dir + "/p.p", "b.ax", dir + "/b.ax", dir + "/a.ax"};
  EXPECT_EQ(expected, found);
}

} // namespace
