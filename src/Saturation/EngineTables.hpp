/*
 * EngineTables: which inference engines a saturation algorithm gets for a
 * problem and an option set, and in which order. Each list is in the order
 * of attachment; every engine is put at the front of its composite or list,
 * so the engine attached last runs first.
 *
 * The tables name every engine the loop can have, built in this build or
 * not; available() then applies the rule for the missing ones: an engine
 * that an option asks for explicitly stops the run with a user error, one
 * that only the problem calls for is left out. Keeping the tables apart from
 * the construction lets the order and the conditions be checked without a
 * loop.
 */
#ifndef SATURATION_ENGINETABLES_HPP
#define SATURATION_ENGINETABLES_HPP

#include "Runtime/Stack.hpp"

namespace Kernel {
class Problem;
}
namespace Shell {
class Options;
}

namespace Saturation {

enum class Engine : unsigned {
  // generating
  INDUCTION,
  INSTANTIATION,
  EQUALITY_RESOLUTION,
  EQUALITY_FACTORING,
  SUPERPOSITION,
  FACTORING,
  BINARY_RESOLUTION,
  UR_RESOLUTION,
  EXTENSIONALITY_RESOLUTION,
  FOOL_PARAMODULATION,
  ACYCLICITY,
  ACYCLICITY_LIGHT,
  INJECTIVITY,
  // forward simplifying
  INNER_REWRITING,
  HYPER_SUPERPOSITION,
  GLOBAL_SUBSUMPTION,
  FORWARD_LITERAL_REWRITING,
  FORWARD_SUBSUMPTION_DEMODULATION,
  FORWARD_DEMODULATION,
  FORWARD_SUBSUMPTION_AND_RESOLUTION,
  // backward simplifying
  BACKWARD_DEMODULATION,
  BACKWARD_SUBSUMPTION_DEMODULATION,
  SL_QUERY_BACKWARD_SUBSUMPTION,
  BACKWARD_SUBSUMPTION_RESOLUTION,
  // immediate simplifying
  EQUATIONAL_TAUTOLOGY_REMOVAL,
  CONDENSATION,
  FAST_CONDENSATION,
  DISTINCT_EQUALITY_SIMPLIFIER,
  DISTINCTNESS,
  INJECTIVITY_SIMPLIFIER,
  NEGATIVE_INJECTIVITY,
  GAUSSIAN_VARIABLE_ELIMINATION,
  INTERPRETED_EVALUATION,
  TRIVIAL_INEQUALITIES_REMOVAL,
  TAUTOLOGY_DELETION,
  DUPLICATE_LITERAL_REMOVAL
};

class EngineTables {
public:
  using EngineList = Lib::Stack<Engine>;

  // What of the problem the conditions read.
  struct ProblemFacts {
    bool hasEquality = false;
    bool hasInterpretedOperations = false; // or interpreted equality
    bool hasTermAlgebras = false;          // of the global signature
    bool hasDistinctGroups = false;        // of the global signature, not yet expanded

    static ProblemFacts of(const Kernel::Problem& prb);
  };

  // ---- the tables, each in the order of attachment
  static EngineList generating(const ProblemFacts& prb, const Shell::Options& opt);
  // Throws the user error for forward subsumption resolution without
  // forward subsumption.
  static EngineList forward(const ProblemFacts& prb, const Shell::Options& opt);
  static EngineList backward(const ProblemFacts& prb, const Shell::Options& opt);
  // Gaussian elimination is switched by the process-wide options, like the
  // evaluator it stands beside.
  static EngineList immediate(const ProblemFacts& prb, const Shell::Options& opt);

  // ---- engines this build lacks
  static bool isAvailable(Engine e);
  // The engines of list that this build has, in the same order. Throws the
  // not-available user error for the first missing engine that an option
  // of opt asks for explicitly (set by the user or away from its default).
  static EngineList available(const EngineList& list, const Shell::Options& opt);

  // The engine's class name, for traces and tests.
  static const char* name(Engine e);
};

} // namespace Saturation

#endif
