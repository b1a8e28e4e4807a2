/*
 * The campaign's judgement of an ordinary problem's runs: the peers' answer
 * taken as the truth where they agree, each zelmarn run against it and
 * against the others, and every printed model, saturated set and answer
 * handed on to be checked (Models.hpp, Saturations.hpp, Answers.hpp).
 */
#include "Campaign.hpp"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>

#include "Answers.hpp"
#include "Models.hpp"
#include "Saturations.hpp"
#include "TptpPrinter.hpp"
#include "Support/AnswerTuples.hpp"
#include "Support/PrintedRoundTrip.hpp"
#include "Support/TextOccurrences.hpp"

namespace AnswerFuzz {

// How a run under a small memory limit may not end: a crash (a signal,
// "terminate called", the exit status of an abort or of a signal caught,
// a sanitizer report), or, in a run of one process, the memory report
// twice or with another status than 1, or exit status 1 with no reason
// (a round trip's status is its shell's, and its report the solving
// run's). "" when it ended soundly.
std::string memoryFault(const ProcessOutcome& o, const Config& c, double cpuLimit, const std::string& out,
                        const std::string& err)
{
  if (std::string crash = crashOf(o, out, err); !crash.empty()) {
    return crash;
  }
  if (!o.started || !o.exited) {
    return "";
  }
  for (const std::string* text : {&out, &err}) {
    if (size_t at = text->find("terminate called"); at != std::string::npos) {
      return text->substr(at, std::min<size_t>(100, text->find('\n', at) - at));
    }
  }
  if (!TestSupport::printedByOf(c.options).empty()) {
    return ""; // the status is the round trip's shell's
  }
  // the job's own CPU limit, which a run that ignores -t (smtcomp) meets
  // where its workers all end at once, ends it with 2 as a SIGXCPU from
  // outside does, silently
  if (o.status == 2 && cpuLimit > 0 && o.cpuSeconds >= cpuLimit - 0.1 && out.empty() && err.empty()) {
    return "";
  }
  if (o.status == 2 || o.status == 3) {
    std::string first = err.substr(0, std::min<size_t>(100, err.find('\n')));
    return "exit status " + std::to_string(o.status) + (first.empty() ? "" : ": " + first);
  }
  if (std::find(c.options.begin(), c.options.end(), "--mode") != c.options.end()) {
    return ""; // each worker may give its own report
  }
  size_t reports = TestSupport::occurrences(out, "Memory limit exceeded!");
  if (reports > 1) {
    return "the memory report printed " + std::to_string(reports) + " times";
  }
  if (reports == 1 && o.status != 1) {
    return "the memory report with exit status " + std::to_string(o.status);
  }
  if (o.status == 1 && verdictOf(out) == Verdict::None) {
    for (const char* end : {"SZS status", "Time limit reached!", "Refutation not found", "Memory limit exceeded!",
                            "Activation limit reached!", "Terminated due to inappropriate strategy.",
                            "Unknown reason of termination!"}) {
      if (out.find(end) != std::string::npos) {
        return "";
      }
    }
    return "exit status 1 with no line saying why it stopped";
  }
  return "";
}

std::string faultSignal(const ProcessOutcome& o, const std::string& out, const std::string& err)
{
  static const std::vector<std::pair<int, std::string>> faults = {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},
                                                                   {SIGFPE, "SIGFPE"},   {SIGILL, "SIGILL"},
                                                                   {SIGABRT, "SIGABRT"}, {SIGTRAP, "SIGTRAP"}};
  for (const auto& [number, name] : faults) {
    if (o.started && !o.exited && !o.wallKilled && o.signal == number) {
      return "signal " + name;
    }
  }
  const std::string report = "Aborted by signal ";
  for (const std::string* text : {&out, &err}) {
    for (size_t at = text->find(report); at != std::string::npos; at = text->find(report, at + 1)) {
      std::string name = text->substr(at + report.size(), text->find_first_of(" \n", at + report.size()) -
                                                             at - report.size());
      for (const auto& fault : faults) {
        if (name == fault.second) {
          return report + name;
        }
      }
    }
  }
  return "";
}

