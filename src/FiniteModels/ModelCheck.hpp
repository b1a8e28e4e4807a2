/*
 * ModelCheck: the model check mode's work. The problem carries a
 * single-sorted model in fof (the units read between the directive's
 * model_start and model_end): a domain axiom finite_domain listing the
 * domain constants, a distinctness axiom that is not read (the constants
 * are taken to be distinct), and ground definitions of the constants,
 * functions and predicates. doCheck loads it into a FiniteModel and
 * reports, for every other unit, whether the model satisfies it, line by
 * line on standard output.
 *
 * Anything that is not a model, or a formula the model cannot evaluate,
 * ends the check with a user error; the lines printed so far stay. A model
 * must be total where it is defined at all: a missing or empty domain, a
 * domain literal that is not a positive equality, and two different values
 * for one entry are refused, since any verdict on them would be about a
 * structure the input does not describe.
 */
#ifndef FMB_MODELCHECK_HPP
#define FMB_MODELCHECK_HPP

#include "Kernel/Problem.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Set.hpp"

namespace FMB {

class FiniteModel;

class ModelCheck {
public:
  ModelCheck() = delete;

  // Hashes a shared term by its sharing number, so that the domain
  // constants come out of their set in the same order in every run.
  struct TermIdHash {
    static unsigned hash(Kernel::Term* t) { return t->getId(); }
    static bool equals(Kernel::Term* a, Kernel::Term* b) { return a == b; }
  };
  using DomainConstants = Lib::Set<Kernel::Term*, TermIdHash>;

  static void doCheck(Kernel::Problem*& problem);

  // One literal of the domain axiom: a positive equality between the
  // domain variable (recorded on first use) and a constant not seen yet,
  // which joins domainConstants.
  static void checkIsDomainLiteral(Kernel::Literal* literal, int& domainVariable, DomainConstants& domainConstants);
  // One definition literal, `negated` when a negation encloses it, entered
  // into the model.
  static void addDefinition(FiniteModel& model, Kernel::Literal* literal, bool negated,
                            DomainConstants& domainConstants,
                            Lib::DHMap<Kernel::Term*, unsigned>& domainConstantNumbers);
};

} // namespace FMB

#endif
