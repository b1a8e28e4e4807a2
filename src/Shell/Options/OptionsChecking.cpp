/*
 * The two walks over every registered option that test the options before a
 * proof attempt: against each other (forbidden values and value constraints)
 * and against the input problem. How a broken constraint is reported is each
 * option's own check's business.
 */
#include <cmath>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

bool Options::checkGlobalOptionConstraints(bool failEarly)
{
  // throws on a forbidden value that is in force
  readOptionsString(forbiddenOptions(), false);

  // The float reader takes inf and nan, which slip past the quotient's
  // bound (or only warn) and would then overflow the flush period.
  if (!std::isfinite(avatarFlushQuotient())) {
    throw Lib::UserErrorException("option avatar_flush_quotient must be a finite number, not ",
                                  _avatarFlushQuotient.getStringOfActual());
  }

  // The process-wide bfnt is complete only for strategies of one shape: the
  // first option that leaves it, or empty when the strategy has that shape.
  vstring bfntMisfit;
  if (!failEarly && Lib::env.options && Lib::env.options->bfnt()) {
    auto shown = [](const AbstractOptionValue& o) { return o.longName + "(" + o.getStringOfActual() + ")"; };
    if (sineSelection() != SineSelection::OFF) {
      bfntMisfit = shown(_sineSelection) + " to be off";
    } else if (saturationAlgorithm() != SaturationAlgorithm::INST_GEN) {
      const vstring orInstGen = " (or saturation_algorithm to be inst_gen)";
      if (sos() != Sos::OFF) {
        bfntMisfit = shown(_sos) + " to be off" + orInstGen;
      } else if (forwardLiteralRewriting()) {
        bfntMisfit = shown(_forwardLiteralRewriting) + " to be off" + orInstGen;
      } else if (selection() < -99 || selection() > 99) {
        bfntMisfit = shown(_selection) + " to be between -99 and 99" + orInstGen;
      } else if (!binaryResolution()) {
        bfntMisfit = shown(_binaryResolution) + " to be on" + orInstGen;
      }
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
  // Reported after the walk, so that no broken constraint goes unseen
  // behind it; inside a random draw it only means "draw again".
  if (!bfntMisfit.empty()) {
    if (!OptionReporting::drawingRandomly()) {
      throw Lib::UserErrorException("\nBroken Constraint: bfnt(on) requires ", bfntMisfit);
    }
    result = false;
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