void Campaign::judge(Slot& s)
{
  std::vector<Verdict> peer;
  std::vector<std::string> refuters, modellers;
  for (size_t i = 0; i < s.peerOuts.size(); i++) {
    _tally.peerRuns++;
    Verdict v = verdictOf(readFile(s.peerOuts[i]));
    if (v == Verdict::Refutation) {
      refuters.push_back(s.peerNames[i]);
    } else if (v == Verdict::Model) {
      modellers.push_back(s.peerNames[i]);
    }
  }
  Verdict truth = Verdict::None;
  std::vector<std::string> truthPeers;
  if (!refuters.empty() && !modellers.empty()) {
    std::string who = join(refuters, "+") + " refute, " + join(modellers, "+") + " model";
    _tally.peerConflicts[who]++;
    keepPeerConflict(s, who);
  } else if (!refuters.empty()) {
    truth = Verdict::Refutation;
    truthPeers = refuters;
  } else if (!modellers.empty()) {
    truth = Verdict::Model;
    truthPeers = modellers;
  }
  if (truth != Verdict::None) {
    _tally.settledByPeers[familyName(s.problem.family)]++;
  }
  // the input reads where no ordinary run met a reading error
  bool inputRead = true;
  for (size_t i = 0; i < s.configs.size(); i++) {
    std::string outFile = runOut(s.base, i);
    if (TestSupport::printedByOf(s.configs[i].options).empty() &&
        isReadingError(userErrorOf(readFile(outFile), readFile(outFile + ".err")))) {
      inputRead = false;
    }
  }
  std::vector<std::pair<Config, Verdict>> runs;
  for (size_t i = 0; i < s.configs.size(); i++) {
    _tally.zelmarnRuns++;
    std::string outFile = runOut(s.base, i);
    std::string out = readFile(outFile);
    std::string err = readFile(outFile + ".err");
    Config replay = replayable(s.configs[i], out);
    if (std::string crash = crashOf(_pool->outcome(s.zelmarnJobs[i]), out, err); !crash.empty()) {
      _tally.crashes[crash]++;
      if (s.configs[i].edge) {
        Finding f{"crash", s.problem, replay, Verdict::None, truth, truthPeers, {}, crash, s.seed};
        record(f, "crash " + modeKey(s.configs[i]) + " " + crash);
      }
    }
    if (std::string fault = faultSignal(_pool->outcome(s.zelmarnJobs[i]), out, err); !fault.empty()) {
      Finding f{"signal", s.problem, replay, Verdict::None, truth, truthPeers, {}, fault, s.seed};
      record(f, "signal " + modeKey(s.configs[i]) + " " + fault);
    }
    if (memoryLimitOf(s.configs[i])) {
      const size_t job = s.zelmarnJobs[i];
      std::string fault = memoryFault(_pool->outcome(job), s.configs[i], _pool->job(job).cpuLimit, out, err);
      _tally.memory[!fault.empty()                                          ? "crashed"
                    : verdictOf(out) != Verdict::None                       ? "answered"
                    : out.find("Memory limit exceeded!") != std::string::npos ? "the memory report"
                                                                            : "other ends"]++;
      if (!fault.empty()) {
        Finding f{"memory", s.problem, replay, Verdict::None, truth, truthPeers, {}, fault, s.seed};
        record(f, "memory " + modeKey(s.configs[i]) + " " + fault.substr(0, fault.find_first_of(":(")));
      }
    }
    if (std::string ue = userErrorOf(out, err); !ue.empty()) {
      _tally.userErrors[ue]++;
      // a script both peers read and answer is valid: a reading error on it
      // is a fault
      if (s.configs[i].smtForm && truth != Verdict::None && truthPeers.size() >= 2 && !peerError(s) &&
          isReadingError(ue)) {
        Finding f{"refused", s.problem, replay, Verdict::None, truth, truthPeers, {}, ue, s.seed};
        record(f, "refused " + modeKey(s.configs[i]) + " " + familyName(s.problem.family));
      } else if (!TestSupport::printedByOf(s.configs[i].options).empty() && inputRead &&
                 isReadingError(ue)) {
        // zelmarn's own text of an input it reads must read back, whatever the peers say
        Finding f{"refused", s.problem, replay, Verdict::None, truth, truthPeers, {}, "printed text: " + ue, s.seed};
        record(f, "refused " + modeKey(s.configs[i]) + " " + familyName(s.problem.family));
      }
    }
    Verdict v = verdictOf(out);
    if (v != Verdict::None) {
      _tally.answered[modeKey(s.configs[i])]++;
    }
    runs.push_back({replay, v});
    if (v == Verdict::Model && (truth != Verdict::Refutation)) {
      checkModel(s, s.configs[i], replay, out, outFile);
      checkSaturation(s, s.configs[i], replay, out, outFile);
    }
    if (v == Verdict::Refutation) {
      checkAnswer(s, s.configs[i], replay, out, outFile);
    }
    if (truth != Verdict::None && v != Verdict::None && v != truth) {
      Finding f{"wrong", s.problem, replay, v, truth, truthPeers, {}, "", s.seed};
      record(f, std::string("wrong ") + verdictName(v) + " " + modeKey(s.configs[i]) + " " +
                    familyName(s.problem.family));
    }
  }
  if (truth == Verdict::None) {
    for (size_t i = 0; i < runs.size(); i++) {
      for (size_t j = 0; j < runs.size(); j++) {
        if (runs[i].second == Verdict::Refutation && runs[j].second == Verdict::Model) {
          Finding f{"contradiction", s.problem, runs[j].first, Verdict::Model, Verdict::None, {}, runs[i].first,
                    "", s.seed};
          record(f, "contradiction " + modeKey(runs[j].first) + " vs " + modeKey(runs[i].first));
          i = runs.size();
          break;
        }
      }
    }
  }
}

