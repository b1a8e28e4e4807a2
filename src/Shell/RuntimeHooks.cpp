/*
 * What Runtime asks of Shell. The reports of Lib::System come in two forms:
 * raw lines for the signal handlers (written with write(2), the statistics
 * left out) and the full text that the main flow prints at a safe point;
 * the two say the same.
 */
#include "Shell/RuntimeHooks.hpp"

#include <unistd.h>

#include <iostream>

#include "Runtime/Environment.hpp"
#include "Runtime/RawText.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Shell {

using Lib::env;
using Lib::RawText;
using Lib::System;

namespace {

// The comment sign of SZS output, as addCommentSignForSZS writes it.
void addCommentSign(RawText& t)
{
  if (szsOutputMode()) {
    t.add("% ");
    if (env.options->cores() != 1) {
      t.add("(");
      t.add(static_cast<long long>(getpid()));
      t.add(")");
    }
  }
}

// The benchmark-runner's result line, as reportBriselStatus writes it.
void addBriselLine(RawText& t, char status)
{
  if (!env.options || env.options->outputMode() != Options::Output::BRISEL) {
    return;
  }
  char s[2] = {status, 0};
  t.add(s);
  t.add(" ");
  t.add(env.options->problemName());
  t.add(" ");
  t.add(static_cast<long long>(env.timer ? env.timer->elapsedMilliseconds() / 100 : 0));
  t.add(" ");
  t.add(env.options->testId());
  t.add("\n");
}

// The memory report in SMT-COMP output, where standard output holds only
// the answer: a worker at its limit is one failed slice, silent like the
// others, and the schedule goes on; any other process ends the run without
// an answer here, so it gives the "unknown" the competition reads from
// every run, and its reason on standard error. Raw writes: the report
// allocates nothing. False outside SMT-COMP output.
bool smtcompMemoryReport(bool unsupported, size_t runBytes)
{
  if (!smtcompOutputMode()) {
    return false;
  }
  if (OutputFlags::portfolioWorker) {
    return true;
  }
  RawText answer;
  answer.add("unknown\n");
  answer.writeTo(STDOUT_FILENO);
  RawText reason;
  if (unsupported) {
    reason.add("Unsupported amount of allocated memory: ");
    reason.add(static_cast<long long>(runBytes));
    reason.add("!\n");
  } else {
    reason.add("Memory limit exceeded!\n");
  }
  reason.writeTo(STDERR_FILENO);
  return true;
}

} // namespace

// ---------------------------------------------------------------- options and statistics

int RuntimeHooks::timeLimit()
{
  const Options* limits = env.limitOptions ? env.limitOptions : env.options;
  return limits ? limits->timeLimit() : 0;
}

bool RuntimeHooks::timeStatistics() { return env.options && env.options->timeStatistics(); }

void RuntimeHooks::limitReached(Lib::Hooks::Limit limit)
{
  if (env.statistics) {
    env.statistics->terminationReason =
        limit == Lib::Hooks::Limit::TIME ? Statistics::TIME_LIMIT : Statistics::MEMORY_LIMIT;
  }
}

bool RuntimeHooks::outputAllowed() { return Shell::outputAllowed(); }

// ---------------------------------------------------------------- the allocator's report

void RuntimeHooks::memoryReport(bool unsupported, size_t runBytes)
{
  if (smtcompMemoryReport(unsupported, runBytes)) {
    return;
  }
  env.beginOutput();
  reportBriselStatus('m');
  if (unsupported) {
    env.out() << "Unsupported amount of allocated memory: " << runBytes << "!\n";
  } else {
    // a comment like the statistics after it, so that SZS output stays TPTP
    addCommentSignForSZS(env.out()) << "Memory limit exceeded!\n";
  }
  if (env.statistics) {
    env.statistics->print(env.out());
  }
  // The limit may fall inside another bracket (a proof's premises are
  // minimised by MiniSat as the proof prints), which flushes only at its
  // end: the process ends now, so the report goes out now.
  env.out().flush();
  env.endOutput();
}

// ---------------------------------------------------------------- System's reports

