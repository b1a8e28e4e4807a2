/*
 * SymElOutput: what the saturation loop reports to symbol-elimination
 * output. None is built yet, so the loop's output object stays null and
 * these are never called.
 */
#ifndef SATURATION_SYMELOUTPUT_HPP
#define SATURATION_SYMELOUTPUT_HPP

namespace Kernel {
class Clause;
}

namespace Saturation {

class SaturationAlgorithm;

class SymElOutput {
public:
  virtual ~SymElOutput() = default;

  virtual void init(SaturationAlgorithm* sa) = 0;
  virtual void onInputClause(Kernel::Clause* cl) = 0;
  virtual void onNonRedundantClause(Kernel::Clause* cl) = 0;
  virtual void onParenthood(Kernel::Clause* child, Kernel::Clause* parent) = 0;
  virtual void onAllProcessed() = 0;
};

} // namespace Saturation

#endif
