/*
 * LabelFinder: what the saturation loop reports to the label finder of the
 * finite-model builder's search. None is built yet, so the loop's label
 * finder stays null and this is never called.
 */
#ifndef SATURATION_LABELFINDER_HPP
#define SATURATION_LABELFINDER_HPP

namespace Kernel {
class Clause;
}

namespace Saturation {

class LabelFinder {
public:
  virtual ~LabelFinder() = default;

  virtual void onNewPropositionalClause(Kernel::Clause* cl) = 0;
};

} // namespace Saturation

#endif
