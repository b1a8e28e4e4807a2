/*
 * ConsequenceFinder: what the saturation loop reports to the consequence
 * finder of consequence elimination. None is built yet, so the loop's
 * consequence finder stays null and these are never called.
 */
#ifndef SATURATION_CONSEQUENCEFINDER_HPP
#define SATURATION_CONSEQUENCEFINDER_HPP

namespace Kernel {
class Clause;
}

namespace Saturation {

class SaturationAlgorithm;

class ConsequenceFinder {
public:
  virtual ~ConsequenceFinder() = default;

  virtual void init(SaturationAlgorithm* sa) = 0;
  // True when cl is not to be activated.
  virtual bool isRedundant(Kernel::Clause* cl) = 0;
  virtual void onNewPropositionalClause(Kernel::Clause* cl) = 0;
  virtual void onAllProcessed() = 0;
};

} // namespace Saturation

#endif
