#include "Campaign.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Generator.hpp"
#include "QuestionGenerator.hpp"
#include "SplitProblems.hpp"
#include "Support/PrintedRoundTrip.hpp"

namespace AnswerFuzz {

namespace fs = std::filesystem;

std::string modeKey(const Config& c)
{
  std::string k = c.smtForm ? "smt2 " : "";
  if (c.edge) {
    return k + "edge strategy";
  }
  if (c.random) {
    return k + "random_strategy";
  }
  if (c.options.size() >= 2 && c.options[0] == "--mode") {
    return k + c.options[1];
  }
  if (std::string printer = TestSupport::printedByOf(c.options); !printer.empty()) {
    return k + "printed by " + printer;
  }
  if (c.options.size() >= 2 && c.options[0] == "-sa") {
    return k + c.options[1];
  }
  if (c.options.size() > 2) {
    return k + c.options[0];
  }
  return k + "default";
}

std::vector<Finding> Campaign::run()
{
  std::printf("answer fuzz: the builder's draws take %zu of its options and %zu of the preprocessing's\n",
              _catalogue.builder.size(), _catalogue.preprocessing.size());
  return runFrom(_jobs);
}

std::set<std::string> _kinds; // one finding kept per configuration and answer

void Campaign::next()
{
  std::optional<uint64_t> slot = newSlot([this] {
    std::printf("answer fuzz: %.0f s, %u problems, %u zelmarn runs, %zu findings\n", elapsed(), _tally.problems,
                _tally.zelmarnRuns, _seen);
  });
  if (!slot) {
    return;
  }
  uint64_t id = *slot;
  Slot& s = _slots[id];
  s.seed = _seed * 1000003 + id;
  if (startInterpolation(id)) {
    return;
  }
  s.problem = problemOf(s.seed, true);
  // a question keeps its runs for the question's options
  bool sizes = !isQuestionSeed(s.seed) && !isSplitSeed(s.seed) && arraySizes(s);
  _tally.problems++;
  _tally.questions += isQuestionSeed(s.seed);
  _tally.datatypesOnly += s.problem.datatypesOnly;
  _tally.closeNumerals += s.problem.closeNumerals;
  _tally.bigJunctions += widestJunction(s.problem, false) >= 100000;
  _tally.deepShapes += deepest(s.problem) > 0;
  _tally.families[s.problem.family]++;
  s.base = _work + "/p" + std::to_string(id % 4096);
  s.files = writeForms(s.problem, s.base);
  ConfigDraw draw(s.seed ^ 0x9e3779b97f4a7c15ULL, _catalogue);
  unsigned runs = 4 + static_cast<unsigned>(s.seed % 3);
  for (unsigned i = 0; i < runs; i++) {
    s.configs.push_back(sizes && i < 2 ? draw.arrayBuilder() : draw.draw(s.problem));
  }
  if (widestJunction(s.problem, false) >= 100000 || deepest(s.problem) > 0) {
    // a big shape's runs but the first go where the default does not
    for (size_t i = 1; i < s.configs.size(); i++) {
      s.configs[i] = draw.bigShape(s.problem);
    }
  }
  if (isSplitSeed(s.seed) && !isQuestionSeed(s.seed)) {
    // the first two runs print saturated sets of many split components
    std::vector<std::vector<std::string>> split = splitRuns();
    for (size_t i = 0; i < 2; i++) {
      s.configs[i].options = split[(s.seed / 7 + i) % split.size()];
      s.configs[i].smtForm = s.configs[i].random = s.configs[i].edge = false;
    }
  }
  Config printed; // a share of the problems go through a printed text too
  printed.options = TestSupport::drawPrintedRoundTrip(s.seed, !s.problem.datatypes.empty());
  if ((s.problem.closeNumerals || s.problem.numeralsOnly) && printed.options.empty()) {
    // the texts these numerals must survive, and the untyped one, which
    // must say that they are constants there
    const char* const modes[] = {"output", "tclausify", "clausify"};
    printed.options = {TestSupport::printedByOption(), modes[s.seed % 3], "-t", "3"};
  }
  if (s.problem.datatypesOnly) {
    // the mode that must print what the datatypes mean, and the search
    // that finds the models of a text that lost it
    printed.options = {TestSupport::printedByOption(), "output", "-t", "3", "-sa", "fmb"};
  }
  if (!printed.options.empty()) {
    // half the arithmetic ones from their script, whose numerals are spelled
    // as SMT-LIB spells them (a whole real as an integer in a logic of reals)
    bool arithScript = s.problem.family == Family::Arith && !s.files.smt.empty() && (s.seed >> 7) % 2;
    printed.smtForm = s.problem.family == Family::Smt || s.files.tptp.empty() || arithScript;
    s.configs.push_back(printed);
  }
  addQuestionRuns(s.problem, s.seed, s.configs);
  addSmallMemoryLimits(s.seed, s.configs, s.problem.family == Family::Smt || s.files.tptp.empty());
  for (PeerRun& r : peerJobs(_t, s.problem, s.files, s.base)) {
    s.peerNames.push_back(r.name);
    s.peerOuts.push_back(r.job.outFile);
    s.pending++;
    _pool->add(r.job, 1, [this, id](size_t) { done(id); });
  }
  for (size_t i = 0; i < s.configs.size(); i++) {
    s.pending++;
    s.zelmarnJobs.push_back(_pool->add(
        zelmarnJob(_t, s.configs[i], s.files, runOut(s.base, i)), 0,
        [this, id](size_t) { done(id); }));
  }
}

void Campaign::done(uint64_t id)
{
  Slot& s = _slots[id];
  if (--s.pending > 0) {
    return;
  }
  if (s.coloured) {
    judgeInterpolants(s);
  } else {
    judge(s);
  }
  _slots.erase(id);
  next();
}

// ---- the builder on array sizes

// One problem in twelve is the sizes of an array problem: the first
// problem drawn on from the slot's seed that has an array over small
// sorts and no datatype, cut to the axioms that its array sorts' sizes
// decide (the arrays' distinctness, the bound of the sort), which
// smallSortAxioms put first. Its first two runs are the builder's without
// theory axioms. False when the slot's problem is not such.
bool Campaign::arraySizes(Slot& s)
{
  if (s.seed % 12 != 1) {
    return false;
  }
  for (uint64_t k = 1; k < 5000; k++) {
    Problem p = Generator(s.seed * 7919 + k).make();
    if (!p.datatypes.empty() || !hasSmallArray(p) || p.formulas.empty() || p.formulas[0].op != Op::Distinct) {
      continue;
    }
    size_t keep = 0;
    while (keep < p.formulas.size() && (p.formulas[keep].op == Op::Distinct ||
                                        (p.formulas[keep].op == Op::Forall && p.formulas[keep].bound == "sB"))) {
      keep++;
    }
    p.formulas.resize(keep);
    p.conjecture = false;
    s.problem = p;
    _tally.arraySizes++;
    return true;
  }
  return false;
}

// The SMT-LIB form, headed by who said what, so that the conflict can be
// judged without running the peers again (E read the TPTP form --show prints).
void Campaign::keepPeerConflict(const Slot& s, const std::string& answers)
{
  std::string dir = _work + "/peer-conflicts";
  fs::create_directories(dir);
  std::ofstream(dir + "/" + std::to_string(s.seed) + ".smt2") << "; peer conflict: " << answers << "\n"
                                                                << readFile(s.files.smt);
}

void Campaign::record(const Finding& f, const std::string& key)
{
  _seen++;
  std::printf("FINDING %s (seed %llu, %.0f s): %s\n", key.c_str(), static_cast<unsigned long long>(f.seed),
              elapsed(), f.note.c_str());
  std::fflush(stdout);
  // kept whole at once: the shrinker comes only after the campaign
  saveCase(f, f.problem, _work + "/found");
  if (_kinds.insert(key).second) {
    _findings.push_back(f);
  }
}

} // namespace AnswerFuzz
