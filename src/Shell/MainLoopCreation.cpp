/*
 * The choice of the proof loop. It lives apart from MainLoop.cpp because it
 * names every loop there is, all of which sit above the kernel; this file
 * belongs to the layer of the user interface, the lowest that sees them all.
 */
#include "Kernel/MainLoop.hpp"

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "InstanceGeneration/IGAlgorithm.hpp"
#include "Runtime/Exception.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/BFNTMainLoop.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

MainLoop* MainLoop::createFromOptions(Problem& prb, const Shell::Options& opt)
{
  // Every loop picks its rules from the problem's cached facts, and the
  // saturation loop judges its completeness from a scan: both must see the
  // clauses as preprocessing left them. Steps that write equalities where
  // the input had none (FOOL elimination, the new clausifier, theory
  // flattening) leave a fact from an earlier scan that says no equality,
  // and a loop built on it, without equality resolution or superposition,
  // would still count itself complete. A direct run had its scan from the
  // strategy check; a portfolio worker goes straight from preprocessing
  // to here.
  prb.getProperty();
  // the size search runs its own loop, whatever the algorithm, in each child
  if (opt.bfnt()) {
    return new Shell::BFNTMainLoop(prb, opt);
  }
  switch (opt.saturationAlgorithm()) {
  case Shell::Options::SaturationAlgorithm::FMB:
    FMB::FiniteModelBuilder::checkOptions(opt);
    return new FMB::FiniteModelBuilder(prb, opt);
  case Shell::Options::SaturationAlgorithm::INST_GEN:
    return new InstGen::IGAlgorithm(prb, opt);
  default:
    return Saturation::SaturationAlgorithm::createFromOptions(prb, opt);
  }
}

} // namespace Kernel
