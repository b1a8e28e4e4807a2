/*
 * The options zelmarn lists, read once per campaign, that the model
 * builder's draws and a big shape's runs take.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_CATALOGUE_HPP
#define TESTS_TOOLS_ANSWERFUZZ_CATALOGUE_HPP

#include <string>
#include <vector>

namespace AnswerFuzz {

// The options zelmarn lists (--show_options on) that the model builder's
// draws take, each with the values drawn: the builder's own (fmb_...) and
// those of the preprocessing before it, SInE's but, which the builder does
// not take. A listed value set is taken whole, a switch is on or off, a
// number is 0 to 4 or its default (not 0 for a limit, which is refused).
struct CatalogueOption {
  std::string name;
  std::vector<std::string> values;
  std::string fallback; // the default
};

struct Catalogue {
  std::vector<CatalogueOption> builder, preprocessing;
};

Catalogue readCatalogue(const std::string& zelmarn);

} // namespace AnswerFuzz

#endif
