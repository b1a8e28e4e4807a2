// The array axioms hold on small finite arrays held as maps: every unit of
// an $int-valued and a boolean array sort, under every assignment of its
// variables over three indexes and two values, with the extensionality
// Skolem function read as the first index where two arrays differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/TheoryAxioms.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;

namespace {

// The arrays, the search of the Skolem function and the $int variables all run over 0 to 2, so an
// index taken from a variable has a cell in each array that allArrays builds.
const long indexes = 3;

// One type serves scalars and arrays alike. Equality compares the cells as maps, so an array that
// lacks a key differs from one that holds 0 there; allArrays fills all three keys, which makes
// equality the same as agreement at each index.
struct Value {
  bool isArray = false;
  long scalar = 0;
  std::map<long, long> cells;
  bool operator==(const Value& o) const { return isArray == o.isArray && scalar == o.scalar && cells == o.cells; }
};

// all arrays over the three indexes with cells 0 and 1
std::vector<Value> allArrays()
{
  std::vector<Value> res;
  // Each number from 0 to 7 gives one array, with bit i as cell i: 5 is 101 in binary and gives
  // the cells 1, 0, 1.
  for (unsigned bits = 0; bits < (1u << indexes); bits++) {
    Value v;
    v.isArray = true;
    for (long i = 0; i < indexes; i++) {
      v.cells[i] = (bits >> i) & 1;
    }
    res.push_back(v);
  }
  return res;
}

std::vector<Value> scalars(long n)
{
  std::vector<Value> res;
  for (long i = 0; i < n; i++) {
    Value v;
    v.scalar = i;
    res.push_back(v);
  }
  return res;
}

class ArrayModel {
public:
  // Values by variable number. failuresOf sets the free variables and forAll the bound ones, whose
  // entries stay behind when it returns.
  std::map<unsigned, Value> vars;

  Value eval(TermList t)
  {
    if (t.isVar()) {
      // at throws for a variable that was given no value, so a gap in the assignment cannot pass
      // as the number 0.
      return vars.at(t.var());
    }
    Term* s = t.term();
    Value v;
    // The two constants have no arguments and must be taken out here, since the branches below
    // read at least two.
    if (s == Term::foolTrue() || s == Term::foolFalse()) {
      v.scalar = s == Term::foolTrue();
      return v;
    }
    if (!theory->isInterpretedFunction(s)) {
      // the extensionality Skolem function: where the two arrays differ
      Value a = eval(*s->nthArgument(0));
      Value b = eval(*s->nthArgument(1));
      // Arrays 0, 1, 1 and 0, 0, 1 give index 1. Equal arrays fall through to 0, where the choice
      // does not matter: extensionality speaks only of arrays that differ.
      for (long i = 0; i < indexes; i++) {
        if (a.cells[i] != b.cells[i]) {
          v.scalar = i;
          return v;
        }
      }
      return v;
    }
    if (theory->interpretFunction(s) == Theory::ARRAY_SELECT) {
      v.scalar = eval(*s->nthArgument(0)).cells[eval(*s->nthArgument(1)).scalar];
      return v;
    }
    // A failed expectation does not stop the evaluation: another function is reported and then
    // still read as a store.
    EXPECT_EQ(Theory::ARRAY_STORE, theory->interpretFunction(s)) << s->toString();
    // A copy, so that writing the cell leaves the array held in vars as it was.
    Value stored = eval(*s->nthArgument(0));
    stored.cells[eval(*s->nthArgument(1)).scalar] = eval(*s->nthArgument(2)).scalar;
    return stored;
  }

  bool holds(Literal* l)
  {
    bool atom;
    if (l->isEquality()) {
      atom = eval(*l->nthArgument(0)) == eval(*l->nthArgument(1));
    } else if (theory->isInterpretedPredicate(l->functor())) {
      // A select from a boolean array is a predicate and not a term, so it is evaluated here and
      // not in eval; a nonzero cell is true.
      atom = eval(*l->nthArgument(0)).cells[eval(*l->nthArgument(1)).scalar] != 0;
    } else {
      ADD_FAILURE() << "unexpected predicate in " << l->toString();
      atom = false;
    }
    return l->isPositive() == atom;
  }

