/*
 * Decodes a schedule entry the way a portfolio worker does (unknown settings
 * skipped, with a warning where output is allowed) and checks that it meets no error and prints only
 * the warnings its written settings call for: the competition schedules keep
 * their entries whole, a few names and values this build lacks included.
 */
#ifndef TESTS_SUPPORT_ENTRYDECODING_HPP
#define TESTS_SUPPORT_ENTRYDECODING_HPP

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

namespace TestSupport {

// The warning lines that decoding the written settings of entry prints.
inline std::string warningsOf(const std::string& entry)
{
  static const std::set<std::string> names = {"thi", "uwaf"};
  static const std::set<std::pair<std::string, std::string>> values = {
      {"sas", "z3"}, {"fmbes", "smt"}, {"ss", "priority"}};
  // the settings are the third "_" field; the time follows the last "_"
  size_t first = entry.find('_');
  size_t second = first == std::string::npos ? first : entry.find('_', first + 1);
  size_t last = entry.rfind('_');
  if (second == std::string::npos || second >= last) {
    return "";
  }
  std::istringstream settings(entry.substr(second + 1, last - second - 1));
  std::string out;
  std::string setting;
  while (std::getline(settings, setting, ':')) {
    size_t eq = setting.find('=');
    std::string name = setting.substr(0, eq);
    std::string value = eq == std::string::npos ? "" : setting.substr(eq + 1);
    if (names.count(name)) {
      out += "% WARNING: option " + name + " not known.\n";
    } else if (values.count({name, value})) {
      out += "% WARNING: value " + value + " for option " + name + " not known\n";
    }
  }
  return out;
}

// Without the selection, a written sine depth or tolerance breaks its
// constraint on sine_selection; the check warns and the slice runs on.
inline std::string withoutSineConstraintWarnings(const std::string& printed)
{
  std::istringstream lines(printed);
  std::string out;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("WARNING Broken Constraint: if sine_", 0) != 0) {
      out += line + "\n";
    }
  }
  return out;
}

// The whole lists decode in shards, one test each, so that the test runner
// spreads the work over the cores instead of ending on one long test.
constexpr unsigned entryShards = 8;

inline bool inEntryShard(size_t index, unsigned shard)
{
  return index % entryShards == shard;
}

// The caller switches the time limit off: the entries' limits are not the
// test's, and a long list outlasts the default one.
inline void expectEntryDecodes(const std::string& entry, const std::function<void(Shell::Options&)>& presets)
{
  SCOPED_TRACE(entry);
  Shell::Options* saved = Lib::env.options;
  Shell::Options options;
  Lib::env.options = &options;
  presets(options);
  // in the smtcomp output mode a worker prints nothing of its own
  bool quiet = options.outputMode() == Shell::Options::Output::SMTCOMP;
  options.setIgnoreMissing(Shell::Options::IgnoreMissing::WARN);
  std::string error = "<none>";
  testing::internal::CaptureStdout();
  try {
    options.readFromEncodedOptions(Lib::vstring(entry.c_str()));
    options.setNormalize(false);
    options.checkGlobalOptionConstraints();
  } catch (Lib::Exception& e) {
    error = e.msg().c_str();
  }
  std::string printed = testing::internal::GetCapturedStdout();
  Lib::env.options = saved;
  EXPECT_EQ("<none>", error);
  std::string expected = quiet ? "" : warningsOf(entry);
  if (entry.find("ss=priority") != std::string::npos) {
    printed = withoutSineConstraintWarnings(printed);
  }
  EXPECT_EQ(expected, printed);
}

} // namespace TestSupport

#endif
