// The tff declarations of the signature: built-in sorts and symbols of the
// default sort get none, the boolean sort only under show_fool, and the
// argument sorts are written as the TPTP printer writes them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TypeDeclarations.hpp"
#include "Runtime/Environment.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;
using Lib::env;

namespace {

using TypeDeclarationsTest = TestSupport::FreshSignature;

TEST_F(TypeDeclarationsTest, SortDeclarations)
{
  std::ostringstream builtIn;
  TypeDeclarations::outputSortDeclarations(builtIn);
  EXPECT_EQ("", builtIn.str());

  setOption("show_fool", "on", "off");
  std::ostringstream fool;
  TypeDeclarations::outputSortDeclarations(fool);
  // The number after type_def_ is the sort's own number, which is 1 for $bool; u below follows the
  // same rule.
  EXPECT_EQ("tff(type_def_1, type, $bool: $tType).\n", fool.str());

  unsigned u = env.sorts->addSort("u", false);
  // The array sort is added to the table but gets no declaration, so the text below has lines for
  // $bool and u only.
  env.sorts->addArraySort(Sorts::SRT_INTEGER, u);
  std::ostringstream user;
  TypeDeclarations::outputSortDeclarations(user);
  EXPECT_EQ("tff(type_def_1, type, $bool: $tType).\ntff(type_def_" + std::to_string(u) + ", type, u: $tType).\n",
            user.str());
}

TEST_F(TypeDeclarationsTest, SymbolDeclarations)
{
  unsigned u = env.sorts->addSort("u", false);
  unsigned p = sig()->addPredicate("p", 2);
  sig()->getPredicate(p)->setType(OperatorType::getPredicateType({u, Sorts::SRT_INTEGER}));
  // q, g and r are never given a type, so they must leave no line in the output.
  unsigned q = sig()->addPredicate("q", 1);
  unsigned c = sig()->addFunction("c", 0);
  sig()->getFunction(c)->setType(OperatorType::getConstantsType(u));
  unsigned f = sig()->addFunction("f", 1);
  // One sort other than the default is enough for a declaration: the result is $i, but the
  // argument u makes f appear.
  sig()->getFunction(f)->setType(OperatorType::getFunctionType({u}, Sorts::SRT_DEFAULT));
  unsigned g = sig()->addFunction("g", 2);
  unsigned r = sig()->addPredicate("r", 0);
  std::ostringstream out;
  TypeDeclarations::outputSymbolDeclarations(out);
  // Functions are written before predicates, although p was added first. A constant has just its
  // sort, a single argument stands without brackets, and several are joined by * inside brackets.
  EXPECT_EQ("tff(func_def_" + std::to_string(c) + ", type, c: u).\n" + "tff(func_def_" + std::to_string(f) +
                ", type, f: u > $i).\n" + "tff(pred_def_" + std::to_string(p) + ", type, p: (u * $int) > $o).\n",
            out.str());
  (void)q;
  (void)g;
  (void)r;
}

} // namespace