void RuntimeHooks::reportLines(RawText& t, int kind, int sig)
{
  switch (kind) {
  case System::KIND_TIME_LIMIT:
    addBriselLine(t, 't');
    if (Shell::outputAllowed()) {
      addCommentSign(t);
      t.add("Time limit reached!\n");
      if (OutputFlags::portfolioParent) {
        addCommentSign(t);
        t.add("Proof not found in time ");
        t.addDuration(env.timer ? env.timer->elapsedMilliseconds() : 0);
        t.add("\n");
        if (szsOutputMode()) {
          t.add("% SZS status Timeout for ");
          if (env.options) {
            t.add(env.options->problemName());
          } else {
            t.add("unknown");
          }
          t.add("\n");
        }
      }
    }
    break;
  case System::KIND_SIGNAL_ABORT:
    addBriselLine(t, '!');
    if (Shell::outputAllowed()) {
      t.add(static_cast<long long>(getpid()));
      t.add(" Aborted by signal ");
      t.add(Lib::signalToString(sig));
      if (env.options && env.statistics) {
        t.add(" on ");
        t.add(env.options->inputFile());
      }
      t.add("\n");
    }
    break;
  case System::KIND_SIGNAL_WARNING:
    t.add("Aborted by signal ");
    t.add(Lib::signalToString(sig));
    if (env.options) {
      t.add(" on ");
      t.add(env.options->inputFile());
    }
    t.add("\n");
    break;
  case System::KIND_EXTERNAL_TIMEOUT:
    if (Shell::outputAllowed()) {
      t.add("External time out (SIGXCPU)");
      if (env.options) {
        t.add(" on ");
        t.add(env.options->inputFile());
      }
      t.add("\n");
    }
    break;
  }
}

void RuntimeHooks::printReport(int kind, int sig)
{
  switch (kind) {
  case System::KIND_TIME_LIMIT:
    env.beginOutput();
    reportBriselStatus('t');
    if (Shell::outputAllowed()) {
      std::ostream& out = env.out();
      addCommentSignForSZS(out) << "Time limit reached!\n";
      if (OutputFlags::portfolioParent) {
        addCommentSignForSZS(out) << "Proof not found in time ";
        Lib::Timer::printMSString(out, env.timer ? env.timer->elapsedMilliseconds() : 0);
        out << std::endl;
        if (szsOutputMode()) {
          out << "% SZS status Timeout for " << (env.options ? env.options->problemName() : vstring("unknown"))
              << std::endl;
        }
      }
      reportStatistics(kind, out);
    }
    env.endOutput();
    break;
  case System::KIND_SIGNAL_ABORT:
    reportBriselFail();
    if (Shell::outputAllowed()) {
      if (env.options && env.statistics) {
        env.beginOutput();
        env.out() << System::getPID() << " Aborted by signal " << Lib::signalToString(sig) << " on "
                  << env.options->inputFile() << "\n";
        reportStatistics(kind, env.out());
        env.endOutput();
      } else {
        std::cout << System::getPID() << " Aborted by signal " << Lib::signalToString(sig) << std::endl;
      }
    }
    break;
  case System::KIND_SIGNAL_WARNING:
    if (env.options) {
      env.beginOutput();
      env.out() << "Aborted by signal " << Lib::signalToString(sig) << " on " << env.options->inputFile() << "\n";
      env.endOutput();
    } else {
      std::cout << "Aborted by signal " << Lib::signalToString(sig) << std::endl;
    }
    break;
  case System::KIND_EXTERNAL_TIMEOUT:
    if (Shell::outputAllowed()) {
      if (env.options) {
        env.beginOutput();
        env.out() << "External time out (SIGXCPU) on " << env.options->inputFile() << "\n";
        env.endOutput();
      } else {
        std::cout << "External time out (SIGXCPU)" << std::endl;
      }
    }
    break;
  }
}

void RuntimeHooks::reportStatistics(int kind, std::ostream& out)
{
  // a portfolio parent's time-limit report is its Timeout line instead
  bool printed = kind == System::KIND_SIGNAL_ABORT || (kind == System::KIND_TIME_LIMIT && !OutputFlags::portfolioParent);
  if (printed && Shell::outputAllowed() && env.options && env.statistics) {
    env.statistics->print(out);
  }
}

} // namespace Shell
