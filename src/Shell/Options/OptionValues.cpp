/*
 * Option values: construction, moving, the text forms of each kind of value
 * and the option's block in the help listing.
 */
#include "Shell/Options/OptionValues.hpp"

#include <climits>
#include <cmath>
#include <cstring>

#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Random.hpp"

namespace Shell {

using Lib::Int;

// ---------------------------------------------------------------- choices

OptionChoiceValues::OptionChoiceValues(std::initializer_list<vstring> list)
{
  // Names are pushed in list order, since a name's position is later cast straight to the
  // enumerator with that number; reordering a list changes what each stored value means.
  for (const vstring& n : list) {
    names.push(n);
  }
}

int OptionChoiceValues::find(vstring name) const
{
  // A linear scan from the front, so with duplicate names the lowest position wins and a later
  // duplicate can never be selected by text.
  for (unsigned i = 0; i < names.size(); i++) {
    if (names[i] == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// ---------------------------------------------------------------- common part

AbstractOptionValue::AbstractOptionValue()
    : experimental(false), isSet(false), shouldCopy(true), tag(14)
{
}

AbstractOptionValue::AbstractOptionValue(vstring l, vstring s)
    : longName(std::move(l)), shortName(std::move(s)), experimental(false), isSet(false), shouldCopy(true), tag(14)
{
}

// Takes over the lists by swapping, after emptying its own, so the temporary is left with empty
// lists and its destructor deletes nothing that now belongs here. Derived classes call this first
// and then move their own fields.
AbstractOptionValue& AbstractOptionValue::operator=(AbstractOptionValue&& other)
{
  longName = std::move(other.longName);
  shortName = std::move(other.shortName);
  description = std::move(other.description);
  experimental = other.experimental;
  isSet = other.isSet;
  shouldCopy = other.shouldCopy;
  tag = other.tag;
  modes.reset();
  modes.swap(other.modes);
  // RandomChoice has no destructor of its own, so both pointers are deleted by hand here and in
  // the destructor; deleting a null condition does nothing.
  while (!randomChoices.isEmpty()) {
    RandomChoice rc = randomChoices.pop();
    delete rc.values;
    delete rc.condition;
  }
  randomChoices.swap(other.randomChoices);
  return *this;
}

AbstractOptionValue::~AbstractOptionValue()
{
  while (!randomChoices.isEmpty()) {
    RandomChoice rc = randomChoices.pop();
    delete rc.values;
    delete rc.condition;
  }
}

// Becomes the owner of the condition, so one condition object must not be passed in for two lists.
// The texts are not checked here; a bad one is only refused by setValue when it is drawn.
void AbstractOptionValue::writeRandomChoice(OptionProblemConstraint* condition, std::initializer_list<vstring> list)
{
  Lib::DArray<vstring>* values = new Lib::DArray<vstring>(list.size());
  unsigned i = 0;
  for (const vstring& v : list) {
    (*values)[i++] = v;
  }
  randomChoices.push(RandomChoice{condition, values});
}

void AbstractOptionValue::setRandomChoices(std::initializer_list<vstring> list) { writeRandomChoice(nullptr, list); }

void AbstractOptionValue::setRandomChoices(OptionProblemConstraint* condition, std::initializer_list<vstring> list)
{
  writeRandomChoice(condition, list);
}

void AbstractOptionValue::setRandomChoices(std::initializer_list<vstring> onList,
                                           std::initializer_list<vstring> satList)
{
  // Both entries carry a condition, so neither can be drawn when there is no problem or when
  // conditions are not being checked: randomizeFrom then accepts only entries with a null
  // condition.
  writeRandomChoice(new OptionHasValue("random_strategy", "on"), onList);
  writeRandomChoice(new OptionHasValue("random_strategy", "sat"), satList);
}

// Splits the drawing in two. Without a problem, options that have problem constraints are put off;
// with one, only those options are drawn. Under the nocheck setting that split is dropped and an
// option draws from an unconditional list whether or not a problem is given.
bool AbstractOptionValue::randomizeFrom(Property* prop, bool hasProblemConstraints)
{
  const RandomChoice* entry = nullptr;
  if (OptionReporting::randomStrategyNocheck() || !prop) {
    // without a problem only the options that do not depend on one are drawn
    if (!prop && hasProblemConstraints && !OptionReporting::randomStrategyNocheck()) {
      return false;
    }
    for (const RandomChoice& rc : randomChoices) {
      if (!rc.condition) {
        entry = &rc;
        break;
      }
    }
  } else {
    if (!hasProblemConstraints) {
      return false;
    }
    // The first entry that applies ends the search, so an unconditional entry hides whatever the
    // loop would reach after it.
    for (const RandomChoice& rc : randomChoices) {
      if (!rc.condition || rc.condition->check(prop)) {
        entry = &rc;
        break;
      }
    }
  }
  // An empty list counts as no list at all, which also keeps a size of 0 from reaching the random
  // number call below.
  if (!entry || entry->values->size() == 0) {
    return false;
  }
  const vstring& text = (*entry->values)[Lib::Random::getInteger(static_cast<int>(entry->values->size()))];
  // An accepted text marks the option as set, just as if it had been given by name. The result
  // reports that a list applied, so it is true even when setValue refuses the text.
  if (setValue(text)) {
    isSet = true;
  }
  return true;
}

void AbstractOptionValue::output(std::ostream& out, bool lineWrap) const
{
  out << "--" << longName;
  if (!shortName.empty()) {
    out << " (-" << shortName << ")";
  }
  out << "\n";
  if (experimental) {
    out << "\t[experimental]\n";
  }
  if (description.empty()) {
    out << "\tno description provided!\n";
    return;
  }
  // Every line of the description is indented by a tab, so a line feed in the text is followed by
  // a fresh tab and the count restarts.
  out << "\t";
  unsigned column = 0;
  // Wrapping happens only at a space, and only once more than 70 characters stand on the line, so
  // words are never split and a line runs on past 70 to the end of its current word.
  for (char c : description) {
    out << c;
    column++;
    if (c == '\n') {
      out << "\t";
      column = 0;
    } else if (lineWrap && column > 70 && c == ' ') {
      out << "\n\t";
      column = 0;
    }
  }
  out << "\n";
}

void AbstractOptionValue::outputValuesLine(std::ostream& out, const Lib::Stack<vstring>& names, bool lineWrap)
{
  out << "\tvalues: ";
  // names[0] is read below without a further test, so the empty list has to leave here.
  if (names.isEmpty()) {
    out << "\n";
    return;
  }
  out << names[0];
  size_t width = 0; // the first name is not counted
  for (unsigned i = 1; i < names.size(); i++) {
    out << ",";
    // The test comes before the name is written: with a width of 55, a name of 8 letters would
    // make 63, so it starts a new line and the width becomes 8. Commas are not counted.
    if (lineWrap && width + names[i].size() > 60) {
      out << "\n\t        ";
      width = 0;
    }
    out << names[i];
    width += names[i].size();
  }
  out << "\n";
}

// ---------------------------------------------------------------- numbers

bool BoolOptionValue::setValue(const vstring& value)
{
  // Four exact, case-sensitive spellings are read, but getStringOfValue prints only "on" and
  // "off", so "true" comes back as "on".
  if (value == "on" || value == "true") {
    actualValue = true;
    return true;
  }
  if (value == "off" || value == "false") {
    actualValue = false;
    return true;
  }
  return false;
}

bool IntOptionValue::setValue(const vstring& value)
{
  // Parsing goes into a local, so a refused text leaves the current value alone; the other number
  // classes do the same.
  int v;
  if (!Int::stringToInt(value, v)) {
    return false;
  }
  actualValue = v;
  return true;
}

vstring IntOptionValue::getStringOfValue(int value) const { return Int::toString(value); }

bool UnsignedOptionValue::setValue(const vstring& value)
{
  unsigned v;
  if (!Int::stringToUnsignedInt(value, v)) {
    return false;
  }
  actualValue = v;
  return true;
}

vstring UnsignedOptionValue::getStringOfValue(unsigned value) const { return Int::toString(value); }

bool LongOptionValue::setValue(const vstring& value)
{
  long v;
  if (!Int::stringToLong(value.c_str(), v)) {
    return false;
  }
  actualValue = v;
  return true;
}

vstring LongOptionValue::getStringOfValue(long value) const { return Int::toString(value); }

bool FloatOptionValue::setValue(const vstring& value)
{
  float v;
  // NaN fails every comparison, so no constraint could ever catch it
  if (!Int::stringToFloat(value.c_str(), v) || std::isnan(v)) {
    return false;
  }
  actualValue = v;
  return true;
}

vstring FloatOptionValue::getStringOfValue(float value) const { return Int::toString(static_cast<double>(value)); }

NonGoalWeightOptionValue& NonGoalWeightOptionValue::operator=(NonGoalWeightOptionValue&& other)
{
  // The base assignment moves only the base part of the temporary, so its numerator and
  // denominator are still intact when read afterwards.
  OptionValue<float>::operator=(std::move(other));
  numerator = other.numerator;
  denominator = other.denominator;
  return *this;
}

bool NonGoalWeightOptionValue::setValue(const vstring& value)
{
  float v;
  if (!Int::stringToFloat(value.c_str(), v)) {
    return false;
  }
  // The clause selection needs a positive fraction: refuse what has none
  // (zero, negatives, NaN) and what its hundredfold cannot hold.
  if (!(v > 0)) {
    return false;
  }
  float hundredfold = v * 100.0f;
  // 2147483648 is 2 to the power 31, which a float holds exactly; staying strictly below it keeps
  // the cast to int defined. Written as a negated less-than, the test refuses infinity as well.
  if (!(hundredfold < 2147483648.0f)) {
    return false;
  }
  actualValue = v;
  // The fraction is kept in hundredths and not reduced: 1.5 becomes 150 over 100. It is set
  // together with actualValue, so the two change only as a pair.
  denominator = 100;
  numerator = static_cast<int>(hundredfold);
  return true;
}

vstring NonGoalWeightOptionValue::getStringOfValue(float value) const
{
  return Int::toString(static_cast<double>(value));
}

bool StringOptionValue::setValue(const vstring& value)
{
  // Because "<empty>" stands for the empty string, an option can never hold that literal text as
  // its value.
  actualValue = (value == "<empty>") ? vstring() : value;
  return true;
}

// ---------------------------------------------------------------- selection

bool SelectionOptionValue::isSelectionNumber(int n)
{
  // Negating INT_MIN overflows an int, so it is turned away before the absolute value is taken.
  if (n == INT_MIN) {
    return false;
  }
  // A number and its negative are accepted or refused together, so a new case admits two values:
  // 1011 also allows -1011.
  switch (n < 0 ? -n : n) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4:
  case 10:
  case 11:
  case 20:
  case 21:
  case 22:
  case 30:
  case 31:
  case 32:
  case 33:
  case 34:
  case 35:
  case 1002:
  case 1003:
  case 1004:
  case 1010:
  case 1011:
    return true;
  default:
    return false;
  }
}

bool SelectionOptionValue::setValue(const vstring& value)
{
  int v;
  if (!Int::stringToInt(value, v) || !isSelectionNumber(v)) {
    return false;
  }
  actualValue = v;
  return true;
}

void SelectionOptionValue::output(std::ostream& out, bool lineWrap) const
{
  AbstractOptionValue::output(out, lineWrap);
  out << "\tdefault: " << defaultValue << "\n";
}

vstring SelectionOptionValue::getStringOfValue(int value) const { return Int::toString(value); }

// ---------------------------------------------------------------- time

bool TimeLimitOptionValue::setValue(const vstring& value)
{
  // The empty text must be caught before value.back() is called. Unlike in the other classes, a
  // bad text throws here, so callers never see a false result.
  if (value.empty() || value.size() > 127) {
    throw Lib::UserErrorException("wrong value for time limit: ", value);
  }
  // a bare number means seconds
  float factor = 10;
  bool unitLetter = true;
  // The factors are deciseconds per unit and case matters: "2m" gives 1200, while "1d" is one
  // decisecond and "1D" a day of 864000.
  switch (value.back()) {
  case 'd':
    factor = 1;
    break;
  case 's':
    factor = 10;
    break;
  case 'm':
    factor = 600;
    break;
  case 'h':
    factor = 36000;
    break;
  case 'D':
    factor = 864000;
    break;
  default:
    unitLetter = false;
    break;
  }
  vstring number = unitLetter ? value.substr(0, value.size() - 1) : value;
  float v;
  if (!Int::stringToFloat(number.c_str(), v)) {
    throw Lib::UserErrorException("wrong value for time limit: ", value);
  }
  // a negative limit would end the run at its first tick, before any work
  if (std::isnan(v) || v < 0) {
    throw Lib::UserErrorException("wrong value for time limit: ", value);
  }
  float ds = std::round(factor * v);
  // a positive limit is a limit: below the clock's unit it is that unit,
  // not 0, which means none
  if (v > 0 && ds < 1) {
    // For example "0.01s" gives 0.1, which rounds to 0 and is raised to 1; a plain "0" stays 0.
    ds = 1;
  }
  // Past the range of an int a limit means "as long as it takes"; clamp
  // rather than wrap.
  if (ds >= 2147483648.0f) {
    actualValue = INT_MAX;
  } else {
    actualValue = static_cast<int>(ds);
  }
  return true;
}

void TimeLimitOptionValue::output(std::ostream& out, bool lineWrap) const
{
  // Calls the outermost base directly, because OptionValue's own output would already print a
  // default line.
  AbstractOptionValue::output(out, lineWrap);
  out << "\tdefault: " << defaultValue << "d\n";
}

// The "d" is needed for reading back: 600 printed bare would be taken as seconds and become 6000.
vstring TimeLimitOptionValue::getStringOfValue(int value) const { return Int::toString(value) + "d"; }

// ---------------------------------------------------------------- ratio

RatioOptionValue& RatioOptionValue::operator=(RatioOptionValue&& other)
{
  OptionValue<int>::operator=(std::move(other));
  separator = other.separator;
  defaultOtherValue = other.defaultOtherValue;
  otherValue = other.otherValue;
  return *this;
}

// Both numbers are read and checked before either is stored: a refused text
// leaves the ratio as it was, since a caller that only warns or ignores goes
// on with whatever is stored.
bool RatioOptionValue::readRatio(const char* text, char sep)
{
  // Stays 1 when no separator is found, so "5" reads as 1 to 5.
  int left = 1;
  int right;
  const char* at = std::strchr(text, sep);
  if (!at) {
    if (!Int::stringToInt(text, right)) {
      return false;
    }
  } else if (std::strlen(text) >= 128 || !Int::stringToInt(vstring(text, at - text), left) ||
             !Int::stringToInt(at + 1, right)) {
    return false;
  }
  // a negative share has no meaning, and with both 0 nothing is selected
  if (left < 0 || right < 0 || (left == 0 && right == 0)) {
    return false;
  }
  actualValue = left;
  otherValue = right;
  return true;
}

vstring RatioOptionValue::getStringOfActual() const
{
  // Uses the option's own separator, the one setValue searches for, so the text can be read back.
  return Int::toString(actualValue) + vstring(1, separator) + Int::toString(otherValue);
}

void RatioOptionValue::output(std::ostream& out, bool lineWrap) const
{
  AbstractOptionValue::output(out, lineWrap);
  out << "\tdefault left: " << defaultValue << "\n";
  out << "\tdefault right: " << defaultOtherValue << "\n";
}

vstring RatioOptionValue::getStringOfValue(int value) const { return Int::toString(value); }

// reliesOn calls this virtual to build its condition. The general version compares only the left
// number, so with a default of 1:1 a value of 1:5 would pass for the default.
OptionValueConstraint<int>* RatioOptionValue::getNotDefault() { return new NotDefaultRatioConstraint(); }

bool NotDefaultRatioConstraint::check(const OptionValue<int>& o)
{
  // The cast is unchecked, so this constraint may only be attached to a ratio option;
  // getNotDefault above hands it out from one.
  const RatioOptionValue& r = static_cast<const RatioOptionValue&>(o);
  return r.actualValue != r.defaultValue || r.otherValue != r.defaultOtherValue;
}

vstring NotDefaultRatioConstraint::msg(const OptionValue<int>& o)
{
  return o.longName + "(" + o.getStringOfActual() + ") is not default";
}

bool isLookAheadSelectionConstraint::check(const OptionValue<int>& o)
{
  int v = o.actualValue;
  return v == 11 || v == 1011 || v == -11 || v == -1011;
}

vstring isLookAheadSelectionConstraint::msg(const OptionValue<int>& o)
{
  return o.longName + "(" + o.getStringOfActual() + ") is not lookahead selection";
}

// ---------------------------------------------------------------- input file, decode

vstring InputFileOptionValue::problemNameOf(const vstring& fileName)
{
  size_t slash = fileName.find_last_of('/');
  size_t start = (slash == vstring::npos) ? 0 : slash + 1;
  size_t dot = fileName.find_last_of('.');
  // A dot before the last slash belongs to a directory and is ignored: "a.b/c" gives "c", and
  // "a.b/c.d.p" gives "c.d".
  size_t end = (dot == vstring::npos || dot < start) ? fileName.size() : dot;
  return fileName.substr(start, end - start);
}

InputFileOptionValue& InputFileOptionValue::operator=(InputFileOptionValue&& other)
{
  OptionValue<vstring>::operator=(std::move(other));
  // Only the pointer is copied; the options object it names must outlive this option.
  parent = other.parent;
  return *this;
}

void InputFileOptionValue::output(std::ostream& out, bool lineWrap) const
{
  AbstractOptionValue::output(out, lineWrap);
  out << "\tdefault: " << defaultValue << "\n";
}

DecodeOptionValue& DecodeOptionValue::operator=(DecodeOptionValue&& other)
{
  OptionValue<vstring>::operator=(std::move(other));
  parent = other.parent;
  return *this;
}

} // namespace Shell
