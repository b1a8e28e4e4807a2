#include "ConfigDraw.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

#include "QuestionGenerator.hpp"

namespace AnswerFuzz {

namespace {

// The strategy a random draw printed, as --decode takes it.
std::string drawnStrategy(const std::string& out)
{
  const std::string key = "Random strategy: ";
  size_t at = out.find(key);
  if (at == std::string::npos) {
    return "";
  }
  at += key.size();
  return out.substr(at, out.find('\n', at) - at);
}

} // namespace

// The builder without theory axioms, on the SMT-LIB form.
Config ConfigDraw::arrayBuilder()
{
  Config c;
  c.smtForm = true;
  builder(c.options);
  withoutTheoryAxioms(c.options);
  c.options.insert(c.options.end(), {"-t", std::to_string(1 + below(3))});
  return c;
}

Config ConfigDraw::draw(const Problem& p)
{
  Config c;
  bool smtOnly = p.family == Family::Smt;
  c.smtForm = smtOnly || (!hasArithmetic(p) || p.family == Family::Arith) ? (smtOnly || chance(15)) : false;
  if (chance(30)) {
    bool smtForm = c.smtForm;
    c = edgeStrategy();
    c.smtForm = smtForm;
    return c;
  }
  auto& o = c.options;
  std::string cores = chance(50) ? "1" : "2";
  unsigned roll = below(100);
  if (roll < 10) {
    // the default; half of them keep the predicate definitions, so that
    // more of what AVATAR splits stays to be printed in a saturated set
    if (chance(50)) {
      o = {"-updr", "off"};
    }
  } else if (roll < 22) {
    o = {"--mode", "casc", "--cores", cores};
  } else if (roll < 34) {
    o = {"--mode", "casc_sat", "--cores", cores};
  } else if (roll < 42) {
    // the smtcomp schedule picks its slices by the SMT-LIB logic
    c.smtForm = true;
    if (chance(50)) {
      o = {"--mode", "smtcomp", "--cores", cores};
    } else {
      o = {"--mode", "portfolio", "--schedule", "smtcomp_2018", "--cores", cores};
    }
  } else if (roll < 66) {
    builder(o);
    if (hasSmallArray(p) && chance(50)) {
      withoutTheoryAxioms(o);
    }
  } else if (roll < 72) {
    o = {"-sa", "inst_gen", "-av", "off"};
  } else if (roll < 84) {
    o = {"--random_strategy", chance(70) ? "on" : "sat"};
    c.random = true;
  } else {
    static const std::vector<std::vector<std::string>> single = {
        {"-av", "off"},
        {"-av", "on"},
        {"--bfnt", "on"},
        {"--newcnf", "on"},
        {"--sine_selection", "axioms"},
        {"--sine_selection", "included"},
        {"--theory_axioms", "off"},
        {"--theory_axioms", "some"},
        {"-sa", "discount"},
        {"-sa", "otter"},
        {"-updr", "off", "-sa", "discount"},
        {"-updr", "off", "-sa", "otter"},
    };
    o = pick(single);
  }
  if (!c.random && roll >= 66) {
    static const std::vector<std::vector<std::string>> extras = {
        {"--equality_proxy", "RSTC"},
        {"--function_definition_elimination", "none"},
        {"--unused_predicate_definition_removal", "off"},
        {"--blocked_clause_elimination", "on"},
        {"--inequality_splitting", "3"},
        {"--general_splitting", "on"},
        {"--naming", "0"},
        {"--equality_resolution_with_deletion", "on"},
        {"--newcnf", "on"},
        {"--theory_axioms", "off"},
        {"--selection", "11"},
    };
    for (unsigned i = 0, n = below(3); i < n; i++) {
      const auto& e = pick(extras);
      if (std::find(o.begin(), o.end(), e[0]) == o.end()) {
        o.insert(o.end(), e.begin(), e.end());
      }
    }
  }
  // most often where there is a question to answer: an existential conjecture
  bool question = p.conjecture && p.formulas.back().op == Op::Exists;
  if (!c.random && (roll < 10 || roll >= 42) && !c.smtForm && p.conjecture && chance(question ? 60 : 10)) {
    addQuestionAnswering(o);
  }
  o.insert(o.end(), {"-t", std::to_string(1 + below(3))});
  return c;
}

// The walks each value reaches are driven over every level of a big shape:
// naming off keeps the nesting for pre-Skolemisation and the clausifier,
// keeping predicate definitions keeps a `=>` chain whole, theory flattening
// and the model builder's check of its model walk the terms. Beside the
// values named here, a preprocessing value the catalogue has, and modes,
// casc_sat's first strategy among them with naming off.
Config ConfigDraw::bigShape(const Problem& p)
{
  static const std::vector<std::vector<std::string>> walks = {
      {"-nm", "0"},         {"--newcnf", "on"},  {"-ep", "R"},         {"-ep", "RS"},       {"-ep", "RST"},
      {"-ep", "RSTC"},      {"-gsp", "on"},      {"-gsp", "input_only"}, {"-bce", "on"},    {"-ins", "3"},
      {"-fde", "none"},     {"-fde", "unused"},  {"-updr", "off"},     {"-ss", "axioms"},   {"-ss", "included"},
      {"-thf", "on"},       {"-sa", "fmb"},      {"-sa", "inst_gen", "-av", "off"}, {"-sa", "discount"},
      {"-sa", "otter"},     {"-av", "off"},      {"-erd", "on"},       {"-tha", "off"},     {"-sos", "on"},
  };
  static const std::vector<std::vector<std::string>> modes = {
      {"--mode", "clausify"},  {"--mode", "tclausify"},         {"--mode", "preprocess"},
      {"--mode", "preprocess2"}, {"--mode", "tpreprocess"},     {"--mode", "output"},
      {"--mode", "profile"},   {"--mode", "axiom_selection"},   {"--mode", "casc", "--cores", "1"},
      {"--mode", "casc_sat", "--cores", "1"}, {"--mode", "casc_sat", "--cores", "1"},
  };
  Config c;
  bool smtOnly = p.family == Family::Smt;
  c.smtForm = smtOnly || ((!hasArithmetic(p) || p.family == Family::Arith) && chance(15));
  auto& o = c.options;
  auto add = [&](const std::vector<std::string>& v) {
    if (std::find(o.begin(), o.end(), v[0]) == o.end()) {
      o.insert(o.end(), v.begin(), v.end());
    }
  };
  auto catalogued = [&] {
    const CatalogueOption& pre = pick(_catalogue.preprocessing);
    std::vector<std::string> others;
    std::copy_if(pre.values.begin(), pre.values.end(), std::back_inserter(others),
                 [&](const std::string& v) { return v != pre.fallback; });
    if (!others.empty()) {
      add({"--" + pre.name, pick(others)});
    }
  };
  unsigned roll = below(100);
  if (roll < 20) {
    add(pick(modes));
  } else if (roll < 80 || _catalogue.preprocessing.empty()) {
    add(pick(walks));
  } else {
    catalogued();
  }
  for (unsigned i = 0, n = 1 + below(2); i < n; i++) {
    if (chance(75)) {
      add(pick(walks));
    } else if (!_catalogue.preprocessing.empty()) {
      catalogued();
    }
  }
  if (!c.smtForm && p.conjecture && chance(20)) {
    addQuestionAnswering(o);
  }
  o.insert(o.end(), {"-t", std::to_string(2 + below(3))});
  return c;
}

// An encoded strategy of the schedules' shape with its values moved to
// the edges: ratios with a 0 (0:0 selects nothing and is refused), a
// selection outside the usual list, numbers at 0, below 0 and past every
// range, names no choice has, options combined at random. Passed with
// --decode, or set and then ignored beside a random strategy. A refusal
// is no finding; a wrong answer or a crash is.
Config ConfigDraw::edgeStrategy()
{
  static const char* const loops[] = {"lrs", "dis", "ott", "lrs", "dis", "ott", "ins", "fmb"};
  static const std::vector<std::string> selections = {"0",  "1",  "2",  "3",    "4",    "10",   "11",
                                                      "20", "21", "22", "30",   "31",   "32",   "33",
                                                      "1002", "1003", "1004", "1010", "1011"};
  static const std::vector<std::string> unusualSelections = {"5", "12", "36", "1005", "-2147483648", "99999999999"};
  static const std::vector<std::string> ratios = {"0:0", "0:1", "1:0", "0",   "0:7",          "9:0",          "-1:2",
                                                  "-3",  "1",   "2:3", "8",   "2147483647:1", "1:2147483647", "5:4",
                                                  "1:4294967296"};
  // short names as the schedules write them, with values they use
  static const std::vector<std::pair<std::string, std::vector<std::string>>> options = {
      {"nwc", {"1", "1.5", "10"}},
      {"nm", {"0", "16", "1024"}},
      {"sd", {"1", "3", "10"}},
      {"st", {"1.2", "3.0"}},
      {"afp", {"1000", "100000"}},
      {"afq", {"1.1", "2.0"}},
      {"awrsf", {"32", "512"}},
      {"igrp", {"100", "4000"}},
      {"igbrr", {"0.2", "1.0"}},
      {"igrpq", {"1.05", "2.0"}},
      {"igrr", {"1/8", "32/1", "0/0", "0/1", "1/0"}},
      {"ins", {"3"}},
      {"stl", {"30", "300"}},
      {"igs", {"1", "1003", "7"}},
      {"s", {"10", "1011", "5"}},
      {"awr", {"3", "2", "-1"}},
      {"sos", {"all", "on", "theory", "sometimes"}},
      {"ep", {"R", "RS", "RST", "RSTC", "RX"}},
      {"sp", {"frequency", "occurrence", "reverse", "arity"}},
      {"lcm", {"predicate", "reverse", "x"}},
      {"urr", {"on", "off", "ec_only", "ec"}},
      {"bs", {"on", "off", "unit_only"}},
      {"cond", {"on", "fast", "off"}},
      {"fde", {"none", "unused", "all"}},
      {"av", {"on", "off"}},
      {"gs", {"on", "off"}},
      {"gsp", {"input_only", "off"}},
      {"ss", {"axioms", "included", "off"}},
      {"fsr", {"on", "off"}},
      {"bsr", {"on", "off", "unit_only"}},
      {"updr", {"on", "off"}},
      {"uhcvi", {"on", "off"}},
      {"awrs", {"converge", "decay", "constant"}},
      {"amm", {"off", "sco", "on"}},
      {"anc", {"none", "all"}},
      {"add", {"off", "large"}},
      {"er", {"filter", "known", "off"}},
      {"newcnf", {"on", "off"}},
      {"nicw", {"on", "off"}},
  };
  static const std::vector<std::string> numericEdges = {"0",          "-1",         "-2147483648", "2147483647",
                                                        "2147483648", "4294967296", "99999999999", "1e30",
                                                        "-0.5",       "nan",        "inf"};
  static const std::vector<std::string> choiceEdges = {"", "ON", "maybe", "0", "-1"};
  std::string s = loops[below(8)];
  s += (chance(80) ? "+" : "-") + pick(chance(75) ? selections : unusualSelections);
  // 0:0 most often: the pair that selects nothing
  s += "_" + (chance(40) ? std::string("0:0") : chance(60) ? pick(ratios) : std::to_string(below(12))) + "_";
  std::vector<std::string> pairs;
  if (s.rfind("ins", 0) == 0) {
    pairs.push_back("av=off"); // instance generation takes no AVATAR
  }
  for (unsigned i = 0, n = below(4); i < n; i++) {
    const auto& [name, usual] = pick(options);
    bool numeric = std::isdigit(static_cast<unsigned char>(usual[0][0]));
    std::string value = chance(75) ? pick(usual) : numeric ? pick(numericEdges) : pick(choiceEdges);
    pairs.push_back(name + "=" + value);
  }
  if (!pairs.empty()) {
    s += join(pairs, ":") + "_";
  }
  // the strategy's own time at its edges too; -t after it bounds the run
  static const std::vector<std::string> times = {"10", "30", "0", "1", "2147483647"};
  s += pick(times);
  Config c;
  std::string seconds = std::to_string(1 + below(2));
  unsigned roll = below(100);
  if (roll < 50) {
    c.options = {"--decode", s, "-t", seconds};
  } else if (roll < 80) {
    c.options = {"--ignore_missing", chance(50) ? "on" : "warn", "--decode", s, "-t", seconds};
  } else if (roll < 92) {
    // ignored values beside a random strategy, replayed by what it printed
    c.options = {"--ignore_missing", "on", "-awr", pick(ratios), "-s", pick(unusualSelections), "--random_strategy",
                 "on", "-t", seconds};
    c.random = true;
  } else {
    // the mode that only draws and prints a strategy: nothing to answer, a crash to find
    c.options = {"--ignore_missing", "on", "--decode", s, "--mode", "random_strategy", "-t", seconds};
  }
  c.edge = true;
  return c;
}

// The model builder under a draw of its options and of the preprocessing
// before it. The equality proxy (whose models the printer must give
// through the proxy's classes) and --newcnf (which clausifies $o
// arguments its own way) come most often.
void ConfigDraw::builder(std::vector<std::string>& o)
{
  o = {"-sa", "fmb"};
  std::string adjusted;
  for (const CatalogueOption& b : _catalogue.builder) {
    bool start = b.name == "fmb_start_size";
    if (chance(start ? 75 : 50)) {
      std::string v = pick(b.values);
      // a start size beyond 1 most often: where a model's elements may
      // be more than the problem needs, and the proxy's classes merge them
      for (int again = 0; start && again < 3 && std::atoi(v.c_str()) < 2 && chance(70); again++) {
        v = pick(b.values);
      }
      // the constraints the options keep: expand takes sbeam alone, and
      // sort bounds are detected with neither sort predicates nor functions
      if (b.name == "fmb_enumeration_strategy" && adjusted == "expand") {
        v = "sbeam";
      }
      if (b.name == "fmb_detect_sort_bounds" && (adjusted == "predicate" || adjusted == "function")) {
        v = "off";
      }
      adjusted = b.name == "fmb_adjust_sorts" ? v : adjusted;
      o.insert(o.end(), {"--" + b.name, v});
    }
  }
  for (const CatalogueOption& pre : _catalogue.preprocessing) {
    bool proxy = pre.name == "equality_proxy";
    if (chance(proxy ? 80 : pre.name == "newcnf" ? 25 : 6)) {
      // the proxy's complete value most often: under the others the
      // builder calls most problems inappropriate
      bool complete = proxy && std::find(pre.values.begin(), pre.values.end(), "RSTC") != pre.values.end();
      o.insert(o.end(), {"--" + pre.name, complete && chance(55) ? "RSTC" : pick(pre.values)});
    }
  }
}

// Without theory axioms nothing but the builder's own refusal keeps it
// from counting the elements of an array sort freely, which the
// extensionality axiom would otherwise refute.
void ConfigDraw::withoutTheoryAxioms(std::vector<std::string>& o)
{
  auto drawn = std::find(o.begin(), o.end(), "--theory_axioms");
  if (drawn == o.end()) {
    o.insert(o.end(), {"--theory_axioms", "off"});
  } else {
    drawn[1] = "off";
  }
}

// Question answering, which AVATAR does not take. Answer literals are
// refused by instance generation and the model builder, so those loops
// get the answer from the proof.
void ConfigDraw::addQuestionAnswering(std::vector<std::string>& o)
{
  bool literalsRefused = false;
  for (size_t i = 0; i + 1 < o.size(); i++) {
    literalsRefused |= o[i] == "-sa" && (o[i + 1] == "fmb" || o[i + 1] == "inst_gen");
  }
  o.insert(o.end(), {"-qa", literalsRefused || chance(30) ? "from_proof" : "answer_literal"});
  auto avatar = std::find(o.begin(), o.end(), "-av");
  if (avatar == o.end()) {
    o.insert(o.end(), {"-av", "off"});
  } else {
    avatar[1] = "off";
  }
}

double limitOf(const Config& c)
{
  for (size_t i = 0; i + 1 < c.options.size(); i++) {
    if (c.options[i] == "-t") {
      return std::atof(c.options[i + 1].c_str());
    }
  }
  return 3;
}

Config replayable(const Config& c, const std::string& out)
{
  if (!c.random) {
    return c;
  }
  std::string strategy = drawnStrategy(out);
  Config r = c;
  r.random = false;
  r.options = {"--decode", strategy, "-t", std::to_string(static_cast<int>(limitOf(c)))};
  if (unsigned mb = memoryLimitOf(c)) {
    r.options.insert(r.options.end(), {"-m", std::to_string(mb)});
  }
  return r;
}

bool smallMemorySeed(uint64_t seed) { return seed % 4 == 2; }

void addSmallMemoryLimits(uint64_t seed, std::vector<Config>& configs, bool smtOnly)
{
  if (!smallMemorySeed(seed)) {
    return;
  }
  // the smallest most often: there the limit is met within a short run
  static const unsigned limits[] = {5, 5, 5, 6, 6, 8, 8, 10, 12, 15, 20, 30, 40, 60};
  std::mt19937_64 rng(seed ^ 0x2545f4914f6cdd1dULL);
  for (Config& c : configs) {
    c.options.insert(c.options.end(), {"-m", std::to_string(limits[rng() % std::size(limits)])});
  }
  // and one run that meets its limit most often, at least on the problems
  // without a finite model: the builder from a large size on, whose SAT
  // problems grow with every size it tries
  Config grows;
  grows.smtForm = smtOnly;
  grows.options = {"-sa", "fmb", "--fmb_start_size", std::to_string(3 + rng() % 3), "-t", "3", "-m",
                   std::to_string(limits[rng() % 5])};
  configs.push_back(grows);
}

unsigned memoryLimitOf(const Config& c)
{
  for (size_t i = 0; i + 1 < c.options.size(); i++) {
    if (c.options[i] == "-m" || c.options[i] == "--memory_limit") {
      return static_cast<unsigned>(std::atoi(c.options[i + 1].c_str()));
    }
  }
  return 0;
}

Config questionRun(std::mt19937_64& rng)
{
  static const std::vector<std::string> selections = {"0",  "1",  "2",  "3",  "4",   "10",  "11",   "20",
                                                      "21", "22", "30", "31", "32", "33", "34",  "35",
                                                      "-10", "-11", "1002", "1003", "1004", "1010", "1011"};
  static const std::vector<std::vector<std::string>> extras = {
      {"--newcnf", "on"}, {"-gs", "on"},       {"-spb", "goal"}, {"--mode", "casc", "--cores", "1"},
      {"-ep", "RSTC"},   {"-updr", "off"},     {"-fde", "none"}, {"-bce", "on"}};
  auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  Config c;
  bool literals = below(100) < 65;
  c.options = {"-qa", literals ? "answer_literal" : "from_proof", "-av", "off"};
  size_t algorithm = below(literals ? 4 : 6);
  static const char* const algorithms[] = {"", "lrs", "discount", "otter", "inst_gen", "fmb"};
  if (algorithm > 0) {
    c.options.insert(c.options.end(), {"-sa", algorithms[algorithm]});
  }
  if (algorithm < 4 && below(100) < 85) {
    c.options.insert(c.options.end(), {"-s", selections[below(selections.size())]});
  }
  if (algorithm < 4 && below(100) < 20) {
    const std::vector<std::string>& e = extras[below(extras.size())];
    c.options.insert(c.options.end(), e.begin(), e.end());
  }
  c.options.insert(c.options.end(), {"-t", "1"});
  return c;
}

void addQuestionRuns(const Problem& p, uint64_t seed, std::vector<Config>& configs)
{
  std::mt19937_64 rng(seed ^ 0x51ed270b2d4a3c1fULL);
  bool asks = p.conjecture && p.family != Family::Smt && p.formulas.back().op == Op::Exists;
  if (isQuestionSeed(seed)) {
    for (size_t i = 1; i < configs.size(); i++) {
      configs[i] = questionRun(rng);
    }
  } else if (asks && !configs.empty() && rng() % 100 < 30) {
    configs.back() = questionRun(rng);
  }
}

} // namespace AnswerFuzz
