/*
 * Setting options by name: one option from the command line or a problem
 * file's directive, option strings (forced and forbidden options, the option
 * part of an encoded strategy), suggestions for mistyped names and the search
 * for include files.
 *
 * A name that no option has and a value that an option refuses are an error,
 * a warning or nothing, as ignore_missing says at the moment each name is
 * read; so an ignore_missing given early in a command line or an option
 * string governs what follows it.
 */
#include <cstdlib>
#include <iostream>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/System.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"

namespace Shell {

using Lib::env;
using Lib::UserErrorException;

namespace {

// the warnings of a command line being read, or null
Lib::Stack<vstring>* heldWarnings = nullptr;

// One warning line through the output bracket, in the output modes that
// allow ordinary output.
void warnAboutOption(const vstring& text)
{
  if (heldWarnings) {
    heldWarnings->push(text);
    return;
  }
  if (!outputAllowed()) {
    return;
  }
  if (warningToStandardError(szsOutputMode())) {
    addCommentSignForSZS(std::cerr) << "WARNING: " << text << std::endl;
    return;
  }
  env.beginOutput();
  addCommentSignForSZS(env.out()) << "WARNING: " << text << "\n";
  env.endOutput();
}

// Fewest one-byte insertions, deletions and replacements from a to b.
size_t editDistance(const vstring& a, const vstring& b)
{
  Lib::Stack<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); j++) {
    row.push(j);
  }
  for (size_t i = 1; i <= a.size(); i++) {
    size_t diagonal = row[0]; // the previous row's value at j - 1
    row[0] = i;
    for (size_t j = 1; j <= b.size(); j++) {
      size_t above = row[j];
      size_t best = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
      if (above + 1 < best) {
        best = above + 1;
      }
      if (row[j - 1] + 1 < best) {
        best = row[j - 1] + 1;
      }
      row[j] = best;
      diagonal = above;
    }
  }
  return row[b.size()];
}

} // namespace

void Options::holdOptionWarnings()
{
  if (!heldWarnings) {
    heldWarnings = new Lib::Stack<vstring>();
  }
}

void Options::printHeldOptionWarnings()
{
  Lib::Stack<vstring>* held = heldWarnings;
  heldWarnings = nullptr;
  if (!held) {
    return;
  }
  for (const vstring& text : *held) {
    warnAboutOption(text);
  }
  delete held;
}

// ---------------------------------------------------------------- the two option values that reach their holder

bool InputFileOptionValue::setValue(const vstring& value)
{
  actualValue = value;
  if (!value.empty() && parent) {
    // problem_name is written directly: it does not count as set by the user
    parent->setProblemName(problemNameOf(value));
  }
  return true;
}

bool DecodeOptionValue::setValue(const vstring& value)
{
  if (parent) {
    parent->readFromEncodedOptions(value);
  }
  return true;
}

// ---------------------------------------------------------------- process-wide reporting settings

bool OptionReporting::briselMode() { return env.options && env.options->mode() == Options::Mode::BRISEL; }

// Process-wide: the draws in progress, since reporting reads the process's
// settings rather than the options object being checked.
static unsigned s_randomDraws = 0;

bool OptionReporting::drawingRandomly() { return s_randomDraws != 0; }

OptionReporting::RandomDraw::RandomDraw() { s_randomDraws++; }

OptionReporting::RandomDraw::~RandomDraw() { s_randomDraws--; }

bool OptionReporting::randomStrategyNocheck()
{
  return env.options && env.options->randomStrategy() == Options::RandomStrategy::NOCHECK;
}

OptionReporting::BadOptionSetting OptionReporting::badOption()
{
  if (!env.options) {
    return SOFT;
  }
  switch (env.options->badOption()) {
  case Options::BadOption::HARD:
    return HARD;
  case Options::BadOption::FORCED:
    return FORCED;
  case Options::BadOption::OFF:
    return OFF;
  case Options::BadOption::SOFT:
    return SOFT;
  }
  return SOFT;
}

bool OptionHasValue::check(Property*)
{
  if (!env.options) {
    return false;
  }
  AbstractOptionValue* option = env.options->findOptionByAnyName(_optionName);
  return option && option->getStringOfActual() == _value;
}

// ---------------------------------------------------------------- one option by name

AbstractOptionValue* Options::findOptionByAnyName(const vstring& name) const
{
  try {
    return _lookup.findLong(name);
  } catch (Lib::ValueNotFoundException&) {
  }
  try {
    return _lookup.findShort(name);
  } catch (Lib::ValueNotFoundException&) {
  }
  return nullptr;
}

void Options::set(const vstring& name, const vstring& value) { set(name.c_str(), value.c_str(), true); }