  bool holds(Formula* f)
  {
    // Boolean extensionality needs FORALL, IMP and XOR, the boolean store axiom IMP and IFF. A
    // connective without a case is reported and counts as false.
    switch (f->connective()) {
    case LITERAL: return holds(f->literal());
    case NOT: return !holds(f->uarg());
    case IMP: return !holds(f->left()) || holds(f->right());
    case IFF: return holds(f->left()) == holds(f->right());
    case XOR: return holds(f->left()) != holds(f->right());
    case FORALL: return forAll(f->vars(), f->qarg());
    default: ADD_FAILURE() << "unexpected connective in " << f->toString(); return false;
    }
  }

private:
  // quantified variables range over the arrays, the only sort they take here
  bool forAll(VList* vs, Formula* body)
  {
    // Once all the variables are bound the body is evaluated; two quantified arrays give up to 8 *
    // 8 = 64 evaluations, fewer when one of them fails.
    if (!vs) {
      return holds(body);
    }
    for (const Value& a : allArrays()) {
      vars[static_cast<unsigned>(vs->head())] = a;
      if (!forAll(vs->tail(), body)) {
        return false;
      }
    }
    return true;
  }
};

class TheoryAxiomsArrayTest : public TestSupport::ParsedUnits {
protected:
  // Every assignment of the free variables of u, by their sorts.
  static unsigned failuresOf(Unit* u)
  {
    SortHelper::VarSortMap sorts;
    if (u->isClause()) {
      SortHelper::collectVariableSorts(u, sorts);
    } else {
      // free variables only: the bound ones get their values while evaluating
      SortHelper::collectVariableSorts(u->asFormulaUnit()->formula(), sorts);
    }
    std::vector<std::pair<unsigned, std::vector<Value>>> domains;
    VList* free = u->isClause() ? nullptr : u->asFormulaUnit()->formula()->freeVariables();
    // Only the variable numbers 0 to 7 are looked at; a higher one would get no domain and make
    // eval throw.
    for (unsigned v = 0; v < 8; v++) {
      unsigned s;
      if (!sorts.find(v, s) || (!u->isClause() && !VList::member(static_cast<int>(v), free))) {
        continue;
      }
      bool isArray = Lib::env.sorts->getSortInfo(s)->isOfStructuredSort(Sorts::StructuredSort::ARRAY);
      // Eight arrays, two booleans or three numbers. The clause X0 = X1 | $select(X3,X1) =
      // $select($store(X3,X0,X2),X1) so gets 3 * 3 * 3 * 8 = 216 assignments.
      domains.emplace_back(v, isArray ? allArrays() : scalars(s == Sorts::SRT_BOOL ? 2 : indexes));
    }
    unsigned failures = 0;
    ArrayModel m;
    std::vector<size_t> at(domains.size(), 0);
    while (true) {
      for (size_t i = 0; i < domains.size(); i++) {
        m.vars[domains[i].first] = domains[i].second[at[i]];
      }
      bool ok;
      if (u->isClause()) {
        Clause* c = u->asClause();
        ok = false;
        for (unsigned i = 0; i < c->length() && !ok; i++) {
          ok = m.holds((*c)[i]);
        }
      } else {
        ok = m.holds(u->asFormulaUnit()->formula());
      }
      failures += !ok;
      size_t i = 0;
      // Counts with the first variable fastest: a position that reaches the size of its domain
      // goes back to 0 and carries into the next. With sizes 3 and 2, (2,0) is followed by (0,1).
      // A carry out of the last position ends the search, so a unit without variables is evaluated
      // once.
      while (i < domains.size() && ++at[i] == domains[i].second.size()) {
        at[i++] = 0;
      }
      if (i == domains.size()) {
        return failures;
      }
    }
  }
};

} // namespace

TEST_F(TheoryAxiomsArrayTest, EveryInstanceHolds)
{
  // the extensionality Skolem functions are kept per process
  TestSupport::inFreshProcess([] {
    // The problem selects and stores in both array sorts, so a single apply brings the axioms of
    // both.
    Problem prb(parse("tff(a, type, a: $array($int, $int)).\n"
                      "tff(b, type, b: $array($int, $o)).\n"
                      "tff(c, axiom, $select($store(a, 1, 3), 1) = 2).\n"
                      "tff(d, axiom, $select($store(b, 1, $true), 2)).\n"));
    Shell::TheoryAxioms(prb).apply();
    std::vector<unsigned> rules;
    // The axioms stand in front of the problem's own two units, c and d, so the walk stops when
    // two are left; those hold symbols the model has no meaning for.
    for (UnitList* c = prb.units(); c->tail()->tail(); c = c->tail()) {
      Unit* u = c->head();
      rules.push_back(static_cast<unsigned>(u->inference().rule()));
      EXPECT_EQ(0u, failuresOf(u)) << u->toString();
    }
    std::sort(rules.begin(), rules.end());
    // Rule 140 comes twice, for storing $false and for storing $true. Both lists are sorted, so
    // the order of the axioms is not tested here.
    EXPECT_EQ((std::vector<unsigned>{138, 139, 140, 140, 141, 142, 143}), rules);
  });
}
