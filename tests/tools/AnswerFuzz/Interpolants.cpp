/*
 * The campaign's coloured problems, run under --show_interpolant, and the
 * judgement of the interpolants their refutations print.
 */
#include "Campaign.hpp"

#include <fstream>
#include <random>

namespace AnswerFuzz {

// One problem in six is a coloured one, run under --show_interpolant by
// a search and an algorithm drawn for each run, the builder and the
// satisfiable schedule (which reaches it) most often, since their
// refutations are the ones no interpolant is read from; false when the
// slot's problem is not.
bool Campaign::startInterpolation(uint64_t id)
{
  Slot& s = _slots[id];
  if (s.seed % 6 != 0) {
    return false;
  }
  s.coloured = randomColouredProblem(s.seed);
  _tally.problems++;
  _tally.interpolants["problems"]++;
  s.base = _work + "/p" + std::to_string(id % 4096);
  s.files.tptp = s.base + ".p";
  std::ofstream(s.files.tptp) << colouredProblemText(*s.coloured);
  std::mt19937_64 rng(s.seed ^ 0x5851f42d4c957f2dULL);
  static const std::vector<std::vector<std::string>> searches = {
      {},
      {"-sa", "discount"},
      {"-sa", "otter"},
      {"-sa", "inst_gen", "-av", "off"},
      {"-sa", "fmb", "-av", "off"},
      {"-sa", "fmb", "-av", "off"},
      {"-sa", "fmb", "-av", "off"},
      {"--mode", "casc", "--cores", "1"},
      {"--mode", "casc_sat", "--cores", "1"},
      {"--mode", "casc_sat", "--cores", "1"},
  };
  static const char* const algorithms[] = {"old", "new_heur", "old_opt"};
  // a second is plenty for problems this small
  for (unsigned i = 0; i < 6; i++) {
    Config c;
    c.options = searches[rng() % searches.size()];
    c.options.insert(c.options.end(), {"--show_interpolant", algorithms[rng() % 3], "-t", "1"});
    s.configs.push_back(c);
    s.pending++;
    s.zelmarnJobs.push_back(
        _pool->add(zelmarnJob(_t, c, s.files, runOut(s.base, i)), 0, [this, id](size_t) { done(id); }));
  }
  return true;
}

// Every refutation of a coloured problem prints an interpolant or says
// why none could be computed; a printed one holds no coloured or
// introduced symbol, and E must not find that A and T do not imply it
// or that it does not refute B with T.
void Campaign::judgeInterpolants(Slot& s)
{
  for (size_t i = 0; i < s.configs.size(); i++) {
    _tally.zelmarnRuns++;
    std::string outFile = runOut(s.base, i);
    std::string out = readFile(outFile);
    const TestSupport::ProcessOutcome& outcome = _pool->outcome(s.zelmarnJobs[i]);
    if (std::string crash = crashOf(outcome, out, readFile(outFile + ".err")); !crash.empty()) {
      _tally.crashes[crash]++;
    }
    if (verdictOf(out) != Verdict::Refutation) {
      _tally.interpolants["runs without a refutation"]++;
      continue;
    }
    if (!outcome.exited) {
      // cut off by the campaign's own limits (a loaded machine's minimiser
      // calls can outlast them) after its proof: what came after is unknown
      _tally.interpolants["refutations cut off by the campaign's limits"]++;
      continue;
    }
    const std::vector<std::string>& o = s.configs[i].options;
    std::string key = (o[0] == "--mode" || o[0] == "-sa" ? o[1] : "default") + " " + o[o.size() - 3];
    std::string interpolant = printedInterpolant(out);
    if (interpolant.empty()) {
      bool none = saysNoInterpolant(out);
      _tally.interpolants[none ? "none computed" : "neither printed nor refused"]++;
      if (!none) {
        interpolantFinding(*s.coloured, s.seed, s.configs[i], key,
                           "a refutation without an interpolant or why there is none");
      }
      continue;
    }
    if (std::string fault = interpolantSymbolFault(*s.coloured, interpolant); !fault.empty()) {
      _tally.interpolants["with a foreign symbol"]++;
      interpolantFinding(*s.coloured, s.seed, s.configs[i], key, interpolant + ": " + fault);
      continue;
    }
    _tally.interpolants["printed"]++;
    for (bool left : {true, false}) {
      std::string file = outFile + (left ? ".left.p" : ".right.p");
      std::ofstream(file) << (left ? leftImpliesProblem(*s.coloured, interpolant)
                                   : rightRefutedProblem(*s.coloured, interpolant));
      ProcessJob j = eproverJob(_t, file, file + ".out");
      _pool->add(j, 2, [this, problem = *s.coloured, seed = s.seed, config = s.configs[i], key, interpolant, left,
                        result = j.outFile](size_t) {
        std::string fault = interpolantPropertyFault(readFile(result), left);
        _tally.interpolants[fault.empty()             ? (left ? "implied, by E" : "refuting, by E")
                            : fault == "undecided" ? "E undecided"
                                                   : "refuted by E"]++;
        if (!fault.empty() && fault != "undecided") {
          interpolantFinding(problem, seed, config, key, interpolant + ": " + fault);
        }
      });
    }
  }
}

void Campaign::interpolantFinding(const ColouredProblem& p, uint64_t seed, const Config& run, const std::string& key,
                        const std::string& note)
{
  Finding f{"interpolant", {}, run, Verdict::Refutation, Verdict::None, {}, {}, note, seed, colouredProblemText(p)};
  record(f, "interpolant " + key);
}

} // namespace AnswerFuzz
