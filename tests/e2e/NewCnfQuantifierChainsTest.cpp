// Under --newcnf on, a chain of alternating quantifiers is Skolemised in
// memory that grows with the chain, not with its square: each clause's
// bindings are looked up for the variables it has, not built from every
// binding in scope. At 20,000 quantifiers the square took more than 300 MB.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Support/LibraryProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

struct Chain {
  const char* name;
  const char* outer; // quantifier of the even variables
  const char* inner; // quantifier of the odd ones
};

TEST(NewCnfQuantifierChains, SkolemiseInLinearMemory)
{
  std::string dir = TestSupport::makeScratchFolder("zelmarn-newcnf-chains-");
  ASSERT_FALSE(dir.empty());
  const unsigned levels = 10000;
  for (const Chain& c : {Chain{"forall_exists", "!", "?"}, Chain{"exists_forall", "?", "!"}}) {
    std::string p = dir + "/" + c.name + ".p";
    {
      std::ofstream o(p);
      o << "fof(a,axiom, ";
      for (unsigned i = 0; i < levels; i++) {
        std::string x = "X" + std::to_string(2 * i), y = "X" + std::to_string(2 * i + 1);
        o << c.outer << "[" << x << "]: " << c.inner << "[" << y << "]: (p(" << x << "," << y << ") & ";
      }
      o << "p(b,b)" << std::string(levels, ')') << ").\n";
      o << "fof(c,conjecture, ?[X,Y]: p(X,Y)).\n";
    }
    std::string out = dir + "/" + c.name + ".out";
    std::string cmd = "'" ZELMARN_BINARY_DIR "/zelmarn' --newcnf on --proof off -m 300 '" + p + "' > '" + out +
                      "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::string text = readFile(out);
    EXPECT_EQ(0, rc) << c.name << "\n" << text;
    EXPECT_NE(std::string::npos, text.find("% SZS status Theorem for " + std::string(c.name) + "\n"))
        << c.name << "\n" << text;
  }
  std::filesystem::remove_all(dir);
}

} // namespace
