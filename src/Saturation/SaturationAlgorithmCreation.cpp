/*
 * The assembly of a saturation algorithm from the options: the variant, its
 * index manager, and the engines of EngineTables in their order.
 *
 * Everything the options ask for that this build lacks is refused before
 * anything is built, so a refused run leaves no half-assembled loop behind;
 * the symbol-elimination output is among it. The splitter's own switch,
 * avatar, is on by default.
 */
#include <memory>

#include "Inferences/BackwardDemodulation.hpp"
#include "Inferences/BackwardSubsumptionDemodulation.hpp"
#include "Inferences/BackwardSubsumptionResolution.hpp"
#include "Inferences/BinaryResolution.hpp"
#include "Inferences/Condensation.hpp"
#include "Inferences/EquationalTautologyRemoval.hpp"
#include "Inferences/DistinctEqualitySimplifier.hpp"
#include "Inferences/DuplicateLiteralRemovalISE.hpp"
#include "Inferences/FastCondensation.hpp"
#include "Inferences/EqualityFactoring.hpp"
#include "Inferences/EqualityResolution.hpp"
#include "Inferences/ExtensionalityResolution.hpp"
#include "Inferences/FOOLParamodulation.hpp"
#include "Inferences/Factoring.hpp"
#include "Inferences/ForwardDemodulation.hpp"
#include "Inferences/ForwardLiteralRewriting.hpp"
#include "Inferences/ForwardSubsumptionAndResolution.hpp"
#include "Inferences/ForwardSubsumptionDemodulation.hpp"
#include "Inferences/GaussianVariableElimination.hpp"
#include "Inferences/GlobalSubsumption.hpp"
#include "Inferences/Induction.hpp"
#include "Inferences/HyperSuperposition.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Inferences/InnerRewriting.hpp"
#include "Inferences/Instantiation.hpp"
#include "Inferences/InterpretedEvaluation.hpp"
#include "Inferences/SLQueryBackwardSubsumption.hpp"
#include "Inferences/Superposition.hpp"
#include "Inferences/TautologyDeletionISE.hpp"
#include "Inferences/TermAlgebraReasoning.hpp"
#include "Inferences/TrivialInequalitiesRemovalISE.hpp"
#include "Inferences/URResolution.hpp"
#include "Runtime/Exception.hpp"
#include "Saturation/ConsequenceFinder.hpp"
#include "Saturation/Discount.hpp"
#include "Saturation/EngineTables.hpp"
#include "Saturation/LRS.hpp"
#include "Saturation/Otter.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Saturation/SymElOutput.hpp"
#include "Saturation/Splitter.hpp"
#include "Shell/Preprocessing/AnswerExtractor.hpp"
#include "Shell/Options/Options.hpp"

