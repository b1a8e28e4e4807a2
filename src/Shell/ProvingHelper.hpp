/*
 * ProvingHelper: the one place where a problem is handed to a proof loop.
 * Both operations leave the outcome in the statistics record (termination
 * reason, refutation, saturated set), where the result printer reads it;
 * neither returns anything. The loop is deleted before either returns,
 * however it ends.
 *
 * It sits above the preprocessing pipeline and the result printer, which it
 * calls, so it belongs to the layer of the shell.
 */
#ifndef SATURATION_PROVINGHELPER_HPP
#define SATURATION_PROVINGHELPER_HPP

namespace Kernel {
class Problem;
}
namespace Shell {
class Options;
}

namespace Saturation {

class ProvingHelper {
public:
  // For a problem already preprocessed (the proving mode).
  static void runZelmarnSaturation(Kernel::Problem& prb, const Shell::Options& opt);
  // Preprocesses the raw problem in place first (a strategy slice).
  static void runZelmarn(Kernel::Problem& prb, const Shell::Options& opt);

private:
  static void runZelmarnSaturationImpl(Kernel::Problem& prb, const Shell::Options& opt);
};

} // namespace Saturation

#endif
