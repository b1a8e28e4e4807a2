/*
 * The campaign: problems drawn one per slot and run by zelmarn and the
 * peers, a few slots at once, for a set time; what it counts (the tally);
 * and its judgement of each slot's runs when they end (Judging.cpp for
 * ordinary problems, Interpolants.cpp for coloured ones).
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_CAMPAIGN_HPP
#define TESTS_TOOLS_ANSWERFUZZ_CAMPAIGN_HPP

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ConfigDraw.hpp"
#include "Findings.hpp"
#include "Runs.hpp"
#include "Syntax.hpp"
#include "Support/ColouredProblems.hpp"
#include "Support/FuzzCampaign.hpp"
#include "Support/ModelEvaluator.hpp"

namespace AnswerFuzz {

struct Tally {
  unsigned problems = 0;
  unsigned zelmarnRuns = 0;
  unsigned peerRuns = 0;
  std::map<std::string, unsigned> answered;       // configuration family -> definite answers
  std::map<std::string, unsigned> userErrors;     // message -> count
  std::map<std::string, unsigned> crashes;        // message -> count
  std::map<std::string, unsigned> peerConflicts;  // which peers
  std::map<Family, unsigned> families;
  std::map<std::string, unsigned> settledByPeers;
  std::map<std::string, unsigned> models; // how printed models were checked
  // the same by the builder's proxy and start size: key -> how -> count
  std::map<std::string, std::map<std::string, unsigned>> builderModels;
  std::map<std::string, unsigned> answers; // how printed answers were checked
  std::map<std::string, unsigned> saturations; // how printed saturated sets and their formulas were checked
  std::map<std::string, unsigned> memory;      // runs under a small memory limit, by how they ended
  std::map<std::string, unsigned> interpolants; // how coloured problems' refutations were judged
  unsigned arraySizes = 0; // problems cut to their array sorts' sizes
  unsigned questions = 0;  // problems of the question generator
  unsigned datatypesOnly = 0;
  unsigned closeNumerals = 0;
  unsigned bigJunctions = 0; // problems with a junction of 10^5 operands or more
  unsigned deepShapes = 0;   // problems with a shape nested 2 * 10^4 to 10^6 deep
};

std::string modeKey(const Config& c);

struct Slot {
  uint64_t seed = 0;
  Problem problem;
  Files files;
  std::string base;
  std::vector<Config> configs;
  std::vector<std::string> peerNames;
  std::vector<std::string> peerOuts;
  std::vector<size_t> zelmarnJobs;
  unsigned pending = 0;
  std::optional<ColouredProblem> coloured; // an interpolation problem instead of `problem`
};

class Campaign : public FuzzCampaignBase<Slot, Finding, Tally> {
public:
  Campaign(Tools t, std::string work, unsigned jobs, uint64_t seed, double seconds)
      : FuzzCampaignBase(std::move(work), jobs, seed, seconds), _t(std::move(t)), _catalogue(readCatalogue(_t.zelmarn))
  {
  }

  std::vector<Finding> run();

private:
  Tools _t;
  Catalogue _catalogue;
  std::set<std::string> _kinds; // one finding kept per configuration and answer

  // the slots: a problem drawn and its runs started, judged when they end
  void next() override;
  void done(uint64_t id);
  bool arraySizes(Slot& s);
  void keepPeerConflict(const Slot& s, const std::string& answers);
  void record(const Finding& f, const std::string& key);

  // an ordinary problem's runs judged (Judging.cpp)
  void judge(Slot& s);
  bool peerError(const Slot& s) const;
  static std::string builderKey(const Config& c);
  static std::string arrayCount(const ModelEvaluator& model);
  void checkModel(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                  const std::string& base);
  void checkAnswer(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                   const std::string& base);
  void checkSaturation(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                       const std::string& base);

  // coloured problems and their interpolants (Interpolants.cpp)
  bool startInterpolation(uint64_t id);
  void judgeInterpolants(Slot& s);
  void interpolantFinding(const ColouredProblem& p, uint64_t seed, const Config& run, const std::string& key,
                          const std::string& note);
};

} // namespace AnswerFuzz

#endif
