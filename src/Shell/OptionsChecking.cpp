/*
 * The two walks over every registered option that test the options before a
 * proof attempt: against each other (forbidden values and value constraints)
 * and against the input problem. How a broken constraint is reported is each
 * option's own check's business.
 */
#include "Runtime/Environment.hpp"
#include "Shell/Options.hpp"

namespace Shell {

bool Options::checkGlobalOptionConstraints(bool failEarly)
{
  // throws on a forbidden value that is in force
  readOptionsString(forbiddenOptions(), false);

  // The process-wide bfnt asks for options that suit its transformation.
  if (!failEarly && Lib::env.options && Lib::env.options->bfnt()) {
    bool suits = sineSelection() == SineSelection::OFF &&
                 (saturationAlgorithm() == SaturationAlgorithm::INST_GEN ||
                  (sos() == Sos::OFF && !forwardLiteralRewriting() && selection() >= -99 && selection() <= 99 &&
                   binaryResolution()));
    if (!suits) {
      return false;
    }
  }

  bool result = true;
  LookupWrapper::Iterator options = _lookup.allOptions();
  while (options.hasNext()) {
    if (!options.next()->checkConstraints()) {
      if (failEarly) {
        return false;
      }
      result = false;
    }
  }
  return result;
}

bool Options::checkProblemOptionConstraints(Property* prop, bool failEarly)
{
  bool result = true;
  LookupWrapper::Iterator options = _lookup.allOptions();
  while (options.hasNext()) {
    if (!options.next()->checkProblemConstraints(prop)) {
      if (failEarly) {
        return false;
      }
      result = false;
    }
  }
  return result;
}

} // namespace Shell