bool Campaign::peerError(const Slot& s) const
{
  for (const std::string& out : s.peerOuts) {
    if (readFile(out).find("(error") != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The builder's equality proxy and start size in a run of it, "" for
// another run.
std::string Campaign::builderKey(const Config& c)
{
  const std::vector<std::string>& o = c.options;
  bool fmb = false;
  for (size_t i = 0; i + 1 < o.size(); i++) {
    fmb = fmb || (o[i] == "-sa" && o[i + 1] == "fmb");
  }
  if (!fmb) {
    return "";
  }
  auto value = [&](const char* option, const char* fallback) {
    auto at = std::find(o.begin(), o.end(), option);
    return at != o.end() && at + 1 != o.end() ? at[1] : std::string(fallback);
  };
  return "equality_proxy " + value("--equality_proxy", "off") + ", start size " + value("--fmb_start_size", "1");
}

// An array sort has as many elements as there are functions from its
// index to its value sort, which cvc5 seldom decides in a closed domain:
// "" when each array sort of the model has them, else which has not.
std::string Campaign::arrayCount(const ModelEvaluator& model)
{
  ModelEvaluator::Tables t = model.tables();
  std::function<size_t(const std::string&)> size = [&](const std::string& sort) -> size_t {
    if (sort == "$o") {
      return 2;
    }
    auto d = t.domains.find(sort);
    return d == t.domains.end() ? 0 : d->second.size();
  };
  for (const auto& [sort, elements] : t.domains) {
    std::string indexSort, valueSort;
    if (!modelArraySort(sort, indexSort, valueSort)) {
      continue;
    }
    size_t index = size(indexSort), value = size(valueSort);
    size_t arrays = 1; // up to one more than the elements
    for (size_t i = 0; i < index && arrays <= elements.size(); i++) {
      arrays *= value;
    }
    if (index && value && arrays != elements.size()) {
      return "the array sort " + sort + " has " + std::to_string(elements.size()) + " elements, " +
             (arrays > elements.size() ? "fewer" : "more") + " than the functions from its index to its values";
    }
  }
  return "";
}

// Hands a printed finite model to --mode model_check (over $i alone)
// and to cvc5, as jobs of the pool that judge it when they end.
void Campaign::checkModel(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                const std::string& base)
{
  std::string model = printedModel(out);
  if (model.find("tff(") == std::string::npos) {
    size_t why = model.find("not given: ");
    std::string reason = why == std::string::npos ? "" : model.substr(why + 11, model.find('\n', why) - why - 11);
    _tally.models[reason.empty() ? "not printed" : "not given (" + reason + ")"]++;
    return;
  }
  // how the model was checked, also by the builder's options
  auto count = [this, builder = builderKey(run)](const std::string& how) {
    _tally.models[how]++;
    if (!builder.empty()) {
      _tally.builderModels[builder][how]++;
    }
  };
  count("printed");
  auto finding = [this, problem = s.problem, replay, seed = s.seed, key = modeKey(run)](
                     const std::string& kind, const std::string& note) {
    Finding f{kind, problem, replay, Verdict::Model, Verdict::None, {}, {}, note, seed};
    record(f, kind + " " + key);
  };
  // the model's own shapes are the printer's: one it cannot be read by
  // (an element or symbol declared twice, a table without entries) is false
  ModelEvaluator reader;
  if (!reader.readModel(model)) {
    count("unreadable");
    finding("model", "a model that does not read: " + reader.error().substr(0, 100));
    return;
  }
  if (std::string wrong = arrayCount(reader); !wrong.empty()) {
    count("refuted by the size of an array sort");
    finding("model", wrong);
    return;
  }
  for (const char* numbers : {"$int", "$rat", "$real"}) {
    if (model.find("[X:" + std::string(numbers) + "]") != std::string::npos) {
      count("with finitely many numbers");
      finding("model", std::string("a finite domain of ") + numbers);
      return;
    }
  }
  if (std::string input = modelCheckInput(s.problem, s.files, model); !input.empty()) {
    std::ofstream(base + ".model_check.p") << input;
    ProcessJob j;
    j.argv = {_t.zelmarn, "--mode", "model_check", base + ".model_check.p"};
    j.outFile = base + ".model_check.out";
    j.cpuLimit = 10;
    j.wallLimit = 20;
    _pool->add(j, 2, [finding, count, result = j.outFile](size_t) {
      bool decided = false;
      std::string fault = modelCheckFault(readFile(result), decided);
      count(!fault.empty() ? "refuted by model_check"
            : decided      ? "checked by model_check"
                           : "model_check undecided");
      if (!fault.empty()) {
        finding("model", fault);
      }
    });
  }
  std::string skip;
  std::string script = cvc5ModelScript(s.problem, run.smtForm, model, skip);
  if (script.empty()) {
    count("not checked by cvc5: " + skip);
    return;
  }
  std::ofstream(base + ".model.smt2") << script;
  ProcessJob j;
  // a table is a ground fact; a closed domain makes every quantifier finite
  j.argv = {_t.cvc5, "--finite-model-find", "--tlimit=2000", base + ".model.smt2"};
  j.outFile = base + ".model.cvc5.out";
  j.errFile = j.outFile + ".err";
  j.cpuLimit = 4;
  j.wallLimit = 8;
  _pool->add(j, 2, [finding, count, result = j.outFile](size_t) {
    std::string answer = readFile(result);
    answer = answer.substr(0, answer.find('\n'));
    if (answer == "unsat") {
      count("refuted by cvc5");
      finding("cvc5-model", "model refuted by cvc5");
    } else {
      count(answer == "sat"                   ? "checked by cvc5"
            : answer.rfind("(error", 0) == 0 ? "cvc5 error"
                                             : "cvc5 undecided");
    }
  });
}

// Hands a printed answer to E, as the conjecture with the answer's terms
// for its existential variables in the quantifiers' order: E must not find
// it false. An answer that stops inside a bracket of them is wrong.
void Campaign::checkAnswer(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                 const std::string& base)
{
  std::vector<std::string> answer = printedAnswer(out);
  if (answer.empty()) {
    return;
  }
  if (std::string foreign = TestSupport::foreignTupleSymbol(answer, symbolNames(s.problem)); !foreign.empty()) {
    _tally.answers["with a symbol the problem lacks"]++;
    Finding f{"answer", s.problem, replay, Verdict::Refutation, Verdict::None, {}, {},
              "answer " + join(answer, ",") + " holds " + foreign + ", no symbol of the problem", s.seed};
    record(f, "answer symbol " + modeKey(run));
    return;
  }
  if (s.problem.conjecture && !wholeBrackets(s.problem, answer.size())) {
    _tally.answers["leaving a variable of its quantifier out"]++;
    Finding f{"answer", s.problem, replay, Verdict::Refutation, Verdict::None, {}, {},
              "answer " + join(answer, ",") + " leaves a variable of the conjecture's quantifier out", s.seed};
    record(f, "answer arity " + modeKey(run));
    return;
  }
  std::string skip;
  Problem named = s.problem;
  std::vector<std::string> terms = s.problem.conjecture ? withAnyTerms(named, answer) : answer;
  Problem witnessed = s.problem.conjecture && !s.files.e.empty() ? withWitnesses(named, terms, skip) : Problem{};
  if (!s.problem.conjecture || s.files.e.empty()) {
    skip = s.problem.conjecture ? "E does not read the problem" : "no conjecture";
  }
  if (witnessed.formulas.empty()) {
    _tally.answers["not checked: " + skip]++;
    return;
  }
  std::ofstream(base + ".answer.p") << TptpPrinter(witnessed, true).print();
  ProcessJob j = eproverJob(_t, base + ".answer.p", base + ".answer.out");
  std::string printed = join(answer, ",");
  // the tuples of several terms apart: only they have an order to get wrong
  std::string of = answer.size() > 1 ? " (of several terms)" : "";
  _pool->add(j, 2, [this, problem = s.problem, replay, seed = s.seed, key = modeKey(run), printed, of,
                    result = j.outFile](size_t) {
    Verdict v = verdictOf(readFile(result));
    std::string how = v == Verdict::Refutation ? "confirmed by E"
                      : v == Verdict::Model        ? "refuted by E"
                                                   : "E undecided";
    _tally.answers[how + of]++;
    if (v == Verdict::Model) {
      Finding f{"answer", problem, replay, Verdict::Refutation, Verdict::None, {}, {},
                "answer " + printed + " refuted by E", seed};
      record(f, "answer " + key);
    }
  });
}

// Hands each formula of a printed saturated set that holds only the
// input's symbols to E, with the input's axioms and negated conjecture:
// one E finds not to follow is a finding. The set of a printed text's
// run is that text's, and an SMT-LIB run's names may be written otherwise:
// neither is asked.
void Campaign::checkSaturation(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                               const std::string& base)
{
  bool printed = false;
  std::vector<SaturatedUnit> units = printedSaturation(out, printed);
  if (!printed) {
    return;
  }
  _tally.saturations["sets printed"]++;
  if (run.smtForm || s.files.e.empty() || !TestSupport::printedByOf(run.options).empty()) {
    _tally.saturations["sets not checked: E does not read the run's input"]++;
    return;
  }
  std::vector<std::string> skipped;
  std::vector<std::string> checks = saturationChecks(units, TestSupport::tptpSymbols(readFile(s.files.tptp)), 6,
                                                     skipped);
  for (const std::string& why : skipped) {
    _tally.saturations["formulas not checked: " + why]++;
  }
  std::string input = TptpPrinter(saturatedFrom(s.problem), true).print() + saturationDeclarations(units);
  for (size_t k = 0; k < checks.size(); k++) {
    std::string file = base + ".saturation" + std::to_string(k) + ".p";
    std::ofstream(file) << input << checks[k];
    ProcessJob j = eproverJob(_t, file, file + ".out");
    std::string formula = checks[k].substr(0, checks[k].size() - 2);
    _pool->add(j, 2, [this, problem = s.problem, replay, seed = s.seed, key = modeKey(run), formula,
                      result = j.outFile](size_t) {
      Verdict v = verdictOf(readFile(result));
      _tally.saturations[v == Verdict::Refutation ? "formulas confirmed by E"
                         : v == Verdict::Model    ? "formulas refuted by E"
                                                  : "formulas E left undecided"]++;
      if (v == Verdict::Model) {
        Finding f{"saturation", problem, replay, Verdict::Model, Verdict::None, {}, {},
                  "saturated set's " + formula + " does not follow from the input (E)", seed};
        record(f, "saturation " + key);
      }
    });
  }
}

} // namespace AnswerFuzz
