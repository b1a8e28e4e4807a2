/*
 * The processes a problem's runs are: the tools, the files of a problem's
 * forms, zelmarn's jobs and the peers' (E on what it reads, z3 and cvc5 on
 * the SMT-LIB form).
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_RUNS_HPP
#define TESTS_TOOLS_ANSWERFUZZ_RUNS_HPP

#include <string>
#include <vector>

#include "ConfigDraw.hpp"
#include "Syntax.hpp"
#include "Support/ProcessBatch.hpp"

namespace AnswerFuzz {

struct Tools {
  std::string zelmarn;
  std::string eprover = "eprover";
  std::string z3 = "z3";
  std::string cvc5 = "cvc5";
};

// The files of one problem: the TPTP form (zelmarn), the E form, the SMT-LIB form.
struct Files {
  std::string tptp, e, smt;
};

Files writeForms(const Problem& p, const std::string& base);

ProcessJob zelmarnJob(const Tools& t, const Config& c, const Files& f, const std::string& out);

// E on a TPTP file, with the limits every question to it has.
ProcessJob eproverJob(const Tools& t, const std::string& problem, const std::string& out);

// Where zelmarn's i-th run of a problem writes: a name no peer's output
// takes (".z3.out" was z3's and run 3's at once, so that z3's answer was
// read as zelmarn's, or zelmarn's as z3's).
inline std::string runOut(const std::string& base, size_t i) { return base + ".run" + std::to_string(i) + ".out"; }

struct PeerRun {
  std::string name;
  ProcessJob job;
};

std::vector<PeerRun> peerJobs(const Tools& t, const Problem& p, const Files& f, const std::string& base);

// What is wrong with how a run under a small memory limit ended ("" when it
// ended soundly): the campaign's judgement, which the replay of a memory
// case uses too (Judging.cpp). cpuLimit is the job's.
std::string memoryFault(const ProcessOutcome& o, const Config& c, double cpuLimit, const std::string& out,
                        const std::string& err);

// A fault of zelmarn's own code in any process of a run, whatever the run
// answered (a portfolio's worker reports it and the others go on): the
// report its handler prints for SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT or
// SIGTRAP ("Aborted by signal SIGSEGV"), or an end by such a signal; "" when
// there is none (Judging.cpp). The campaign, the shrinker and the replay
// judge a run by it.
std::string faultSignal(const ProcessOutcome& o, const std::string& out, const std::string& err);

} // namespace AnswerFuzz

#endif
