/*
 * Checks how TheoryFinder recognises well-known axioms in parsed problem text. The table test
 * scans the units into a Property, runs the search over the same units and compares the number
 * found and the feature bits that were added. The scan has to come first, because its bits are
 * taken away from those present after the search. The other tests give a single literal or clause
 * straight to a matcher, which also tells apart shapes that the search only counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Unit.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Preprocessing/TheoryFinder.hpp"
#include "Support/ProblemText.hpp"

using namespace Kernel;
using Shell::Property;
using Shell::TheoryFinder;

namespace {

// The 1 is widened before the shift: as a plain int it could not hold the bit of a feature
// numbered 32 or higher.
constexpr uint64_t bit(Property::Feature f) { return uint64_t(1) << f; }

// The feature bits the recognition adds, never the scan's own.
constexpr uint64_t RECOGNISED = bit(Property::FEAT_SUBSET) | bit(Property::FEAT_EXTENSIONALITY) |
                                bit(Property::FEAT_COMBINATOR_B) | bit(Property::FEAT_COMBINATORS) |
                                bit(Property::FEAT_CONDENSED_DETACHMENT_1) |
                                bit(Property::FEAT_CONDENSED_DETACHMENT_2) | bit(Property::FEAT_FLD1) |
                                bit(Property::FEAT_FLD2) | bit(Property::FEAT_LIST_CONSTRUCTORS);

class KnownAxioms : public TestSupport::ProblemText {
protected:
  // What one search gave: the number it returned, and only those feature bits that were not set
  // before it ran.
  struct Outcome {
    int found;
    uint64_t bits;
  };

  // The search over the units of a text, with a property of its own.
  static Outcome search(const std::string& text)
  {
    Lib::List<Unit*>* us = units(text);
    Property* p = Property::scan(us);
    // The bits of the scan alone. If the scan gave 0110 and the search leaves 0111, the mask below
    // yields 0001.
    uint64_t before = p->features();
    int found = TheoryFinder(us, p).search();
    uint64_t added = p->features() & ~before;
    // A bit outside RECOGNISED means that the search touched a feature belonging to the scan; the
    // text is printed to show which row did it.
    EXPECT_EQ(0u, added & ~RECOGNISED) << text;
    // The property is released here, after its bits were copied out and the temporary finder that
    // was given it is gone.
    delete p;
    return Outcome{found, added};
  }

  // Takes the first literal of the first unit, so the text should be one cnf clause with the
  // literal of interest in front; whatever follows is ignored.
  static Literal* literalOf(const std::string& text)
  {
    Unit* u = units(text)->head();
    return (*u->asClause())[0];
  }
  static Clause* clauseOf(const std::string& text) { return units(text)->head()->asClause(); }
};

// bits is compared exactly, so 0 means that no bit may be added, even where found is 1.
struct Case {
  const char* text;
  int found;
  uint64_t bits;
};

TEST_F(KnownAxioms, ShapesAndTheirBits)
{
  // found counts units: the row with two combinators expects 2 although both set the same bit.
  // Rows expecting 0 often change one spot of a recognised shape, such as i(X,Y) for i(Y,X) in
  // condensed detachment, one for zero in the second field clause, or a second quantified variable
  // in the subset formula. The three rows of the first detachment clause differ only in the order
  // of their literals, which must not matter.
  const Case cases[] = {
      // literal shapes that only count
      {"cnf(c,axiom,f(X,Y)=f(Y,X)).", 1, 0},
      {"cnf(c,axiom,f(X,Y)!=f(Y,X)).", 0, 0},
      {"cnf(c,axiom,f(f(X,Y),Z)=f(X,f(Y,Z))).", 1, 0},
      {"cnf(c,axiom,f(e,X)=X).", 1, 0},
      {"cnf(c,axiom,f(X,inv(X))=e).", 1, 0},
      {"cnf(c,axiom,f(X,g(Y,Z))=g(f(X,Y),f(X,Z))).", 1, 0},
      {"cnf(c,axiom,f(X,g(X,Y))=X).", 1, 0},
      {"cnf(c,axiom,n(j(n(j(X,Y)),n(j(X,n(Y)))))=X).", 1, 0},
      {"cnf(c,axiom,f(X,Y)=g(X,Y)).", 0, 0},
      {"cnf(c,axiom,p(X,Y)).", 0, 0},
      // combinators
      {"cnf(s,axiom,app(app(app(s,X),Y),Z)=app(app(X,Z),app(Y,Z))).", 1, bit(Property::FEAT_COMBINATORS)},
      {"cnf(b,axiom,app(app(app(b,X),Y),Z)=app(X,app(Y,Z))).", 1, bit(Property::FEAT_COMBINATOR_B)},
      {"cnf(t,axiom,app(app(t,X),Y)=app(Y,X)).", 1, bit(Property::FEAT_COMBINATORS)},
      {"cnf(o,axiom,app(app(o,X),Y)=app(Y,app(X,Y))).", 1, bit(Property::FEAT_COMBINATORS)},
      {"cnf(q,axiom,app(app(app(q,X),Y),Z)=app(Y,app(X,Z))).", 1, bit(Property::FEAT_COMBINATORS)},
      {"cnf(s,axiom,app(app(app(s,X),Y),Z)=app(app(X,Z),app(Y,Z))). cnf(t,axiom,app(app(t,X),Y)=app(Y,X)).", 2,
       bit(Property::FEAT_COMBINATORS)},
      // the combinator's constant must be a constant
      {"cnf(b,axiom,app(app(app(k(W),X),Y),Z)=app(X,app(Y,Z))).", 0, 0},
      // clause shapes
      {"cnf(cd,axiom,~t(Y)|t(X)|~t(i(Y,X))).", 1, bit(Property::FEAT_CONDENSED_DETACHMENT_1)},
      {"cnf(cd,axiom,~t(i(Y,X))|~t(Y)|t(X)).", 1, bit(Property::FEAT_CONDENSED_DETACHMENT_1)},
      {"cnf(cd,axiom,t(X)|~t(i(Y,X))|~t(Y)).", 1, bit(Property::FEAT_CONDENSED_DETACHMENT_1)},
      {"cnf(cd,axiom,~t(Y)|~t(i(n(Y),X))|t(X)).", 1, bit(Property::FEAT_CONDENSED_DETACHMENT_2)},
      {"cnf(cd,axiom,~t(Y)|t(X)|~t(i(X,Y))).", 0, 0},
      {"cnf(s,axiom,member(f(X,Y),X)|subset(X,Y)).", 1, bit(Property::FEAT_SUBSET)},
      {"cnf(e,axiom,~member(f(X,Y),X)|~member(f(X,Y),Y)|X=Y).", 1, bit(Property::FEAT_EXTENSIONALITY)},
      {"cnf(f1,axiom,~defined(Y)|p(add(mul(X,Y),mul(Z,Y)),mul(add(X,Z),Y))|~defined(X)|~defined(Z)).", 1,
       bit(Property::FEAT_FLD1)},
      {"cnf(f2,axiom,p(inv(X),X,one)|q(zero,X,zero)|~r(X)).", 1, bit(Property::FEAT_FLD2)},
      {"cnf(f2,axiom,p(inv(X),X,one)|q(one,X,one)|~r(X)).", 0, 0},
      {"cnf(five,axiom,p(X)|p(Y)|p(Z)|p(W)|p(V)).", 0, 0},
      // formula shapes, below leading universal quantifiers
      {"fof(e,axiom,![Y,Z]:((![X]:(member(X,Y)<=>member(X,Z)))<=>Y=Z)).", 1, bit(Property::FEAT_EXTENSIONALITY)},
      {"fof(e,axiom,![Y,Z]:(Y=Z<=>![X]:(member(X,Y)<=>member(X,Z)))).", 1, bit(Property::FEAT_EXTENSIONALITY)},
      {"fof(e,axiom,![Y,Z]:((![X]:(member(X,Y)<=>member(X,Z)))=>Y=Z)).", 1, bit(Property::FEAT_EXTENSIONALITY)},
      {"fof(s,axiom,![X,Y]:(subset(X,Y)<=>![Z]:(member(Z,X)=>member(Z,Y)))).", 1, bit(Property::FEAT_SUBSET)},
      {"fof(s,axiom,![X,Y]:(![Z]:(member(Z,X)=>member(Z,Y))<=>subset(X,Y))).", 1, bit(Property::FEAT_SUBSET)},
      {"fof(s,axiom,![X,Y]:(subset(X,Y)<=>![Z,W]:(member(Z,X)=>member(Z,Y)))).", 0, 0},
      {"fof(s,axiom,?[X]:![Y]:(subset(X,Y)<=>![Z]:(member(Z,X)=>member(Z,Y)))).", 0, 0},
      {"fof(l,axiom,![X]:(X=nil|cons(head(X),tail(X))=X)).", 1, bit(Property::FEAT_LIST_CONSTRUCTORS)},
      {"fof(l,axiom,![X]:(nil=X|cons(head(X),tail(X))=X)).", 1, bit(Property::FEAT_LIST_CONSTRUCTORS)},
      {"fof(l,axiom,![X]:(X=nil|cons(head(X),tail(nil))=X)).", 0, 0},
      // the same disjunction as a clause is only tried as the subset clause
      {"cnf(l,axiom,X=nil|cons(head(X),tail(X))=X).", 0, 0},
      // a formula that is a literal is tried as one
      {"fof(c,axiom,![X,Y]:f(X,Y)=f(Y,X)).", 1, 0},
  };
  for (const Case& c : cases) {
    // Each row gets its own units and its own property, so bits set for one row cannot hide a miss
    // in the next.
    Outcome o = search(c.text);
    EXPECT_EQ(c.found, o.found) << c.text;
    EXPECT_EQ(c.bits, o.bits) << c.text;
  }
}

TEST_F(KnownAxioms, EquationsMatchInEitherOrientation)
{
  // The matchers are called directly, since most of these shapes set no bit and the search would
  // not tell which of them matched.
  struct {
    const char* text;
    bool (*match)(const Literal*);
  } cases[] = {
      {"cnf(c,axiom,X=f(X,X)).", TheoryFinder::matchIdempotence},
      {"cnf(c,axiom,f(X,X)=X).", TheoryFinder::matchIdempotence},
      {"cnf(c,axiom,e=f(inv(X),X)).", TheoryFinder::matchLeftInverse},
      {"cnf(c,axiom,X=f(X,e)).", TheoryFinder::matchRightIdentity},
      {"cnf(c,axiom,f(g(X,Y),Z)=g(f(X,Z),f(Y,Z))).", TheoryFinder::matchLeftDistributivity},
      {"cnf(c,axiom,f(X,Y,Z)=g(h(h(X,Y),Z),k(h(X,h(Y,Z))))).", TheoryFinder::matchAssociator},
      {"cnf(c,axiom,f(X,Y)=g(h(Y,X),k(h(X,Y)))).", TheoryFinder::matchCommutator},
      {"cnf(c,axiom,f(f(X,X),Y)=f(X,f(X,Y))).", TheoryFinder::matchAlternative},
      {"cnf(c,axiom,f(f(X,Y),Y)=f(X,f(Y,Y))).", TheoryFinder::matchAlternative},
      {"cnf(c,axiom,n(j(n(j(X,Y)),n(j(n(X),Y))))=Y).", TheoryFinder::matchRobbins},
      // slots may hold the same variable twice
      {"cnf(c,axiom,f(X,X)=f(X,X)).", TheoryFinder::matchC},
  };
  for (auto& c : cases) {
    EXPECT_TRUE(c.match(literalOf(c.text))) << c.text;
  }
  // Commutativity swaps two arguments under one f and has no nested f, so the matcher for
  // associativity has to refuse it.
  EXPECT_FALSE(TheoryFinder::matchA(literalOf("cnf(c,axiom,f(X,Y)=f(Y,X)).")));
  // The inverse has to be applied to the same variable that is the second argument: with g(X)
  // beside Y the second meeting of the slot finds another variable.
  EXPECT_FALSE(TheoryFinder::matchLeftInverse(literalOf("cnf(c,axiom,f(g(X),Y)=e).")));
  // a symbol bound later must differ from those bound before it
  EXPECT_FALSE(TheoryFinder::matchLeftDistributivity(literalOf("cnf(c,axiom,f(f(X,Y),Z)=f(f(X,Z),f(Y,Z))).")));
}

TEST_F(KnownAxioms, KnownExtensionalityClauses)
{
  EXPECT_TRUE(TheoryFinder::matchKnownExtensionality(
      clauseOf("cnf(a,axiom,sel(X,dif(X,Y))!=sel(Y,dif(X,Y))|X=Y).")));
  // The equality stands first here and last in the clause above, so the place of the literals is
  // free.
  EXPECT_TRUE(TheoryFinder::matchKnownExtensionality(
      clauseOf("cnf(s,axiom,X=Y|~member(f(X,Y),X)|~member(f(X,Y),Y)).")));
  EXPECT_TRUE(TheoryFinder::matchKnownExtensionality(clauseOf("cnf(s,axiom,~subset(X,Y)|~subset(Y,X)|X=Y).")));
  // The two subset literals must close a circle, X in Y and Y in X. With Z in the second one
  // nothing leads back to X.
  EXPECT_FALSE(TheoryFinder::matchKnownExtensionality(clauseOf("cnf(s,axiom,~subset(X,Y)|~subset(Y,Z)|X=Y).")));
  EXPECT_FALSE(TheoryFinder::matchKnownExtensionality(clauseOf("cnf(s,axiom,X=Y).")));
  // The first three literals are the accepted clause from above; the fourth alone makes the match
  // fail.
  EXPECT_FALSE(TheoryFinder::matchKnownExtensionality(
      clauseOf("cnf(s,axiom,~subset(X,Y)|~subset(Y,X)|X=Y|p(X)).")));
}

TEST_F(KnownAxioms, ProgramBytesThatAreNoInstructionFail)
{
  // The two programs differ only in the middle byte and run on the same literal, so the failure
  // can be laid to that byte and not to the literal.
  const unsigned char bad[] = {13, 4, 26};
  const unsigned char good[] = {13, 26};
  Literal* l = literalOf("cnf(c,axiom,a=b).");
  EXPECT_FALSE(TheoryFinder::matchCode(l, bad));
  // The shorter program has to match, or the refusal above would show nothing about the extra
  // byte.
  EXPECT_TRUE(TheoryFinder::matchCode(l, good));
}

} // namespace
