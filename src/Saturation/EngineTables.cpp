/*
 * Turns a problem and an option set into ordered lists of engine values without building any
 * engine. ProblemFacts::of reduces the problem and the global signature to four flags, and the
 * four table functions test these flags together with the options. Their results can then go
 * through available(), which consults missing() for each entry and keeps the order. Since the
 * order of the pushes is the order of attachment, moving a block inside a table changes which
 * engine runs first, even though the set of engines stays the same.
 */
#include "Saturation/EngineTables.hpp"

#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

namespace Saturation {

using Shell::Options;

// Takes a snapshot: the tables see the flags as they were at this call, so it belongs after the
// steps that can still change the problem or the signature.
EngineTables::ProblemFacts EngineTables::ProblemFacts::of(const Kernel::Problem& prb)
{
  ProblemFacts facts;
  facts.hasEquality = prb.hasEquality();
  // Interpreted equality counts as well, so a problem whose only interpreted symbol is equality
  // still gets interpreted evaluation in immediate().
  facts.hasInterpretedOperations = prb.hasInterpretedOperations() || prb.hasInterpretedEquality();
  // This and the next flag come from the process-wide signature and not from prb, so the signature
  // must already be the one that belongs to prb.
  facts.hasTermAlgebras = Lib::env.signature->hasTermAlgebras();
  facts.hasDistinctGroups = Lib::env.signature->hasDistinctGroups();
  return facts;
}

EngineTables::EngineList EngineTables::generating(const ProblemFacts& prb, const Options& opt)
{
  EngineList list;
  if (opt.induction() != Options::Induction::NONE) {
    list.push(Engine::INDUCTION);
  }
  if (opt.instantiation() != Options::Instantiation::OFF) {
    list.push(Engine::INSTANTIATION);
  }
  // Equality resolution is pushed in both branches but can enter the list only once: with equality
  // always, without it only when unification with abstraction is on.
  if (prb.hasEquality) {
    list.push(Engine::EQUALITY_FACTORING);
    list.push(Engine::EQUALITY_RESOLUTION);
    list.push(Engine::SUPERPOSITION);
  } else if (opt.unificationWithAbstraction() != Options::UnificationWithAbstraction::OFF) {
    // abstraction turns resolution partners into disequalities to resolve
    list.push(Engine::EQUALITY_RESOLUTION);
  }
  // Factoring has no condition, so this list is never empty.
  list.push(Engine::FACTORING);
  if (opt.binaryResolution()) {
    list.push(Engine::BINARY_RESOLUTION);
  }
  if (opt.unitResultingResolution() != Options::URResolution::OFF) {
    list.push(Engine::UR_RESOLUTION);
  }
  // Any mode but OFF adds the engine; which clauses then count as extensionality clauses is
  // decided by the mode in ExtensionalityClauseContainer.
  if (opt.extensionalityResolution() != Options::ExtensionalityResolution::OFF) {
    list.push(Engine::EXTENSIONALITY_RESOLUTION);
  }
  if (opt.foolParamodulation()) {
    list.push(Engine::FOOL_PARAMODULATION);
  }
  // Term algebras alone are not enough: without equality none of these rules is added. At most one
  // acyclicity engine is chosen, and a value other than RULE or LIGHT adds none.
  if (prb.hasEquality && prb.hasTermAlgebras) {
    if (opt.termAlgebraAcyclicity() == Options::TACyclicityCheck::RULE) {
      list.push(Engine::ACYCLICITY);
    } else if (opt.termAlgebraAcyclicity() == Options::TACyclicityCheck::LIGHT) {
      list.push(Engine::ACYCLICITY_LIGHT);
    }
    if (opt.termAlgebraRules()) {
      list.push(Engine::INJECTIVITY);
    }
  }
  return list;
}

namespace {

// Names the values that switch demodulation on, so a new value of the option counts as off in both
// directions until it is listed here.
bool demodulates(Options::Demodulation d)
{
  return d == Options::Demodulation::ALL || d == Options::Demodulation::PREORDERED;
}

} // namespace

// The combined subsumption engine is pushed last and therefore runs first, ahead of forward
// demodulation; inner rewriting, pushed first, runs last. For a problem with equality and only
// forward demodulation and forward subsumption switched on, the list is FORWARD_DEMODULATION,
// FORWARD_SUBSUMPTION_AND_RESOLUTION.
EngineTables::EngineList EngineTables::forward(const ProblemFacts& prb, const Options& opt)
{
  EngineList list;
  if (prb.hasEquality && opt.innerRewriting()) {
    list.push(Engine::INNER_REWRITING);
  }
  if (opt.hyperSuperposition()) {
    list.push(Engine::HYPER_SUPERPOSITION);
  }
  if (opt.globalSubsumption()) {
    list.push(Engine::GLOBAL_SUBSUMPTION);
  }
  if (opt.forwardLiteralRewriting()) {
    list.push(Engine::FORWARD_LITERAL_REWRITING);
  }
  if (prb.hasEquality && opt.forwardSubsumptionDemodulation()) {
    list.push(Engine::FORWARD_SUBSUMPTION_DEMODULATION);
  }
  if (prb.hasEquality && demodulates(opt.forwardDemodulation())) {
    list.push(Engine::FORWARD_DEMODULATION);
  }
  // One engine value stands for both subsumption and subsumption resolution, and the subsumption
  // option alone decides whether it is added.
  if (opt.forwardSubsumption()) {
    list.push(Engine::FORWARD_SUBSUMPTION_AND_RESOLUTION);
  } else if (opt.forwardSubsumptionResolution()) {
    // Reached with subsumption off and resolution on. The combination is refused because no value
    // in the table stands for resolution alone, and the list built so far is lost.
    throw Lib::UserErrorException("Forward subsumption resolution requires forward subsumption to be enabled.");
  }
  return list;
}

EngineTables::EngineList EngineTables::backward(const ProblemFacts& prb, const Options& opt)
{
  EngineList list;
  if (prb.hasEquality && demodulates(opt.backwardDemodulation())) {
    list.push(Engine::BACKWARD_DEMODULATION);
  }
  if (prb.hasEquality && opt.backwardSubsumptionDemodulation()) {
    list.push(Engine::BACKWARD_SUBSUMPTION_DEMODULATION);
  }
  // Subsumption and subsumption resolution do not depend on equality. They are tested against OFF,
  // so each other mode adds the engine, unlike demodulates(), which lists the values that count as
  // on.
  if (opt.backwardSubsumption() != Options::Subsumption::OFF) {
    list.push(Engine::SL_QUERY_BACKWARD_SUBSUMPTION);
  }
  if (opt.backwardSubsumptionResolution() != Options::Subsumption::OFF) {
    list.push(Engine::BACKWARD_SUBSUMPTION_RESOLUTION);
  }
  return list;
}

EngineTables::EngineList EngineTables::immediate(const ProblemFacts& prb, const Options& opt)
{
  EngineList list;
  if (prb.hasEquality && opt.equationalTautologyRemoval()) {
    list.push(Engine::EQUATIONAL_TAUTOLOGY_REMOVAL);
  }
  // At most one condensation engine is added. A new option value without a case here would
  // silently add none.
  switch (opt.condensation()) {
  case Options::Condensation::FAST:
    list.push(Engine::FAST_CONDENSATION);
    break;
  case Options::Condensation::ON:
    list.push(Engine::CONDENSATION);
    break;
  case Options::Condensation::OFF:
    break;
  }
  if (prb.hasEquality && prb.hasDistinctGroups) {
    list.push(Engine::DISTINCT_EQUALITY_SIMPLIFIER);
  }
  // The same option also controls INJECTIVITY in generating(), so switching it off removes the
  // term algebra rules from both lists.
  if (prb.hasEquality && prb.hasTermAlgebras && opt.termAlgebraRules()) {
    list.push(Engine::DISTINCTNESS);
    list.push(Engine::INJECTIVITY_SIMPLIFIER);
    list.push(Engine::NEGATIVE_INJECTIVITY);
  }
  if (prb.hasInterpretedOperations) {
    // Reads the process-wide options and not opt, so a caller that passes its own option set must
    // also set the global one to change this entry. The evaluation engine below needs only the
    // problem flag.
    if (Lib::env.options->gaussianVariableElimination()) {
      list.push(Engine::GAUSSIAN_VARIABLE_ELIMINATION);
    }
    list.push(Engine::INTERPRETED_EVALUATION);
  }
  if (prb.hasEquality) {
    list.push(Engine::TRIVIAL_INEQUALITIES_REMOVAL);
  }
  // These two are unconditional and close the table, so duplicate literal removal runs first and
  // tautology deletion second. Engines added to this table should go above them if that is to
  // remain so.
  list.push(Engine::TAUTOLOGY_DELETION);
  list.push(Engine::DUPLICATE_LITERAL_REMOVAL);
  return list;
}

// ---------------------------------------------------------------- missing engines

namespace {

// How a refusal names a missing engine, and the option that switches it;
// no option: only the problem calls for the engine.
struct Missing {
  const char* what;
  const char* verb;
  // A long option name as the option lookup knows it, because available() looks it up and uses the
  // result directly.
  const char* option;
};

// Every engine of the tables is built now.
const Missing* missing(Engine) { return nullptr; }

} // namespace

// Asks missing() just as available() does, so the two cannot disagree about an engine.
bool EngineTables::isAvailable(Engine e) { return missing(e) == nullptr; }

EngineTables::EngineList EngineTables::available(const EngineList& list, const Options& opt)
{
  EngineList result;
  for (Engine e : list) {
    const Missing* m = missing(e);
    if (!m) {
      result.push(e);
      continue;
    }
    if (!m->option) {
      continue;
    }
    const Shell::AbstractOptionValue* option = opt.lookup().findLong(m->option);
    // Either test is enough: an option set by hand to its default value still counts as a request.
    // Otherwise the engine is left out without a message.
    if (option->isSet || !option->isDefault()) {
      vstring what = Lib::Exception::concat(m->what, " (option ", m->option, ")");
      Lib::notAvailableYet(what.c_str(), m->verb);
    }
  }
  return result;
}

// The texts are class names and do not follow mechanically from the enumerators: ACYCLICITY_LIGHT,
// for example, gives AcyclicityGIE1.
const char* EngineTables::name(Engine e)
{
  switch (e) {
  case Engine::INDUCTION: return "Induction";
  case Engine::INSTANTIATION: return "Instantiation";
  case Engine::EQUALITY_RESOLUTION: return "EqualityResolution";
  case Engine::EQUALITY_FACTORING: return "EqualityFactoring";
  case Engine::SUPERPOSITION: return "Superposition";
  case Engine::FACTORING: return "Factoring";
  case Engine::BINARY_RESOLUTION: return "BinaryResolution";
  case Engine::UR_RESOLUTION: return "URResolution";
  case Engine::EXTENSIONALITY_RESOLUTION: return "ExtensionalityResolution";
  case Engine::FOOL_PARAMODULATION: return "FOOLParamodulation";
  case Engine::ACYCLICITY: return "AcyclicityGIE";
  case Engine::ACYCLICITY_LIGHT: return "AcyclicityGIE1";
  case Engine::INJECTIVITY: return "InjectivityGIE";
  case Engine::INNER_REWRITING: return "InnerRewriting";
  case Engine::HYPER_SUPERPOSITION: return "HyperSuperposition";
  case Engine::GLOBAL_SUBSUMPTION: return "GlobalSubsumption";
  case Engine::FORWARD_LITERAL_REWRITING: return "ForwardLiteralRewriting";
  case Engine::FORWARD_SUBSUMPTION_DEMODULATION: return "ForwardSubsumptionDemodulation";
  case Engine::FORWARD_DEMODULATION: return "ForwardDemodulation";
  case Engine::FORWARD_SUBSUMPTION_AND_RESOLUTION: return "ForwardSubsumptionAndResolution";
  case Engine::BACKWARD_DEMODULATION: return "BackwardDemodulation";
  case Engine::BACKWARD_SUBSUMPTION_DEMODULATION: return "BackwardSubsumptionDemodulation";
  case Engine::SL_QUERY_BACKWARD_SUBSUMPTION: return "SLQueryBackwardSubsumption";
  case Engine::BACKWARD_SUBSUMPTION_RESOLUTION: return "BackwardSubsumptionResolution";
  case Engine::EQUATIONAL_TAUTOLOGY_REMOVAL: return "EquationalTautologyRemoval";
  case Engine::CONDENSATION: return "Condensation";
  case Engine::FAST_CONDENSATION: return "FastCondensation";
  case Engine::DISTINCT_EQUALITY_SIMPLIFIER: return "DistinctEqualitySimplifier";
  case Engine::DISTINCTNESS: return "DistinctnessISE";
  case Engine::INJECTIVITY_SIMPLIFIER: return "InjectivityISE";
  case Engine::NEGATIVE_INJECTIVITY: return "NegativeInjectivityISE";
  case Engine::GAUSSIAN_VARIABLE_ELIMINATION: return "GaussianVariableElimination";
  case Engine::INTERPRETED_EVALUATION: return "InterpretedEvaluation";
  case Engine::TRIVIAL_INEQUALITIES_REMOVAL: return "TrivialInequalitiesRemovalISE";
  case Engine::TAUTOLOGY_DELETION: return "TautologyDeletionISE";
  case Engine::DUPLICATE_LITERAL_REMOVAL: return "DuplicateLiteralRemovalISE";
  }
  // Every enumerator returns above, so only a value cast from outside the enumeration gets here.
  return "?";
}

} // namespace Saturation
