/*
 * TheoryFinder: recognises well-known axioms in a problem's units and sets
 * the feature bits of the problem's property for some of them (the S, B, T,
 * O and Q combinators, condensed detachment, two field axioms, set
 * extensionality, subset and list constructors). Schedules read those bits.
 *
 * Each shape is a small byte program for a backtracking matcher. A program
 * walks a literal, a clause or a formula in a fixed order, binds variables
 * and symbols to numbered slots, checks later occurrences against them, and
 * tries both orientations of an equation, both orders of a marked
 * equivalence and every choice of literals of a clause. Programs are static
 * constants and a run allocates nothing: its stacks are fixed arrays.
 */
#ifndef SHELL_THEORYFINDER_HPP
#define SHELL_THEORYFINDER_HPP

#include "Runtime/List.hpp"

namespace Kernel {
class Unit;
class Clause;
class Literal;
class Formula;
} // namespace Kernel

namespace Shell {

class Property;

class TheoryFinder {
public:
  TheoryFinder(const Lib::List<Kernel::Unit*>* units, Property* property) : _units(units), _property(property) {}
  ~TheoryFinder() {}

  // Tests every unit; the number of units in which a known shape was found.
  int search();

  bool matchAll(const Kernel::Literal* lit);
  bool matchAll(const Kernel::Clause* clause);
  bool matchAll(const Kernel::Formula* f);
  bool matchAll(const Kernel::Unit* unit);

  // One run of the matcher on a literal, clause or formula.
  static bool matchCode(const void* object, const unsigned char* code);
  // The same; on success the bits, when not 0, go into the features.
  bool matchCode(const void* object, const unsigned char* code, unsigned long bits);

  // ---- shapes of one literal (an equation); only the combinators set a bit
  static bool matchC(const Kernel::Literal* lit);
  static bool matchA(const Kernel::Literal* lit);
  static bool matchIdempotence(const Kernel::Literal* lit);
  static bool matchLeftInverse(const Kernel::Literal* lit);
  static bool matchRightInverse(const Kernel::Literal* lit);
  static bool matchLeftIdentity(const Kernel::Literal* lit);
  static bool matchRightIdentity(const Kernel::Literal* lit);
  static bool matchLeftDistributivity(const Kernel::Literal* lit);
  static bool matchRightDistributivity(const Kernel::Literal* lit);
  static bool matchAssociator(const Kernel::Literal* lit);
  static bool matchCommutator(const Kernel::Literal* lit);
  static bool matchAlternative(const Kernel::Literal* lit);
  static bool matchAbsorption(const Kernel::Literal* lit);
  static bool matchRobbins(const Kernel::Literal* lit);
  bool matchCombinatorS(const Kernel::Literal* lit);
  bool matchCombinatorB(const Kernel::Literal* lit);
  bool matchCombinatorT(const Kernel::Literal* lit);
  bool matchCombinatorO(const Kernel::Literal* lit);
  bool matchCombinatorQ(const Kernel::Literal* lit);

  // ---- shapes of clauses, of the literal count the callers test
  bool matchSubset(const Kernel::Clause* c);
  bool matchExtensionality(const Kernel::Clause* c);
  bool matchCondensedDetachment1(const Kernel::Clause* c);
  bool matchCondensedDetachment2(const Kernel::Clause* c);
  bool matchFLD1(const Kernel::Clause* c);
  bool matchFLD2(const Kernel::Clause* c);

  // ---- shapes of formulas, below their leading universal quantifiers
  bool matchSubset(const Kernel::Formula* f);
  bool matchExtensionality(const Kernel::Formula* f);
  bool matchListConstructors(const Kernel::Formula* f);

  // One of the three known extensionality clauses (array, set, subset).
  static bool matchKnownExtensionality(const Kernel::Clause* c);

private:
  const Lib::List<Kernel::Unit*>* _units; // not owned
  Property* _property;                    // receives the bits; not owned
};

} // namespace Shell

#endif