namespace Saturation {

using namespace Inferences;
using Shell::Options;

namespace {

// Declared as never returning, so the factories below can end their switch in a default call
// without a return statement. The message carries the engine's table name, so an entry that has no
// case in its factory shows up by name.
[[noreturn]] void noSuchEngine(Engine e)
{
  throw Lib::InvalidOperationException(Lib::Exception::concat("no engine of this kind: ", EngineTables::name(e)));
}

// Turns a table entry into a new engine and leaves the raw pointer to the caller. The four
// factories divide the Engine values by role, so a value from another role's table reaches the
// default and throws: CONDENSATION, say, is known to newImmediateEngine but not here. A new
// generating engine needs its case here as well as its place in the table.
GeneratingInferenceEngine* newGeneratingEngine(Engine e)
{
  switch (e) {
  case Engine::EQUALITY_RESOLUTION: return new EqualityResolution();
  case Engine::EQUALITY_FACTORING: return new EqualityFactoring();
  case Engine::SUPERPOSITION: return new Superposition();
  case Engine::FACTORING: return new Factoring();
  case Engine::BINARY_RESOLUTION: return new BinaryResolution();
  case Engine::INDUCTION: return new Induction();
  case Engine::UR_RESOLUTION: return new URResolution();
  case Engine::EXTENSIONALITY_RESOLUTION: return new ExtensionalityResolution();
  case Engine::FOOL_PARAMODULATION: return new FOOLParamodulation();
  case Engine::ACYCLICITY: return new AcyclicityGIE();
  case Engine::ACYCLICITY_LIGHT: return new AcyclicityGIE1();
  case Engine::INJECTIVITY: return new InjectivityGIE();
  case Engine::INSTANTIATION: return new Instantiation();
  default: noSuchEngine(e);
  }
}

// No case tests an option in order to skip itself: whether the engine is wanted has been settled
// by the table that listed it. The options are passed only for engines that read settings while
// they are constructed.
ForwardSimplificationEngine* newForwardEngine(Engine e, const Options& opt)
{
  switch (e) {
  case Engine::FORWARD_LITERAL_REWRITING: return new ForwardLiteralRewriting();
  case Engine::FORWARD_SUBSUMPTION_DEMODULATION: return new ForwardSubsumptionDemodulation();
  case Engine::FORWARD_DEMODULATION: return new ForwardDemodulation();
  case Engine::FORWARD_SUBSUMPTION_AND_RESOLUTION:
    return new ForwardSubsumptionAndResolution(opt.forwardSubsumptionResolution());
  case Engine::GLOBAL_SUBSUMPTION: return new GlobalSubsumption(opt);
  case Engine::INNER_REWRITING: return new InnerRewriting();
  case Engine::HYPER_SUPERPOSITION: return new HyperSuperposition();
  default: noSuchEngine(e);
  }
}

// Both flags computed below are true for UNIT_ONLY and false for every other value. They narrow an
// engine and do not switch it off, so the table must leave the engine out when it is not wanted.
BackwardSimplificationEngine* newBackwardEngine(Engine e, const Options& opt)
{
  switch (e) {
  case Engine::BACKWARD_DEMODULATION: return new BackwardDemodulation();
  case Engine::BACKWARD_SUBSUMPTION_DEMODULATION: return new BackwardSubsumptionDemodulation();
  case Engine::SL_QUERY_BACKWARD_SUBSUMPTION:
    return new SLQueryBackwardSubsumption(opt.backwardSubsumption() == Options::Subsumption::UNIT_ONLY);
  case Engine::BACKWARD_SUBSUMPTION_RESOLUTION:
    return new BackwardSubsumptionResolution(opt.backwardSubsumptionResolution() == Options::Subsumption::UNIT_ONLY);
  default: noSuchEngine(e);
  }
}

// Two of the engines take the ordering at construction. createFromOptions passes the algorithm's
// own ordering, which is why the algorithm has to exist before its immediate simplifiers can be
// made.
ImmediateSimplificationEngine* newImmediateEngine(Engine e, const Options& opt, Kernel::Ordering& ordering)
{
  switch (e) {
  case Engine::INTERPRETED_EVALUATION: return new InterpretedEvaluation(opt.normalizeInequalities(), ordering);
  case Engine::EQUATIONAL_TAUTOLOGY_REMOVAL: return new EquationalTautologyRemoval();
  case Engine::CONDENSATION: return new Condensation();
  case Engine::FAST_CONDENSATION: return new FastCondensation();
  case Engine::DISTINCT_EQUALITY_SIMPLIFIER: return new DistinctEqualitySimplifier();
  case Engine::TRIVIAL_INEQUALITIES_REMOVAL: return new TrivialInequalitiesRemovalISE();
  case Engine::TAUTOLOGY_DELETION: return new TautologyDeletionISE(true);
  case Engine::DUPLICATE_LITERAL_REMOVAL: return new DuplicateLiteralRemovalISE();
  case Engine::DISTINCTNESS: return new DistinctnessISE();
  case Engine::INJECTIVITY_SIMPLIFIER: return new InjectivityISE();
  case Engine::NEGATIVE_INJECTIVITY: return new NegativeInjectivityISE(ordering);
  case Engine::GAUSSIAN_VARIABLE_ELIMINATION: return new GaussianVariableElimination();
  default: noSuchEngine(e);
  }
}

} // namespace

// Works in three stages: compute the engine tables, build the variant with its index manager and
// splitter, then attach the engines. The algorithm sits in a unique_ptr meanwhile, so an exception
// on the way frees it; the release at the end makes the caller its owner.
SaturationAlgorithm* SaturationAlgorithm::createFromOptions(Kernel::Problem& prb, const Options& opt,
                                                            Indexing::IndexManager* indexMgr)
{
  // every refusal comes before anything is built
  EngineTables::ProblemFacts facts = EngineTables::ProblemFacts::of(prb);
  EngineTables::EngineList generating = EngineTables::available(EngineTables::generating(facts, opt), opt);
  // The result is dropped on purpose, since createISE computes the same list again. The call
  // stands here only so that a refused immediate simplifier is reported while no algorithm exists
  // yet.
  EngineTables::available(EngineTables::immediate(facts, opt), opt);
  EngineTables::EngineList forward = EngineTables::available(EngineTables::forward(facts, opt), opt);
  EngineTables::EngineList backward = EngineTables::available(EngineTables::backward(facts, opt), opt);

  std::unique_ptr<SaturationAlgorithm> alg;
  // An unlisted variant throws from the default while alg is still empty, so nothing has to be
  // undone.
  switch (opt.saturationAlgorithm()) {
  case Options::SaturationAlgorithm::LRS:
    alg.reset(new LRS(prb, opt));
    break;
  case Options::SaturationAlgorithm::OTTER:
    alg.reset(new Otter(prb, opt));
    break;
  case Options::SaturationAlgorithm::DISCOUNT:
    alg.reset(new Discount(prb, opt));
    break;
  default:
    throw Lib::NotImplementedException("Saturation/SaturationAlgorithm", __LINE__);
  }
  alg->initIndexManager(indexMgr);
  // before the engines, which look the splitter up as they are attached
  if (opt.avatar()) {
    alg->setSplitter(new Splitter());
  }
  if (opt.questionAnswering() == Options::QuestionAnsweringMode::ANSWER_LITERAL) {
    // The manager is a shared instance that is only referred to here, not one made for this
    // algorithm.
    alg->_answerLiteralManager = Shell::AnswerLiteralManager::getInstance();
  }

  std::unique_ptr<CompositeGIE> generator(new CompositeGIE());
  // Adding at the front reverses the table: entries A, B, C end up as C, B, A, with the table's
  // last entry foremost. Reordering a table therefore changes which engine stands first. The same
  // holds for the forward and backward loops below and for the composite in createISE.
  for (Engine e : generating) {
    GeneratingInferenceEngine* engine = newGeneratingEngine(e);
    if (e == Engine::INSTANTIATION) {
      // The downcast holds because newGeneratingEngine answers INSTANTIATION with an Instantiation
      // object. The pointer is a second way to the engine added below, not another engine.
      alg->_instantiation = static_cast<Instantiation*>(engine);
    }
    generator->addFront(engine);
  }
  alg->setGeneratingInferenceEngine(generator.release());
  alg->setImmediateSimplificationEngine(createISE(prb, opt, alg->getOrdering()));
  for (Engine e : forward) {
    alg->addForwardSimplifierToFront(newForwardEngine(e, opt));
  }
  for (Engine e : backward) {
    alg->addBackwardSimplifierToFront(newBackwardEngine(e, opt));
  }
  // The two outputs exclude each other and consequence elimination wins: in that mode _symEl is
  // not set here, even with showSymbolElimination or showEverything on.
  if (opt.mode() == Options::Mode::CONSEQUENCE_ELIMINATION) {
    alg->_consFinder = new ConsequenceFinder();
  } else if (opt.showSymbolElimination() || opt.showEverything()) {
    alg->_symEl = new SymElOutput();
  }
  return alg.release();
}

// Derives the problem facts and the table by itself, so it needs no state of an algorithm beyond
// the ordering passed in. An empty table gives an empty composite, not null. The caller takes over
// the result.
ImmediateSimplificationEngine* SaturationAlgorithm::createISE(Kernel::Problem& prb, const Options& opt,
                                                              Kernel::Ordering& ordering)
{
  EngineTables::EngineList engines =
      EngineTables::available(EngineTables::immediate(EngineTables::ProblemFacts::of(prb), opt), opt);
  CompositeISE* composite = new CompositeISE();
  for (Engine e : engines) {
    composite->addFront(newImmediateEngine(e, opt, ordering));
  }
  return composite;
}

} // namespace Saturation
