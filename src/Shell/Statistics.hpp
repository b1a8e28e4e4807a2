/*
 * Statistics: the process-wide record of what a run did, its execution phase
 * and why it ended. Components write its fields directly.
 */
#ifndef SHELL_STATISTICS_HPP
#define SHELL_STATISTICS_HPP

#include <ostream>

#include "Runtime/Allocator.hpp"

namespace Shell {

class Statistics {
public:
  enum ExecutionPhase {
    INITIALIZATION,
    PARSING,
    PROPERTY_SCANNING,
    NORMALIZATION,
    SINE_SELECTION,
    INCLUDING_THEORY_AXIOMS,
    PREPROCESS_1,
    PREDICATE_DEFINITION_MERGING,
    PREDICATE_DEFINITION_INLINING,
    UNUSED_PREDICATE_DEFINITION_REMOVAL,
    BLOCKED_CLAUSE_ELIMINATION,
    PREPROCESS_2,
    NEW_CNF,
    NAMING,
    PREPROCESS_3,
    CLAUSIFICATION,
    FUNCTION_DEFINITION_ELIMINATION,
    INEQUALITY_SPLITTING,
    EQUALITY_RESOLUTION_WITH_DELETION,
    EQUALITY_PROXY,
    GENERAL_SPLITTING,
    SATURATION,
    FINALIZATION,
    UNKNOWN_PHASE = 29
  };

  enum TerminationReason : int {
    REFUTATION,
    TIME_LIMIT,
    MEMORY_LIMIT,
    ACTIVATION_LIMIT,
    REFUTATION_NOT_FOUND,
    SATISFIABLE,
    SAT_SATISFIABLE,
    SAT_UNSATISFIABLE,
    UNKNOWN,
    INAPPROPRIATE
  };

  Statistics();

  // The statistics block of the run.
  void print(std::ostream& out);

  TerminationReason terminationReason;
  ExecutionPhase phase;
};

} // namespace Shell

#endif