void Options::set(const char* name, const char* value, bool isLong)
{
  AbstractOptionValue* option = nullptr;
  try {
    option = isLong ? _lookup.findLong(name) : _lookup.findShort(name);
  } catch (Lib::ValueNotFoundException&) {
  }

  if (!option) {
    if (ignoreMissing() == IgnoreMissing::ON) {
      return;
    }
    vstring message = vstring(name) + (isLong ? " is not a valid option" : " is not a valid short option (did you mean --?)");
    if (ignoreMissing() == IgnoreMissing::WARN) {
      warnAboutOption(message);
      return;
    }
    // suggestions are always long names: a short one is easy to mistype
    // for a long name given after a single dash
    Lib::Stack<vstring> similar = getSimilarOptionNames(name, false);
    if (!similar.isEmpty()) {
      message += "\n\tMaybe you meant ";
      if (similar.size() > 1) {
        message += "one of:\n\t\t";
      }
      message += similar.top();
      for (size_t i = similar.size() - 1; i-- > 0;) {
        message += "\n\t\t" + similar[i];
      }
      message += "\n\tYou can use -explain <option> to explain an option";
    }
    throw UserErrorException(message);
  }

  // an error the value reader throws itself (a time) passes through
  if (option->setValue(value)) {
    option->isSet = true;
    return;
  }
  switch (ignoreMissing()) {
  case IgnoreMissing::OFF:
    throw UserErrorException(value, " is an invalid value for ", name,
                             "\nSee help or use explain i.e. zelmarn -explain mode");
  case IgnoreMissing::WARN:
    warnAboutOption(vstring("invalid value ") + value + " for option " + name);
    break;
  case IgnoreMissing::ON:
    break;
  }
}

// ---------------------------------------------------------------- option strings

void Options::readOptionsString(vstring s, bool assign)
{
  while (!s.empty()) {
    size_t eq = s.find('=');
    size_t colon = s.find(':');
    if (eq == vstring::npos || (colon != vstring::npos && colon < eq)) {
      throw UserErrorException("bad option specification '", s, "'");
    }
    vstring name = s.substr(0, eq);
    vstring value = s.substr(eq + 1, colon == vstring::npos ? vstring::npos : colon - eq - 1);

    AbstractOptionValue* option = findOptionByAnyName(name);
    if (!option) {
      switch (ignoreMissing()) {
      case IgnoreMissing::OFF:
        throw UserErrorException("option ", name, " not known");
      case IgnoreMissing::WARN:
        warnAboutOption("option " + name + " not known.");
        break;
      case IgnoreMissing::ON:
        break;
      }
    } else if (assign) {
      if (option->setValue(value)) {
        option->isSet = true;
      } else {
        switch (ignoreMissing()) {
        case IgnoreMissing::OFF:
          throw UserErrorException("value ", value, " for option ", name, " not known");
        case IgnoreMissing::WARN:
          warnAboutOption("value " + value + " for option " + name + " not known");
          break;
        case IgnoreMissing::ON:
          break;
        }
      }
    } else if (option->getStringOfActual() == value) {
      throw UserErrorException("option ", name, " uses forbidden value ", value);
    }

    if (colon == vstring::npos) {
      return;
    }
    s = s.substr(colon + 1);
  }
}

void Options::setForcedOptionValues()
{
  if (!forcedOptions().empty()) {
    readOptionsString(forcedOptions(), true);
  }
}

// ---------------------------------------------------------------- suggestions

Lib::Stack<vstring> Options::getSimilarOptionNames(vstring name, bool shortNames) const
{
  Lib::Stack<vstring> similar;
  if (name.empty()) {
    return similar;
  }
  // at most one edit for short names; longer names may be further off
  size_t bound = shortNames ? 2 : name.size() / 4 + 2;
  LookupWrapper::Iterator options = _lookup.allOptions();
  while (options.hasNext()) {
    AbstractOptionValue* option = options.next();
    const vstring& candidate = shortNames ? option->shortName : option->longName;
    if (candidate.empty()) {
      continue;
    }
    if (editDistance(name, candidate) < bound) {
      similar.push(candidate);
    }
  }
  return similar;
}

// ---------------------------------------------------------------- include files

vstring Options::includeFileName(const vstring& relative) const
{
  return includeFileCandidates(relative, inputFile()).top();
}

Lib::Stack<vstring> Options::includeFileCandidates(const vstring& relative, const vstring& problemFile) const
{
  Lib::Stack<vstring> candidates;
  candidates.push(relative);
  if ((!relative.empty() && relative[0] == '/') || Lib::System::fileExists(relative)) {
    return candidates;
  }
  if (!include().empty()) {
    candidates.push(include() + "/" + relative);
    return candidates;
  }
  // Beside the problem file, when it lies in a directory of its own: a
  // problem named without a directory, or read from standard input, lies in
  // the current directory, which was tried first.
  vstring dir;
  if (Lib::System::extractDirNameFromPath(problemFile, dir)) {
    candidates.push(dir + "/" + relative);
    if (Lib::System::fileExists(candidates.top())) {
      return candidates;
    }
  }
  const char* tptp = std::getenv("TPTP");
  candidates.push(vstring(tptp ? tptp : ".") + "/" + relative);
  return candidates;
}

} // namespace Shell
