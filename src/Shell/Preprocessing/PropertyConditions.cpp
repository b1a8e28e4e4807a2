/*
 * The option code that reads a problem: what the problem conditions of the
 * option constraints test of a property (its category and its counts of
 * atoms, equality atoms, unit and non-unit clauses), and the completeness
 * test of the options for a problem. The options themselves know only
 * the Property class by name; this file sits with the property scan.
 */
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/OptionValues.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"

namespace Shell {

// ---------------------------------------------------------------- problem conditions

bool CategoryCondition::check(Property* prop)
{
  bool same = static_cast<int>(prop->category()) == _category;
  return _hasCategory ? same : !same;
}

bool UsesEquality::check(Property* prop) { return prop->equalityAtomCount() != 0; }

bool HasNonUnits::check(Property* prop)
{
  return prop->unitGoalCount() + prop->unitAxiomCount() != prop->goalClauseCount() + prop->axiomClauseCount();
}

bool HasPredicates::check(Property* prop)
{
  int c = static_cast<int>(prop->category());
  return c != CategoryCondition::PEQ && c != CategoryCondition::UEQ;
}

bool AtomConstraint::check(Property* prop)
{
  return _greater ? prop->atomCount() > _atoms : prop->atomCount() < _atoms;
}

// ---------------------------------------------------------------- completeness

bool Options::complete(const Kernel::Problem& prb) const
{
  const Property& prop = *prb.getProperty();
  ProblemFacts facts;
  facts.incompleteTransformation = prb.completenessLost();
  facts.hasInterpretedOperations = prop.hasInterpretedOperations();
  facts.hasArithmeticOrArraySorts =
      prop.hasFeature(Property::FEAT_INTEGERS) || prop.hasFeature(Property::FEAT_RATIONALS) ||
      prop.hasFeature(Property::FEAT_REALS) || prop.hasFeature(Property::FEAT_ARRAYS);
  facts.hasTermAlgebraSorts =
      prop.hasFeature(Property::FEAT_TERM_ALGEBRAS) || prop.hasFeature(Property::FEAT_CYCLIC_TERM_ALGEBRAS);
  facts.allTermAlgebrasFinite = prop.allTermAlgebrasFinite();
  facts.declaresTermAlgebras = Lib::env.signature->hasTermAlgebras();
  facts.hasDistinctGroupMembers = Lib::env.signature->hasDistinctGroups();
  facts.hasOverflownConstants = Lib::env.signature->hasOverflownConstants();
  facts.category = prop.category();
  facts.atoms = static_cast<unsigned>(prop.atomCount());
  facts.equalityAtoms = static_cast<unsigned>(prop.equalityAtomCount());
  return completeFor(facts);
}

} // namespace Shell
