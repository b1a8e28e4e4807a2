/*
 * The zelmarn runs a problem is given: a configuration (options, and whether
 * it reads the SMT-LIB form), drawn over modes, schedules, the model
 * builder's options, single options and question answering; the runs of a
 * question; and a random strategy's draw made replayable.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_CONFIGDRAW_HPP
#define TESTS_TOOLS_ANSWERFUZZ_CONFIGDRAW_HPP

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Catalogue.hpp"
#include "Syntax.hpp"

namespace AnswerFuzz {

// One zelmarn configuration: options, and whether it reads the SMT-LIB form.
struct Config {
  std::vector<std::string> options;
  bool smtForm = false;
  bool random = false; // a --random_strategy draw, replayed by --decode
  bool edge = false;   // an encoded strategy at the options' edges: a crash is a finding too
  std::string label() const
  {
    return (smtForm ? std::string("[smt2] ") : std::string()) + join(options, " ");
  }
};

class ConfigDraw {
public:
  ConfigDraw(uint64_t seed, const Catalogue& catalogue) : _rng(seed), _catalogue(catalogue) {}
  Config arrayBuilder();
  Config draw(const Problem& p);
  // A run of a problem with a big shape: one or two option values whose
  // walks the default leaves out, or a mode.
  Config bigShape(const Problem& p);

private:
  std::mt19937_64 _rng;
  const Catalogue& _catalogue;
  // An encoded strategy with its values at the options' edges.
  Config edgeStrategy();
  void builder(std::vector<std::string>& o);
  void withoutTheoryAxioms(std::vector<std::string>& o);
  void addQuestionAnswering(std::vector<std::string>& o);

  unsigned below(unsigned n) { return static_cast<unsigned>(_rng() % n); }
  bool chance(unsigned percent) { return below(100) < percent; }
  template <class T> const T& pick(const std::vector<T>& v) { return v[below(static_cast<unsigned>(v.size()))]; }
};

// The time limit a configuration asks for, from its -t.
double limitOf(const Config& c);

Config replayable(const Config& c, const std::string& out);

// One problem in four runs every configuration drawn for it under a small
// memory limit (-m 5 to 60, drawn per run): in every mode, where the
// limit meets the search, the builder's SAT solver, a worker or the
// report itself; beside them one run of the builder that meets its limit
// most often (on the SMT-LIB form where the problem has no other).
bool smallMemorySeed(uint64_t seed);
void addSmallMemoryLimits(uint64_t seed, std::vector<Config>& configs, bool smtOnly);

// The memory limit a configuration gives, 0 when none.
unsigned memoryLimitOf(const Config& c);

// A run of a question: answer literals (with AVATAR off, which they need)
// or answers from the proof, under a literal selection and a saturation
// algorithm drawn from all there are, now and then beside a setting the
// answer literal met faults under.
Config questionRun(std::mt19937_64& rng);

// A question's runs are question-answering draws but the first (a draw of
// the general kind); another problem whose TPTP conjecture asks for terms
// gets one now and then.
void addQuestionRuns(const Problem& p, uint64_t seed, std::vector<Config>& configs);

} // namespace AnswerFuzz

#endif
