/*
 * FuzzVerdicts: what the fuzzers read from a finished run of zelmarn or a
 * peer: its answer reduced to refutation, model or none (SZS lines, or an
 * SMT solver's bare "unsat"/"sat"), a crash (a signal other than the
 * limits', or an internal error in its output) and the first user error it
 * printed. The answer and the read fuzzers judge runs by these alone, so
 * that both call the same thing a crash or a refusal.
 */
#ifndef TESTS_SUPPORT_FUZZVERDICTS_HPP
#define TESTS_SUPPORT_FUZZVERDICTS_HPP

#include <csignal>
#include <sstream>
#include <string>

#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"

namespace TestSupport {

enum class Verdict { None, Refutation, Model };

inline const char* verdictName(Verdict v)
{
  return v == Verdict::Refutation ? "refutation" : v == Verdict::Model ? "satisfiable" : "none";
}

inline Verdict verdictOf(const std::string& out)
{
  Szs s = szsAnswerOf(out);
  if (isRefutation(s)) {
    return Verdict::Refutation;
  }
  if (isSatisfiable(s)) {
    return Verdict::Model;
  }
  if (s == Szs::None) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
      if (line == "unsat") {
        return Verdict::Refutation;
      }
      if (line == "sat") {
        return Verdict::Model;
      }
    }
  }
  return Verdict::None;
}

// A crash: killed by a signal other than the limits', or an internal error.
inline std::string crashOf(const ProcessOutcome& o, const std::string& out, const std::string& err)
{
  if (!o.started) {
    return "";
  }
  if (!o.exited && !o.wallKilled && o.signal != SIGXCPU && o.signal != SIGKILL) {
    return "signal " + std::to_string(o.signal);
  }
  for (const std::string* text : {&out, &err}) {
    for (const char* key : {"Internal error", "AddressSanitizer", "runtime error:", "Assertion"}) {
      size_t at = text->find(key);
      if (at != std::string::npos) {
        return text->substr(at, std::min<size_t>(120, text->find('\n', at) - at));
      }
    }
  }
  return "";
}

inline std::string userErrorOf(const std::string& out, const std::string& err)
{
  for (const std::string* text : {&out, &err}) {
    size_t at = text->find("User error");
    if (at == std::string::npos) {
      at = text->find("Parsing Error");
    }
    if (at != std::string::npos) {
      std::string line = text->substr(at, text->find('\n', at) - at);
      if (line == "User error: " || line == "User error:") {
        size_t next = text->find('\n', at);
        if (next != std::string::npos) {
          line += " " + text->substr(next + 1, text->find('\n', next + 1) - next - 1);
        }
      }
      return line.substr(0, 140);
    }
  }
  return "";
}

// Whether a user error (userErrorOf) is a reading error: one names its line,
// a broken constraint does not.
inline bool isReadingError(const std::string& userError) { return userError.find(" line ") != std::string::npos; }

} // namespace TestSupport

#endif
