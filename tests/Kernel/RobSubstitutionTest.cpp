/*
 * Checks a substitution whose variables are pairs of a number and a bank, so that X0 of bank 0 and
 * X0 of bank 1 are different variables. unify, match, bind and denormalize add bindings, while
 * deref and apply read them and hand out fresh output variables from one running count. What is
 * bound between startRecording and stopRecording can be taken back by the BacktrackData given, and
 * the iterators from unifiers and matches likewise undo one alternative before they offer the
 * next. Hand-made cases come first, then random pairs are compared with a simple recursive unifier
 * over a map.
 */
#include "Kernel/RobSubstitution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/MismatchHandler.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Substitution.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::L;
using TestSupport::T;
using VarSpec = RobSubstitution::VarSpec;
using TermSpec = RobSubstitution::TermSpec;

namespace {

// The helpers make results comparable: state turns the printed bindings into sorted lines, variant
// removes differences in variable numbering, and depth counts the undo records by walking their
// linked list.
class RobSubstitutionTest : public TestSupport::FreshSignature {
protected:
  // The bindings as sorted lines, independent of the table's order.
  static std::vector<std::string> state(const RobSubstitution& s)
  {
    std::ostringstream out;
    out << s;
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    std::string line;
    while (std::getline(in, line)) {
      lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // t up to the numbering of its variables.
  static TermList variant(TermList t) { return t.isVar() ? X(0) : TermList(Renaming::normalize(t.term())); }
  static size_t depth(const Lib::BacktrackData& bd)
  {
    size_t n = 0;
    for (Lib::BacktrackObject* o = bd.records; o; o = o->next) {
      n++;
    }
    return n;
  }
};

// ---------------------------------------------------------------- banks and dereferencing

TEST_F(RobSubstitutionTest, DerefNamesUnboundVariablesFreshly)
{
  RobSubstitution s;
  // Fresh names are given in the order of asking and remembered: X5 of bank 0 gets X0 both times,
  // and X5 of bank 1 is another variable and gets X1.
  EXPECT_EQ(TermSpec(X(0), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(5, 0)));
  EXPECT_EQ(TermSpec(X(0), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(5, 0)));
  EXPECT_EQ(TermSpec(X(1), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(5, 1)));
  // a fresh name does not make a variable bound
  EXPECT_TRUE(s.isUnbound(VarSpec(5, 0)));
  EXPECT_EQ(VarSpec(5, 0), s.root(VarSpec(5, 0)));
  // derefBound does not go on to the fresh name. It stops at the last variable of the chain, in
  // that variable's own bank.
  EXPECT_EQ(TermSpec(X(5), 0), s.derefBound(TermSpec(X(5), 0)));
  s.reset();
  EXPECT_EQ(0u, s.size());
  // The reset must also restart the count of fresh names, or this would be X2.
  EXPECT_EQ(TermSpec(X(0), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(9, 3)));
}

TEST_F(RobSubstitutionTest, ChainsAreFollowedNotShortened)
{
  RobSubstitution s;
  // The chain is X1 of bank 0 to X2 of bank 1 to X3 of bank 1. A variable whose chain ends in an
  // unbound variable still counts as unbound, although it has a binding itself.
  s.bind(VarSpec(1, 0), TermSpec(X(2), 1));
  s.bind(VarSpec(2, 1), TermSpec(X(3), 1));
  EXPECT_EQ(VarSpec(3, 1), s.root(VarSpec(1, 0)));
  EXPECT_EQ(TermSpec(X(3), 1), s.derefBound(TermSpec(X(1), 0)));
  EXPECT_TRUE(s.isUnbound(VarSpec(1, 0)));

  // the fresh name goes on the chain's end
  TermSpec fresh = s.deref(VarSpec(1, 0));
  EXPECT_EQ(TermSpec(X(0), RobSubstitution::UNBOUND_INDEX), fresh);
  TermSpec b;
  ASSERT_TRUE(s.findBinding(VarSpec(3, 1), b));
  EXPECT_EQ(fresh, b);
  // The first link still points to X2 of bank 1. Shortening it to the end of the chain would be a
  // binding change of its own, which undoing would have to know about.
  ASSERT_TRUE(s.findBinding(VarSpec(1, 0), b));
  EXPECT_EQ(TermSpec(X(2), 1), b);
  EXPECT_EQ(TermSpec(X(3), 1), s.derefBound(TermSpec(X(1), 0)));
  EXPECT_EQ(fresh, s.deref(VarSpec(2, 1)));

  // ending at a term
  s.bind(VarSpec(3, 1), TermSpec(T("f(X0)"), 4));
  EXPECT_FALSE(s.isUnbound(VarSpec(1, 0)));
  EXPECT_EQ(VarSpec(3, 1), s.root(VarSpec(1, 0)));
  EXPECT_EQ(TermSpec(T("f(X0)"), 4), s.derefBound(TermSpec(X(1), 0)));
  EXPECT_EQ(TermSpec(T("f(X0)"), 4), s.deref(VarSpec(1, 0)));
}

TEST_F(RobSubstitutionTest, SpecialVariablesLiveInTheirOwnBank)
{
  RobSubstitution s;
  EXPECT_EQ(X(1), s.getSpecialVarTop(7));
  // The chain now ends at X0 of bank 3, which is unbound, and the answer is still X(1): the number
  // of the variable at the end does not show through.
  s.bindVar(VarSpec(7, RobSubstitution::SPECIAL_INDEX), VarSpec(0, 3));
  EXPECT_EQ(X(1), s.getSpecialVarTop(7));
  s.bind(VarSpec(0, 3), TermSpec(T("g(X0,a)"), 3));
  // The answer is the bare term word of the binding. Its X0 still belongs to bank 3 and has not
  // been renamed.
  EXPECT_EQ(T("g(X0,a)"), s.getSpecialVarTop(7));

  // a special variable inside a term of bank 4 is read as (n, SPECIAL_INDEX)
  EXPECT_EQ(VarSpec(7, RobSubstitution::SPECIAL_INDEX), RobSubstitution::varSpecOf(TermSpec(S(7), 4)));
  EXPECT_EQ(TermSpec(T("g(X0,a)"), 3), s.derefBound(TermSpec(S(7), 4)));
  EXPECT_EQ(TermSpec(S(2), RobSubstitution::SPECIAL_INDEX),
            TermSpec(VarSpec(2, RobSubstitution::SPECIAL_INDEX)));
}

TEST_F(RobSubstitutionTest, BindingMapHashes)
{
  // The bank has to enter the hash: variable 3 lands on 5 with bank -1 and on 3 with bank 0, at
  // the same capacity of 7.
  EXPECT_EQ(5u, VarSpec::Hash1::hash(VarSpec(3, -1), 7) % 7);
  EXPECT_EQ(3u, VarSpec::Hash1::hash(VarSpec(3, 0), 7) % 7);
  // bytes: the variable number, then the bank, little-endian
  unsigned char bytes[8] = {3, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};
  // Bank -1 is four 0xff bytes in two's complement, so the expected value hashes the eight bytes
  // of the pair as they lie in memory.
  EXPECT_EQ(Lib::Hash::hash(bytes, 8), VarSpec::Hash2::hash(VarSpec(3, -1)));
}

TEST_F(RobSubstitutionTest, SameContent)
{
  TermList ground = T("f(a)");
  TermList open = T("f(X1)");
  Literal* p = L("p");
  Literal* notP = L("~p");
  struct Case {
    TermSpec a, b;
    bool same;
  };
  // The bank is ignored where it cannot change the meaning: for ground terms, and for special
  // variables, which share one bank. For X1 and f(X1) it decides. The two propositional literals
  // count as the same despite their signs, while q(a) and ~q(a) do not.
  const Case cases[] = {
      {{ground, 0}, {ground, 1}, true},
      {{T("a"), 0}, {T("a"), 5}, true},
      {{X(1), 0}, {X(1), 1}, false},
      {{X(1), 2}, {X(1), 2}, true},
      {{S(1), 0}, {S(1), 1}, true},
      {{open, 0}, {open, 1}, false},
      {{open, 3}, {open, 3}, true},
      {{TermList(p), 0}, {TermList(notP), 1}, true},
      {{TermList(L("q(a)")), 0}, {TermList(L("~q(a)")), 0}, false},
      {{T("a"), 0}, {T("b"), 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.same, RobSubstitution::haveSameContent(c.a, c.b)) << c.a << " vs " << c.b;
  }
}

// ---------------------------------------------------------------- recording

TEST_F(RobSubstitutionTest, RecordedBindingsAreUndone)
{
  RobSubstitution s;
  s.bind(VarSpec(9, 0), TermSpec(T("c"), 0)); // not recorded: permanent
  Lib::BacktrackData bd;
  s.startRecording(bd);
  EXPECT_TRUE(s.isRecording());
  s.bind(VarSpec(0, 0), TermSpec(T("a"), 1));
  // Binding the same variable again adds a second record. Undoing must run from the newest to the
  // oldest: the first step back gives a, the next one leaves X0 unbound. The other order would end
  // with a still bound.
  s.bind(VarSpec(0, 0), TermSpec(T("b"), 1));
  s.bind(VarSpec(9, 0), TermSpec(T("d"), 0));
  s.stopRecording();
  EXPECT_FALSE(s.isRecording());
  EXPECT_EQ(3u, depth(bd));
  bd.backtrack();
  TermSpec b;
  EXPECT_FALSE(s.findBinding(VarSpec(0, 0), b));
  // X9 was bound to c before recording began, so undoing the rebinding to d has to bring c back
  // and not just delete the entry.
  ASSERT_TRUE(s.findBinding(VarSpec(9, 0), b));
  EXPECT_EQ(TermSpec(T("c"), 0), b);
  EXPECT_EQ(1u, s.size());
}

TEST_F(RobSubstitutionTest, KeepRecordedHandsRecordsOnOrDropsThem)
{
  RobSubstitution s;
  Lib::BacktrackData outer;
  s.startRecording(outer);
  s.bind(VarSpec(0, 0), TermSpec(T("a"), 0));
  Lib::BacktrackData local;
  // Recordings nest: until the matching stopRecording, new records go to local, and outer gets
  // nothing. keepRecorded then moves them to outer, which is why outer holds two records and its
  // backtrack also removes the binding of X1.
  s.startRecording(local);
  s.bind(VarSpec(1, 0), TermSpec(T("b"), 0));
  s.stopRecording();
  s.keepRecorded(local);
  EXPECT_TRUE(local.isEmpty());
  EXPECT_EQ(2u, depth(outer));
  s.stopRecording();
  outer.backtrack();
  EXPECT_EQ(0u, s.size());

  // with nothing recording, the local records become permanent
  Lib::BacktrackData lone;
  s.startRecording(lone);
  s.bind(VarSpec(2, 0), TermSpec(T("c"), 0));
  s.stopRecording();
  s.keepRecorded(lone);
  EXPECT_TRUE(lone.isEmpty());
  EXPECT_EQ(1u, s.size());
}

TEST_F(RobSubstitutionTest, Denormalize)
{
  Renaming r;
  // The renaming maps 5 to 0 and 2 to 1. denormalize binds each original variable, in the last
  // bank given, to its normal number in the first bank given: X5 of bank 1 goes to special
  // variable 0, and later X2 of bank 3 to X1 of bank 0.
  r.normalizeVariables(T("f(X5,X2)"));
  RobSubstitution s;
  s.denormalize(r, RobSubstitution::SPECIAL_INDEX, 1);
  TermSpec b;
  ASSERT_TRUE(s.findBinding(VarSpec(5, 1), b));
  EXPECT_EQ(TermSpec(S(0), RobSubstitution::SPECIAL_INDEX), b);
  s.denormalize(r, 0, 3);
  ASSERT_TRUE(s.findBinding(VarSpec(2, 3), b));
  EXPECT_EQ(TermSpec(X(1), 0), b);
}

// ---------------------------------------------------------------- unification

struct PairCase {
  // One unification problem. The banks matter as much as the terms: the same two words can unify
  // in different banks and fail in one.
  const char* s;
  int sBank;
  const char* t;
  int tBank;
  const char* result; // the common instance up to renaming; null: no unifier
};

TEST_F(RobSubstitutionTest, UnifiersAndFailures)
{
  // In h(X1,X2,X3) against h(f(X2),f(X3),f(a)) the bindings build on each other: X3 is f(a), so X2
  // is f(f(a)) and X1 is f(f(f(a))). In g(X0,f(X0)) against g(f(X0),X0) of bank 1 each X0 would
  // have to contain the other, so separate banks do not save it from the occurs check.
  const PairCase cases[] = {
      {"X0", 0, "f(X0)", 0, nullptr}, // occurs check
      {"X0", 0, "f(X0)", 1, "f(X0)"},
      {"X0", 0, "X0", 1, "X0"},
      {"a", 0, "X3", 1, "a"},
      {"f(X0,a)", 0, "f(b,X0)", 1, "f(b,a)"},
      {"f(X0,a)", 0, "f(b,X0)", 0, nullptr},
      {"g(a)", 0, "g(b)", 0, nullptr},
      {"f(X0,X0)", 0, "f(a,b)", 1, nullptr},
      {"f(X0,X0)", 0, "f(X1,g(X1))", 1, nullptr},
      {"f(X0,g(X1))", 0, "f(g(X2),X0)", 0, "f(g(X0),g(X0))"},
      {"f(X0,X1)", 0, "f(X1,X0)", 0, "f(X0,X0)"},
      {"h(X0,X1,X2)", 0, "h(X1,X2,a)", 1, "h(X0,X1,a)"},
      {"h(X0,X1,X2)", 0, "h(X1,X2,X0)", 0, "h(X0,X0,X0)"},
      {"g(X0,f(X0))", 0, "g(f(X1),X1)", 0, nullptr},
      {"g(X0,f(X0))", 0, "g(f(X0),X0)", 1, nullptr},
      {"g(X0,g(X1,X2))", 0, "g(g(X2,X2),g(X3,X3))", 0, "g(g(X0,X0),g(X0,X0))"},
      {"g(X0,g(X1,X0))", 0, "g(g(X1,X1),g(X2,X2))", 0, nullptr},
      {"h(X0,X1,X0)", 0, "h(f(X1),f(a),X2)", 1, "h(f(X0),f(a),f(X0))"},
      {"h(X0,X1,X0)", 0, "h(f(X1),f(a),X2)", 0, "h(f(f(a)),f(a),f(f(a)))"},
      {"h(X1,X2,X3)", 0, "h(f(X2),f(X3),f(a))", 0, "h(f(f(f(a))),f(f(a)),f(a))"},
      {"g(X0,X0)", 0, "g(f(X1),f(f(a)))", 1, "g(f(f(a)),f(f(a)))"},
      {"f(g(X0,a))", 0, "f(g(b,X0))", 1, "f(g(b,a))"},
      {"k(a,b,c,d)", 0, "k(a,b,c,X0)", 0, "k(a,b,c,d)"},
      {"k(X0,X1,X2,X3)", 0, "k(X1,X2,X3,f(X0))", 0, nullptr},
  };
  for (const PairCase& c : cases) {
    RobSubstitution s;
    TermList a = T(c.s);
    TermList b = T(c.t);
    bool ok = s.unify(a, c.sBank, b, c.tBank);
    ASSERT_EQ(c.result != nullptr, ok) << c.s << " / " << c.t;
    if (!ok) {
      // A clash may come after some variables were bound, so an empty table shows that the failed
      // call took its own bindings back.
      EXPECT_EQ(0u, s.size()) << c.s << " / " << c.t;
      continue;
    }
    TermList ia = s.apply(a, c.sBank);
    TermList ib = s.apply(b, c.tBank);
    // Both sides are applied through one substitution and so draw on the same fresh names, which
    // lets the two results be compared directly. The comparison with the expected text needs
    // variant, because that text has its own numbering.
    EXPECT_EQ(ia, ib) << c.s << " / " << c.t;
    EXPECT_EQ(variant(T(c.result)), variant(ia)) << c.s << " / " << c.t << " gave " << ia;
  }
}

TEST_F(RobSubstitutionTest, UnificationBindsTheFirstVariable)
{
  RobSubstitution s;
  // With two unbound variables the binding goes from the first argument to the second. Code that
  // reads bindings afterwards can tell which of the two variables holds the entry.
  ASSERT_TRUE(s.unify(X(0), 0, X(0), 1));
  TermSpec b;
  ASSERT_TRUE(s.findBinding(VarSpec(0, 0), b));
  EXPECT_EQ(TermSpec(X(0), 1), b);
  EXPECT_EQ(1u, s.size());

  RobSubstitution r;
  ASSERT_TRUE(r.unify(X(0), 0, T("f(X0)"), 1));
  ASSERT_TRUE(r.findBinding(VarSpec(0, 0), b));
  EXPECT_EQ(TermSpec(T("f(X0)"), 1), b);

  // a special variable is bound in its bank
  RobSubstitution sp;
  // The call names bank 2, yet the entry is found under SPECIAL_INDEX: a special variable is the
  // same one whatever bank its term is read in.
  ASSERT_TRUE(sp.unify(S(1), 2, T("f(a)"), 3));
  ASSERT_TRUE(sp.findBinding(VarSpec(1, RobSubstitution::SPECIAL_INDEX), b));
  EXPECT_EQ(TermSpec(T("f(a)"), 3), b);
}

TEST_F(RobSubstitutionTest, SameContentBindsNothing)
{
  RobSubstitution s;
  Lib::BacktrackData bd;
  s.startRecording(bd);
  // Three of the four calls have nothing to bind: the same open term in the same bank, a ground
  // term in two banks, and literals without arguments. The last call binds X0 to a, which accounts
  // for the single entry and the single record. unifyArgs does not look at the signs.
  EXPECT_TRUE(s.unify(T("f(X0,X1)"), 2, T("f(X0,X1)"), 2));
  EXPECT_TRUE(s.unify(T("f(a)"), 0, T("f(a)"), 1));
  EXPECT_TRUE(s.unifyArgs(L("p"), 0, L("~p"), 1));
  EXPECT_TRUE(s.unifyArgs(L("q(X0)"), 0, L("~q(a)"), 1));
  s.stopRecording();
  EXPECT_EQ(1u, s.size());
  EXPECT_EQ(1u, depth(bd));
}

TEST_F(RobSubstitutionTest, FailureLeavesNoTrace)
{
  RobSubstitution s;
  ASSERT_TRUE(s.unify(X(5), 0, T("g(X1,b)"), 1));
  std::vector<std::string> before = state(s);
  Lib::BacktrackData outer;
  s.startRecording(outer);
  // f(X0,X0) against f(X1,g(X1)) binds (0,0) to g(X1) first, then fails
  EXPECT_FALSE(s.unify(T("f(X0,X0)"), 0, T("f(X1,g(X1))"), 1));
  // Through the binding of X5 this is g(X1,b) against g(a,c), which fails at b against c. The
  // older binding of X5 must survive that failure.
  EXPECT_FALSE(s.unify(T("f(X5,a)"), 0, T("f(g(a,c),a)"), 1));
  s.stopRecording();
  // A failed call must not hand records to the caller's recording, or a later backtrack would undo
  // steps that are no longer there.
  EXPECT_TRUE(outer.isEmpty());
  EXPECT_EQ(before, state(s));
  EXPECT_EQ(TermSpec(X(0), 0), s.derefBound(TermSpec(X(0), 0)));
}

TEST_F(RobSubstitutionTest, OccursCheck)
{
  RobSubstitution s;
  // After the two bindings, X0 of bank 0 stands for f(g(X2,a)), passing through X1 of bank 1. The
  // check has to follow bindings across banks to find X2 of bank 0 in it.
  ASSERT_TRUE(s.unify(X(0), 0, T("f(X1)"), 1));
  ASSERT_TRUE(s.unify(X(1), 1, T("g(X2,a)"), 0));
  EXPECT_TRUE(s.occurs(VarSpec(2, 0), TermSpec(X(0), 0)));
  EXPECT_FALSE(s.occurs(VarSpec(2, 1), TermSpec(X(0), 0)));
  EXPECT_FALSE(s.occurs(VarSpec(0, 0), TermSpec(X(2), 0)));
  // X1 of bank 1 is bound itself, but it is still found because it lies on the way from X0 to the
  // end of its chain.
  EXPECT_TRUE(s.occurs(VarSpec(1, 1), TermSpec(T("h(a,b,X0)"), 0)));
  EXPECT_FALSE(s.unify(X(2), 0, X(0), 0));
}

// A handler that accepts every clash and remembers what it saw.
struct AcceptingHandler : public MismatchHandler {
  std::vector<std::pair<TermList, unsigned>> seen;
  // Answering true lets unification treat the clashing pair as settled. Both sides are stored with
  // their banks so that the test can see which side came from where.
  bool handle(RobSubstitution*, TermList t1, unsigned i1, TermList t2, unsigned i2) override
  {
    seen.emplace_back(t1, i1);
    seen.emplace_back(t2, i2);
    return true;
  }
  bool introduceConstraint(RobSubstitution*, TermList, unsigned, TermList, unsigned) override { return true; }
};

TEST_F(RobSubstitutionTest, MismatchHandlerLetsClashesPass)
{
  RobSubstitution s;
  EXPECT_FALSE(s.unify(T("g(a)"), 0, T("g(b)"), 1));
  AcceptingHandler h;
  // The handler sees the smallest clashing pair, a of bank 0 against b of bank 1, not the
  // surrounding g terms, and no binding is made for it.
  EXPECT_TRUE(s.unify(T("g(a)"), 0, T("g(b)"), 1, &h));
  EXPECT_EQ(0u, s.size());
  ASSERT_EQ(2u, h.seen.size());
  EXPECT_EQ(T("a"), h.seen[0].first);
  EXPECT_EQ(0u, h.seen[0].second);
  EXPECT_EQ(T("b"), h.seen[1].first);
  EXPECT_EQ(1u, h.seen[1].second);
  // unification goes on past the accepted clash
  EXPECT_TRUE(s.unify(T("f(a,X0)"), 0, T("f(b,c)"), 1, &h));
  EXPECT_EQ(T("c"), s.apply(X(0), 0));
}

// ---------------------------------------------------------------- matching

TEST_F(RobSubstitutionTest, MatchingOneWayOnly)
{
  struct Case {
    const char* base;
    const char* instance;
    bool matches;
  };
  // Variables of the instance behave like constants, so f(X0,b) does not match onto f(a,X1),
  // although the two unify. X0 onto f(X0) succeeds because the two X0 are in different banks.
  const Case cases[] = {
      {"f(X0)", "f(a)", true},
      {"f(X0)", "f(X0)", true},
      {"f(a)", "f(X0)", false},
      {"f(X0,X0)", "f(a,b)", false},
      {"f(X0,X0)", "f(g(X1),g(X1))", true},
      {"f(X0,b)", "f(a,X1)", false},
      {"f(X0,X1)", "f(X1,X1)", true},
      {"f(X1,X1)", "f(X0,X1)", false},
      {"g(X0,h(X1,X1,b))", "g(h(a,a,b),h(f(c),f(c),b))", true},
      {"g(X0,h(X1,X1,b))", "g(h(a,a,b),h(f(c),f(d),b))", false},
      {"X0", "f(X0)", true},
      {"g(a)", "g(b)", false},
  };
  for (const Case& c : cases) {
    RobSubstitution s;
    TermList base = T(c.base);
    TermList inst = T(c.instance);
    bool ok = s.match(base, 0, inst, 1);
    ASSERT_EQ(c.matches, ok) << c.base << " onto " << c.instance;
    if (!ok) {
      EXPECT_EQ(0u, s.size());
      continue;
    }
    // instance variables stay unbound: the base's instance is the instance
    EXPECT_EQ(s.apply(inst, 1), s.apply(base, 0)) << c.base << " onto " << c.instance;
    // With the instance's variables left unbound, applying can do no more than renumber them, so
    // the result is a variant of the instance.
    EXPECT_EQ(variant(inst), variant(s.apply(inst, 1)));
  }
}

TEST_F(RobSubstitutionTest, MatchBindingsAndSpecialVariables)
{
  RobSubstitution s;
  ASSERT_TRUE(s.match(T("f(X0)"), 0, T("f(a)"), 1));
  TermSpec b;
  ASSERT_TRUE(s.findBinding(VarSpec(0, 0), b));
  EXPECT_EQ(TermSpec(T("a"), 1), b);

  RobSubstitution same;
  // Base and instance are the same term in the same bank here, so there is nothing to bind.
  EXPECT_TRUE(same.match(T("f(X0)"), 3, T("f(X0)"), 3));
  EXPECT_EQ(0u, same.size());

  // an unbound special variable of the instance takes the base word
  RobSubstitution sp;
  // The instance f(S2) is built by hand, with a special variable as its argument.
  TermList args[1] = {S(2)};
  TermList inst(Term::create(fun("f", 1), 1, args));
  ASSERT_TRUE(sp.match(T("f(g(X0,a))"), 0, inst, 1));
  ASSERT_TRUE(sp.findBinding(VarSpec(2, RobSubstitution::SPECIAL_INDEX), b));
  EXPECT_EQ(TermSpec(T("g(X0,a)"), 0), b);
  // a bound one is read through its binding
  EXPECT_TRUE(sp.match(T("f(g(X1,a))"), 0, inst, 1));
  ASSERT_TRUE(sp.findBinding(VarSpec(1, 0), b));
  EXPECT_EQ(TermSpec(X(0), 1), b);
  EXPECT_FALSE(sp.match(T("f(g(X1,b))"), 2, inst, 1));

  RobSubstitution lits;
  EXPECT_TRUE(lits.matchArgs(L("p(X0,X0)"), 0, L("~p(a,a)"), 1));
  // X0 of bank 0 is already bound by the match before, so this one uses X1: it would have to be
  // both a and b.
  EXPECT_FALSE(lits.matchArgs(L("p(X1,X1)"), 0, L("p(a,b)"), 1));
}

// ---------------------------------------------------------------- enumerations over literals

class UnifierEnumeration : public RobSubstitutionTest {
protected:
  // Each alternative as the instances of the given variables of bank 0.
  static std::vector<std::string> all(RobSubstitution& s, Lib::VirtualIterator<RobSubstitution*> it,
                                      std::initializer_list<unsigned> vars)
  {
    std::vector<std::string> out;
    while (it.hasNext()) {
      // The iterator returns the one substitution itself with an alternative in force. The
      // instances must be read before the next hasNext, which takes that alternative back.
      RobSubstitution* r = it.next();
      EXPECT_EQ(&s, r);
      std::string alt;
      for (unsigned v : vars) {
        // Bindings are read without naming, so an unbound variable shows up under its own number,
        // as in "b X1".
        TermList bound = r->derefBound(TermSpec(TermList(v, false), 0)).termWord;
        alt += (alt.empty() ? "" : " ") + std::string(bound.toString().c_str());
      }
      out.push_back(alt);
    }
    return out;
  }
};

TEST_F(UnifierEnumeration, HeadersMustMatch)
{
  RobSubstitution s;
  // With the last argument false the signs must agree, and with true they must differ. The third
  // pair fails on sorts alone: both are equalities, but one is over integers, and X0 = X1 would
  // otherwise unify with a = b.
  EXPECT_FALSE(s.unifiers(L("p(X0)"), 0, L("q(X0)"), 1, false).hasNext());
  EXPECT_FALSE(s.unifiers(L("p(X0)"), 0, L("~p(a)"), 1, false).hasNext());
  Literal* intEq = Literal::createEquality(true, X(0), X(1), Sorts::SRT_INTEGER);
  auto sorts = s.unifiers(intEq, 0, L("a = b"), 1, false);
  EXPECT_FALSE(sorts.hasNext());
  EXPECT_TRUE(sorts.knowsSize());
  EXPECT_EQ(0u, s.size());

  {
    auto it = s.unifiers(L("p(X0)"), 0, L("~p(a)"), 1, true);
    EXPECT_EQ((std::vector<std::string>{"a"}), all(s, it, {0}));
    // the answer false has already taken the unifier back
    EXPECT_EQ(0u, s.size());
    EXPECT_FALSE(s.isRecording());
    EXPECT_FALSE(it.hasNext());
  }
  EXPECT_EQ(0u, s.size());
}

TEST_F(UnifierEnumeration, EqualitiesInBothPairings)
{
  RobSubstitution s;
  Literal* xy = L("X0 = X1");
  Literal* ab = L("a = b");
  // The order of the alternatives depends on which side is stored first, so this is settled before
  // the results are compared.
  ASSERT_EQ(T("a"), *ab->nthArgument(0));
  {
    auto it = s.unifiers(xy, 0, ab, 1, false);
    EXPECT_EQ((std::vector<std::string>{"a b", "b a"}), all(s, it, {0, 1}));
    // The number of unifiers is not known without trying both pairings, so the iterator refuses to
    // give a size.
    EXPECT_THROW(it.size(), Lib::InvalidOperationException);
  }
  EXPECT_EQ(0u, s.size());

  struct Case {
    const char* l1;
    const char* l2;
    std::vector<std::string> alternatives; // instances of X0 and X1 of bank 0
  };
  // Alternatives are not compared with each other: X0 = X1 against a = a gives the same instance
  // twice. For f(X0) != X1, the term f(X0) can meet only f(b), which leaves g(a) for X1.
  const std::vector<Case> cases = {
      {"f(X0) = a", "f(b) = a", {"b X1"}},
      {"X0 = X1", "a = a", {"a a", "a a"}},
      {"f(X0) = g(X1)", "f(a) = g(b)", {"a b"}},
      {"f(X0) = g(X1)", "f(a) = h(b)", {}},
      {"f(X0) != X1", "g(a) != f(b)", {"b g(a)"}},
  };
  for (const Case& c : cases) {
    RobSubstitution r;
    EXPECT_EQ(c.alternatives, all(r, r.unifiers(L(c.l1), 0, L(c.l2), 1, false), {0, 1})) << c.l1 << " / " << c.l2;
    EXPECT_EQ(0u, r.size()) << c.l1 << " / " << c.l2;
  }
}

TEST_F(UnifierEnumeration, AlternativesAreUndoneOnAdvanceAndDestruction)
{
  RobSubstitution s;
  Literal* xy = L("X0 = X1");
  Literal* ab = L("a = b");
  {
    auto it = s.unifiers(xy, 0, ab, 1, false);
    ASSERT_TRUE(it.hasNext());
    EXPECT_TRUE(it.hasNext()); // asking again builds nothing new
    it.next();
    EXPECT_EQ(T("a"), s.apply(X(0), 0));
    // the caller's own bindings go with the alternative
    s.bind(VarSpec(7, 0), TermSpec(T("c"), 0));
    // Moving on first undoes the straight pairing together with the binding of X7, then tries the
    // swapped one. Anything the caller wants to keep from an alternative has to be copied before
    // this call.
    ASSERT_TRUE(it.hasNext());
    it.next();
    EXPECT_EQ(T("b"), s.apply(X(0), 0));
    TermSpec b;
    EXPECT_FALSE(s.findBinding(VarSpec(7, 0), b));
    // dropped with an alternative in force
  }
  EXPECT_EQ(0u, s.size());
  EXPECT_FALSE(s.isRecording());

  {
    // Here the iterator is destroyed right after its single alternative was taken, without being
    // asked again, so the cleanup must come from destruction.
    auto it = s.unifiers(L("p(X0)"), 0, L("p(a)"), 1, false);
    ASSERT_TRUE(it.hasNext());
    it.next();
    EXPECT_EQ(1u, s.size());
  }
  EXPECT_EQ(0u, s.size());
  EXPECT_FALSE(s.isRecording());

  // a swapped pairing whose first half succeeds leaves nothing behind:
  // straight fails at f(X0) against b, swapped binds X0 and then fails
  RobSubstitution r;
  auto it = r.unifiers(L("f(X0) = g(X0)"), 0, L("g(c) = f(d)"), 1, false);
  EXPECT_FALSE(it.hasNext());
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(0u, r.size());
  EXPECT_FALSE(r.isRecording());
}

TEST_F(UnifierEnumeration, NestedIteratorsOverOneSubstitution)
{
  RobSubstitution s;
  std::vector<std::string> seen;
  // The inner iterator is created and used up inside the loop body, so its bindings are gone
  // before the outer one undoes its own. This nesting is what keeps the undo steps in order.
  auto outer = s.unifiers(L("X0 = X1"), 0, L("a = b"), 1, false);
  while (outer.hasNext()) {
    outer.next();
    auto inner = s.unifiers(L("q(X0,X2)"), 0, L("q(X3,c)"), 2, false);
    while (inner.hasNext()) {
      inner.next();
      seen.push_back(std::string(s.apply(T("h(X0,X1,X2)"), 0).toString().c_str()));
    }
  }
  EXPECT_EQ((std::vector<std::string>{"h(a,b,c)", "h(b,a,c)"}), seen);
  EXPECT_EQ(0u, s.size());
}

// A unification on one substitution runs in the middle of a unification on
// another (from the clash handler, as a retrieval inside an inference would)
// while an enumeration of the first is open; neither may disturb the other.
class InterleavingHandler : public MismatchHandler {
public:
  // Keeps a reference to the other substitution, which therefore has to outlive the handler.
  InterleavingHandler(RobSubstitution& other, TermList t1, TermList t2) : _other(other), _t1(t1), _t2(t2) {}
  bool handle(RobSubstitution* sub, TermList, unsigned, TermList, unsigned) override
  {
    // Runs a complete unification, with its own pending pairs, while the caller's is still in
    // progress. Working storage shared between the two substitutions would show up as lost or
    // mixed pairs.
    innerUnified = _other.unify(_t1, 0, _t2, 1);
    // application on the outer substitution in the middle of its unification
    sub->apply(T("f(X0)"), 0);
    return true;
  }
  bool introduceConstraint(RobSubstitution*, TermList, unsigned, TermList, unsigned) override { return true; }

  // Stays false if the clash never reaches the handler, so the test can tell that the inner
  // unification really ran.
  bool innerUnified = false;

private:
  RobSubstitution& _other;
  TermList _t1;
  TermList _t2;
};

TEST_F(UnifierEnumeration, TwoSubstitutionsInterleaved)
{
  RobSubstitution first;
  RobSubstitution second;
  auto it = first.unifiers(L("X0 = X1"), 0, L("a = b"), 1, false);
  ASSERT_TRUE(it.hasNext());
  it.next();
  // the inner unification has sibling pairs of its own left when it clashes
  InterleavingHandler h(first, T("h(X2,g(X3),X4)"), T("h(f(X5),X5,c)"));
  // The clash of a against b starts the handler. Afterwards X3 of bank 1 must still get f(X0), X1
  // must get c and X2 must get f(d).
  ASSERT_TRUE(second.unify(T("h(a,f(X0),g(X1,X2))"), 0, T("h(b,X3,g(c,f(d)))"), 1, &h));
  EXPECT_TRUE(h.innerUnified);
  // the outer unification went on with the pairs it had left
  EXPECT_EQ(T("h(a,f(X0),g(c,f(d)))"), second.apply(T("h(a,f(X0),g(X1,X2))"), 0));
  EXPECT_EQ(T("f(X0)"), second.apply(X(3), 1));

  // the inner one joined the alternative in force, and goes with it
  EXPECT_EQ(T("h(a,b,f(g(X0)),c)"), first.apply(T("h(X0,X1,X2,X4)"), 0));
  ASSERT_TRUE(it.hasNext());
  it.next();
  // X2 and X4 are free again but come out as X1 and X2: number 0 was given out by the application
  // above, and undoing does not make it available again.
  EXPECT_EQ(T("h(b,a,X1,X2)"), first.apply(T("h(X0,X1,X2,X4)"), 0));
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(0u, first.size());
}

TEST_F(UnifierEnumeration, Matchers)
{
  RobSubstitution s;
  // Matching an equality tries both pairings as unification does, but only the variables of the
  // first literal may be bound, so the reverse call finds nothing.
  EXPECT_EQ((std::vector<std::string>{"a b", "b a"}), all(s, s.matches(L("X0 = X1"), 0, L("a = b"), 1, false), {0, 1}));
  EXPECT_TRUE(all(s, s.matches(L("a = b"), 0, L("X0 = X1"), 1, false), {0}).empty());
  EXPECT_EQ((std::vector<std::string>{"a"}), all(s, s.matches(L("p(X0,b)"), 0, L("p(a,b)"), 1, false), {0}));
  EXPECT_TRUE(all(s, s.matches(L("p(a,b)"), 0, L("p(X0,b)"), 1, false), {0}).empty());
  EXPECT_EQ(0u, s.size());
}

// ---------------------------------------------------------------- application and weights

TEST_F(RobSubstitutionTest, ApplicationGivesOneOutputNumbering)
{
  RobSubstitution s;
  TermList ground = T("f(a,g(b))");
  // A ground term comes back unchanged and leaves no entry in the table, whatever the bank.
  EXPECT_EQ(ground, s.apply(ground, 0));
  Literal* groundLit = L("p(a)");
  EXPECT_EQ(groundLit, s.apply(groundLit, 0));
  EXPECT_EQ(0u, s.size());

  EXPECT_EQ(T("h(X0,X1,X0)"), s.apply(T("h(X5,X3,X5)"), 0));
  EXPECT_EQ(TermSpec(X(0), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(5, 0)));
  EXPECT_EQ(TermSpec(X(1), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(3, 0)));
  // X3 of bank 1 is new and gets number 2, while X3 of bank 0 on the next line keeps number 1 from
  // the earlier application.
  EXPECT_EQ(T("g(X2)"), s.apply(T("g(X3)"), 1));
  EXPECT_EQ(T("g(X1)"), s.apply(T("g(X3)"), 0));

  // unbound special variables become ordinary fresh variables
  TermList args[1] = {S(4)};
  EXPECT_EQ(T("g(X3)"), s.apply(TermList(Term::create(fun("g", 1), 1, args)), 7));
}

TEST_F(RobSubstitutionTest, ConclusionsFromTwoPremisesGetDisjointVariables)
{
  // premises q(X0,X1) in bank 0 and r(X0,X1,X2) in bank 1, unified on
  // X1 of bank 0 against f(X0) of bank 1
  RobSubstitution s;
  ASSERT_TRUE(s.unify(X(1), 0, T("f(X0)"), 1));
  Literal* first = s.apply(L("q(X0,X1)"), 0);
  Literal* second = s.apply(L("r(X0,X1,X2)"), 1);
  // X0 of bank 0 gets 0 and X0 of bank 1, reached through f(X0), gets 1. In the second literal
  // that same variable is X1 again, and the two remaining ones get 2 and 3, so variables are
  // shared just where unification linked them.
  EXPECT_EQ(L("q(X0,f(X1))"), first);
  EXPECT_EQ(L("r(X1,X2,X3)"), second);
  // the same numbering is kept for later applications
  EXPECT_EQ(L("q(X0,f(X1))"), s.apply(L("q(X0,X1)"), 0));
}

TEST_F(RobSubstitutionTest, BoundTermsAreBuiltOncePerCall)
{
  RobSubstitution s;
  s.bind(VarSpec(0, 0), TermSpec(T("g(X1)"), 1));
  TermList r = s.apply(T("f(X0,X0)"), 0);
  // Both occurrences of X0 lead to X1 of bank 1, which is named once. Two different names here
  // would give f(g(X0),g(X1)), a more general term than the right one.
  EXPECT_EQ(T("f(g(X0),g(X0))"), r);
  EXPECT_EQ(TermSpec(X(0), RobSubstitution::UNBOUND_INDEX), s.deref(VarSpec(1, 1)));
}

TEST_F(RobSubstitutionTest, KeptInstancesFollowEveryBindingChange)
{
  // X0 of bank 0 stands for g(X1) of bank 1; each application below must
  // see the bindings as they are then, whatever it built before
  RobSubstitution s;
  s.bind(VarSpec(0, 0), TermSpec(T("g(X1)"), 1));
  EXPECT_EQ(T("f(g(X0))"), s.apply(T("f(X0)"), 0));
  EXPECT_EQ(T("h(g(X0),X1)"), s.apply(T("h(X0,X2)"), 0)); // naming X2 keeps g(X0)
  // The result is h(g(X0),a): one for h, two for g(X0) and one for a.
  EXPECT_EQ(4u, s.getApplicationResultWeight(T("h(X0,a)"), 0));

  // X1 of bank 1, named X0 by now, is bound in a recorded step, then freed
  Lib::BacktrackData bd;
  s.startRecording(bd);
  // This replaces the fresh name of X1 by g(b), so an instance g(X0) kept from before is no longer
  // right. The weight below grows from 4 to 5 for the same reason.
  s.bind(VarSpec(1, 1), TermSpec(T("g(b)"), 1));
  s.stopRecording();
  EXPECT_EQ(T("f(g(g(b)))"), s.apply(T("f(X0)"), 0));
  EXPECT_EQ(5u, s.getApplicationResultWeight(T("h(X0,a)"), 0));
  bd.backtrack();
  // Undoing also brings the old name back: X1 is X0 again and does not get a new number.
  EXPECT_EQ(T("f(g(X0))"), s.apply(T("f(X0)"), 0));
  EXPECT_EQ(4u, s.getApplicationResultWeight(T("h(X0,a)"), 0));

  s.reset();
  EXPECT_EQ(T("f(X0)"), s.apply(T("f(X0)"), 0));
}

TEST_F(RobSubstitutionTest, ResultWeights)
{
  RobSubstitution s;
  s.bind(VarSpec(0, 0), TermSpec(T("g(b)"), 1));
  // The binding g(b) weighs 2 wherever X0 stands: 1 + 2 + 1 for f(X0,a), and 1 + 2 + 2 for
  // p(X0,X0). A literal's predicate counts as one symbol, like a function.
  EXPECT_EQ(4u, s.getApplicationResultWeight(T("f(X0,a)"), 0));
  EXPECT_EQ(5u, s.getApplicationResultWeight(L("p(X0,X0)"), 0));
  EXPECT_EQ(3u, s.getApplicationResultWeight(L("p(a,b)"), 0));

  RobSubstitution r;
  ASSERT_TRUE(r.unify(T("h(X0,X1,f(X2))"), 0, T("h(g(X1,X1),f(X3),X4)"), 1));
  const char* terms[] = {"h(X0,X1,f(X2))", "g(X0,X0)", "X1", "f(f(X9))"};
  for (const char* text : terms) {
    TermList t = T(text);
    // The weight is asked for before and after the term is built. It must not depend on whether
    // the variables already have names or an instance is already known.
    size_t w = r.getApplicationResultWeight(t, 0);
    TermList built = r.apply(t, 0);
    EXPECT_EQ(built.weight(), w) << text;
    EXPECT_EQ(w, r.getApplicationResultWeight(t, 0)) << text;
  }
  Literal* l = L("p(X0,X1,X2)");
  EXPECT_EQ(r.apply(l, 1)->weight(), r.getApplicationResultWeight(l, 1));
}

// ---------------------------------------------------------------- random pairs

// Random terms over a few symbols and variables, and an independent
// textbook unifier (bank 1 variables renamed above bank 0's) to compare with.
class RandomPairs : public RobSubstitutionTest {
protected:
  void SetUp() override
  {
    // The base class has to set up the signature before fun can register symbols in it.
    RobSubstitutionTest::SetUp();
    // The order matters to randomTerm: constants are drawn from the first two places and compound
    // symbols from the last three. No arity exceeds 3, the size of the argument arrays below.
    symbols = {{fun("a", 0), 0}, {fun("b", 0), 0}, {fun("f", 1), 1}, {fun("g", 2), 2}, {fun("h", 3), 3}};
  }

  TermList randomTerm(std::mt19937& rng, unsigned depth)
  {
    // Depth 0 forces a leaf, which bounds the recursion. Above that a third of the draws end
    // early, and half of the leaves are one of X0 to X3. So few variables make repeated
    // occurrences, and with them occurs failures, likely.
    if (depth == 0 || rng() % 3 == 0) {
      if (rng() % 2 == 0) {
        return X(rng() % 4);
      }
      return TermList(Term::create(symbols[rng() % 2].first, 0, nullptr));
    }
    auto sym = symbols[2 + rng() % 3];
    TermList args[3];
    for (unsigned i = 0; i < sym.second; i++) {
      args[i] = randomTerm(rng, depth - 1);
    }
    return TermList(Term::create(sym.first, sym.second, args));
  }
  // t with some subterms replaced by fresh random terms or variables
  TermList mutate(std::mt19937& rng, TermList t, unsigned depth)
  {
    // Every subterm that is reached has one chance in four of being replaced. The result stays
    // close to t, so that it often unifies with t or fails deep inside, which two unrelated terms
    // rarely do.
    if (rng() % 4 == 0) {
      return randomTerm(rng, depth);
    }
    if (t.isVar() || t.term()->arity() == 0) {
      return t;
    }
    Term* u = t.term();
    TermList args[3];
    for (unsigned i = 0; i < u->arity(); i++) {
      args[i] = mutate(rng, *u->nthArgument(i), depth);
    }
    return TermList(Term::create(u->functor(), u->arity(), args));
  }

  using Bindings = std::map<unsigned, TermList>;
  static TermList walk(TermList t, const Bindings& b)
  {
    // Follows variable bindings to an unbound variable or a compound term and does not look into
    // arguments. It ends because referenceUnify binds a variable only after the occurs check, so
    // there are no cycles.
    while (t.isVar()) {
      auto it = b.find(t.var());
      if (it == b.end()) {
        break;
      }
      t = it->second;
    }
    return t;
  }
  static TermList resolve(TermList t, const Bindings& b)
  {
    // Applies the bindings completely: after each walk the arguments are resolved in turn, so no
    // bound variable is left in the result.
    t = walk(t, b);
    if (t.isVar()) {
      return t;
    }
    Term* u = t.term();
    std::vector<TermList> args;
    for (unsigned i = 0; i < u->arity(); i++) {
      args.push_back(resolve(*u->nthArgument(i), b));
    }
    return TermList(Term::create(u->functor(), u->arity(), args.data()));
  }
  static bool occursIn(unsigned v, TermList t, const Bindings& b)
  {
    // Looks through bindings as well as into arguments. With X1 bound to f(X0), X0 occurs in X1.
    t = walk(t, b);
    if (t.isVar()) {
      return t.var() == v;
    }
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      if (occursIn(v, *t.term()->nthArgument(i), b)) {
        return true;
      }
    }
    return false;
  }
  // Unifies by plain recursion and adds to b as it goes. On failure b keeps what was bound so far,
  // so callers may read it only after a true answer.
  static bool referenceUnify(TermList s, TermList t, Bindings& b)
  {
    s = walk(s, b);
    t = walk(t, b);
    // Terms are shared, so one comparison covers whole equal subterms. It also catches a variable
    // meeting itself, which the occurs check below would reject.
    if (s == t) {
      return true;
    }
    if (s.isVar() || t.isVar()) {
      // If just one side is a variable it is moved to s. If both are, s stays the bound one, a
      // direction the matching test relies on.
      if (!s.isVar()) {
        std::swap(s, t);
      }
      if (occursIn(s.var(), t, b)) {
        return false;
      }
      b[s.var()] = t;
      return true;
    }
    if (s.term()->functor() != t.term()->functor()) {
      return false;
    }
    for (unsigned i = 0; i < s.term()->arity(); i++) {
      if (!referenceUnify(*s.term()->nthArgument(i), *t.term()->nthArgument(i), b)) {
        return false;
      }
    }
    return true;
  }
  // Variable v becomes X(100 + v): apart from every variable of bank 0.
  static TermList shiftVariables(TermList t)
  {
    if (t.isVar()) {
      // The random terms use X0 to X3, so adding 100 cannot run into them. The matching test also
      // uses 100 as the line between the two sides.
      return X(t.var() + 100);
    }
    Term* u = t.term();
    std::vector<TermList> args;
    for (unsigned i = 0; i < u->arity(); i++) {
      args.push_back(shiftVariables(*u->nthArgument(i)));
    }
    return TermList(Term::create(u->functor(), u->arity(), args.data()));
  }

  std::vector<std::pair<unsigned, unsigned>> symbols;
};

TEST_F(RandomPairs, UnifiersAgreeWithTheTextbookAndUndoRestoresTheState)
{
  // A fixed seed makes a failing round repeatable.
  std::mt19937 rng(20240611);
  unsigned unified = 0;
  for (unsigned round = 0; round < 3000; round++) {
    TermList s = randomTerm(rng, 4);
    TermList t = rng() % 2 ? mutate(rng, s, 3) : randomTerm(rng, 4);
    int tBank = static_cast<int>(rng() % 2);

    Bindings ref;
    // The textbook unifier has no banks, so a term of bank 1 gets shifted variables. In bank 0, s
    // and t really share theirs and nothing is shifted.
    TermList tRef = tBank == 0 ? t : shiftVariables(t);
    bool expected = referenceUnify(s, tRef, ref);

    RobSubstitution subst;
    // some bindings already present, made without recording
    ASSERT_TRUE(subst.unify(X(7), 0, T("f(X8)"), 1));
    std::vector<std::string> before = state(subst);

    Lib::BacktrackData outer;
    subst.startRecording(outer);
    bool ok = subst.unify(s, 0, t, tBank);
    ASSERT_EQ(expected, ok) << s << " / " << t << " in bank " << tBank;
    if (ok) {
      unified++;
      // The applications come before stopRecording, so that fresh names they enter in the table
      // are taken back by outer as well. Otherwise the state could not equal before.
      TermList is = subst.apply(s, 0);
      ASSERT_EQ(is, subst.apply(t, tBank)) << s << " / " << t;
      EXPECT_EQ(variant(resolve(s, ref)), variant(is)) << s << " / " << t;
      EXPECT_EQ(is.weight(), subst.getApplicationResultWeight(s, 0));
    } else {
      EXPECT_TRUE(outer.isEmpty());
    }
    subst.stopRecording();
    outer.backtrack();
    ASSERT_EQ(before, state(subst)) << s << " / " << t;
  }
  // the generator must give both outcomes in fair numbers
  EXPECT_GT(unified, 300u);
  EXPECT_LT(unified, 2700u);
}

TEST_F(RandomPairs, MatchersAreOneSidedInstances)
{
  std::mt19937 rng(77);
  unsigned matched = 0;
  for (unsigned round = 0; round < 3000; round++) {
    TermList base = randomTerm(rng, 3);
    TermList inst;
    if (rng() % 2) {
      // an instance of the base
      Substitution sub;
      // Covers X0 to X3, the variables a random base can contain. The bound terms have variables
      // too, so instances are often not ground.
      for (unsigned v = 0; v < 4; v++) {
        sub.bind(static_cast<int>(v), randomTerm(rng, 2));
      }
      inst = base.isVar() ? sub.apply(base.var()) : TermList(base.term()->apply(sub));
    } else {
      inst = randomTerm(rng, 3);
    }
    // one-way: unify base (bank 0) with the instance's variables frozen
    Bindings ref;
    TermList frozen = shiftVariables(inst);
    // The base goes first so that X0 against X100 binds X0. With the sides exchanged X100 would be
    // bound, and the check below would wrongly reject a proper match.
    bool expected = referenceUnify(base, frozen, ref);
    if (expected) {
      for (auto& kv : ref) {
        // A binding for a variable from 100 up means that the instance had to be specialised, so
        // the pair unifies but does not match. For f(a) onto f(X0), X100 is bound to a and the
        // expected answer becomes false.
        expected = expected && kv.first < 100;
      }
      expected = expected && resolve(base, ref) == frozen;
    }
    RobSubstitution s;
    bool ok = s.match(base, 0, inst, 1);
    ASSERT_EQ(expected, ok) << base << " onto " << inst;
    if (ok) {
      matched++;
      EXPECT_EQ(s.apply(inst, 1), s.apply(base, 0));
    } else {
      EXPECT_EQ(0u, s.size());
    }
  }
  EXPECT_GT(matched, 300u);
}

} // namespace
