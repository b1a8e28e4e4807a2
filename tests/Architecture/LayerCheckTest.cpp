#include "Architecture/LayerCheck.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

using namespace Architecture;
namespace fs = std::filesystem;

namespace {

const fs::path sourceRoot = fs::path(ZELMARN_SOURCE_DIR);

TEST(LayerCheck, SourceTreeFollowsTheLayers)
{
  std::ifstream in(sourceRoot / "src" / "LAYERS");
  ASSERT_TRUE(in) << "src/LAYERS is missing";
  Rules rules = parseRules(in);
  for (const std::string& e : rules.errors) {
    ADD_FAILURE() << "src/LAYERS " << e;
  }
  std::vector<Include> includes = scanIncludes(sourceRoot / "src");
  Report r = check(rules, includes);
  for (const Include& i : r.violations) {
    ADD_FAILURE() << "src/" << i.from << ":" << i.line << " includes " << i.to << " (" << rules.layerOf(i.from)
                  << " -> " << rules.layerOf(i.to) << ")";
  }
  for (const auto& c : moduleCycles(includes)) {
    std::string s;
    for (auto& m : c) s += " " + m;
    std::cout << "cycle:" << s << "\n";
  }
}

} // namespace
