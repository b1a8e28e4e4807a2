#include "Runs.hpp"

#include <fstream>

#include "SmtPrinter.hpp"
#include "TptpPrinter.hpp"
#include "Support/PrintedRoundTrip.hpp"

namespace AnswerFuzz {

Files writeForms(const Problem& p, const std::string& base)
{
  Files f;
  if (p.family != Family::Smt) {
    f.tptp = base + ".p";
    std::ofstream(f.tptp) << TptpPrinter(p, false).print();
    if (eReads(p)) {
      f.e = base + ".e.p";
      std::ofstream(f.e) << TptpPrinter(p, true).print();
    }
  }
  f.smt = base + ".smt2";
  std::ofstream(f.smt) << SmtPrinter(p).print();
  return f;
}

ProcessJob zelmarnJob(const Tools& t, const Config& c, const Files& f, const std::string& out)
{
  ProcessJob j;
  j.argv = TestSupport::zelmarnArgv(t.zelmarn, c.options, c.smtForm, c.smtForm ? f.smt : f.tptp, out);
  j.outFile = out;
  j.errFile = out + ".err";
  double limit = limitOf(c);
  j.cpuLimit = limit * 2 + 2; // two workers
  j.wallLimit = limit + 8;
  return j;
}

ProcessJob eproverJob(const Tools& t, const std::string& problem, const std::string& out)
{
  ProcessJob j;
  j.argv = {t.eprover, "--auto", "-s", "--cpu-limit=3", problem};
  j.outFile = out;
  j.cpuLimit = 5;
  j.wallLimit = 10;
  return j;
}

std::vector<PeerRun> peerJobs(const Tools& t, const Problem& p, const Files& f, const std::string& base)
{
  std::vector<PeerRun> peers;
  // E takes its whole limit on a term or formula nested 10^5 deep, z3
  // crashes or times out there, and cvc5 takes some 7 kB a level
  size_t depth = deepest(p);
  if (!f.e.empty() && depth <= 20000) {
    peers.push_back({"E", eproverJob(t, f.e, base + ".eprover.out")});
  }
  // z3 is quadratic in a junction's nesting: 2 * 10^4 levels take it a second
  if (widestJunction(p, true) <= 20000 && depth <= 20000) {
    ProcessJob z;
    z.argv = {t.z3, "-T:3", f.smt};
    z.outFile = base + ".z3.out";
    z.cpuLimit = 5;
    z.wallLimit = 10;
    peers.push_back({"z3", z});
  }
  if (depth > 150000) {
    return peers;
  }
  ProcessJob c;
  c.argv = {t.cvc5, "--tlimit=3000", f.smt};
  if (!hasArithmetic(p)) {
    // without it cvc5 seldom finds a model of a quantified problem
    c.argv.insert(c.argv.begin() + 1, "--finite-model-find");
  }
  c.outFile = base + ".cvc5.out";
  c.cpuLimit = 5;
  c.wallLimit = 10;
  peers.push_back({"cvc5", c});
  return peers;
}

} // namespace AnswerFuzz
