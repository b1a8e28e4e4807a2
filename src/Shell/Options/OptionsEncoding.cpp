/*
 * Encoded strategies: one line that fixes the options of a proof attempt,
 *
 *   algorithm sign selection _ [age:]weight _ [name=value:...: _] time
 *
 * for example lrs+1011_7_av=off:irw=on_300. The schedules of the portfolio
 * modes are lists of these; decode reads one, encode writes the current one.
 * The reader finds the fields by their underscores: the last one opens the
 * time, the first after the selection closes it, the next closes the ratio;
 * values in the options part may hold "_" and "=" but never ":".
 */
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

namespace {

// By saturation_algorithm's positions: discount, fmb, inst_gen, lrs, otter.
const char* const ALGORITHM_CODES[] = {"dis", "fmb", "ins", "lrs", "ott"};

// Options with fields of their own, and options that describe the run rather
// than the strategy.
bool neverEncoded(const vstring& longName)
{
  static const char* const names[] = {"saturation_algorithm", "selection", "age_weight_ratio", "time_limit",
                                      "mode", "test_id", "include", "problem_name", "input_file",
                                      "random_strategy", "decode", "ignore_missing"};
  for (const char* n : names) {
    if (longName == n) {
      return true;
    }
  }
  return false;
}

} // namespace

vstring Options::generateEncodedOptions() const
{
  Lib::vostringstream out;
  out << ALGORITHM_CODES[static_cast<unsigned>(saturationAlgorithm())];
  int sel = _selection.actualValue;
  out << (sel < 0 ? "-" : "+") << (sel < 0 ? -static_cast<long>(sel) : static_cast<long>(sel)) << "_";
  if (_ageWeightRatio.actualValue != 1) {
    out << _ageWeightRatio.actualValue << ":";
  }
  out << _ageWeightRatio.otherValue << "_";

  bool first = true;
  LookupWrapper::Iterator options = _lookup.allOptions();
  while (options.hasNext()) {
    AbstractOptionValue* option = options.next();
    if (neverEncoded(option->longName) || !option->isSet || option->isDefault()) {
      continue;
    }
    if (!first) {
      out << ":";
    }
    first = false;
    out << (option->shortName.empty() ? option->longName : option->shortName) << "=" << option->getStringOfActual();
  }
  if (!first) {
    out << "_";
  }
  out << Lib::Int::toString(timeLimit());
  return out.str();
}

void Options::readFromEncodedOptions(vstring testId)
{
  _normalize.actualValue = true;
  _testId.actualValue = testId;

  vstring code = testId.substr(0, 3);
  int algorithm = -1;
  for (int i = 0; i < 5; i++) {
    if (code == ALGORITHM_CODES[i]) {
      algorithm = i;
    }
  }
  if (algorithm == -1) {
    throw Lib::UserErrorException("bad test id ", testId);
  }
  _saturationAlgorithm.actualValue = static_cast<SaturationAlgorithm>(algorithm);

  size_t lastUnderscore = testId.find_last_of('_');
  if (lastUnderscore == vstring::npos) {
    throw Lib::UserErrorException("bad test id ", testId);
  }
  // the time field counts deciseconds, which the option reads as seconds
  if (_timeLimit.setValue(testId.substr(lastUnderscore + 1))) {
    _timeLimit.isSet = true;
  }
  _timeLimit.actualValue /= 10;

  // the algorithm code holds no "_", so the middle starts at 3
  vstring middle = testId.substr(3, lastUnderscore - 3);
  if (middle.empty() || (middle[0] != '+' && middle[0] != '-')) {
    throw Lib::UserErrorException("bad test id ", testId);
  }
  if (middle[0] == '+') {
    middle = middle.substr(1);
  }
  size_t selectionEnd = middle.find('_');
  int sel;
  if (Lib::Int::stringToInt(middle.substr(0, selectionEnd), sel) && SelectionOptionValue::isSelectionNumber(sel)) {
    _selection.actualValue = sel;
    _selection.isSet = true;
  }
  // A text without a ratio field is refused rather than read as a ratio of
  // 1 to its selection number.
  if (selectionEnd == vstring::npos) {
    throw Lib::UserErrorException("bad test id ", testId);
  }
  vstring rest = middle.substr(selectionEnd + 1);
  if (rest.empty()) {
    throw Lib::UserErrorException("bad test id ", testId);
  }
  size_t ratioEnd = rest.find('_');
  vstring ratio = rest.substr(0, ratioEnd);
  if (_ageWeightRatio.readRatio(ratio.c_str(), _ageWeightRatio.separator)) {
    _ageWeightRatio.isSet = true;
  }
  if (ratioEnd != vstring::npos) {
    readOptionsString(rest.substr(ratioEnd + 1), true);
  }
}

} // namespace Shell
