// Ground-term definitions: which arguments are named, the queue's order,
// and one constant per term across clauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FiniteModels/DefinitionIntroduction.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ProblemText.hpp"

namespace {

using Kernel::Clause;
using ClauseList = Lib::List<Clause*>;

class DefinitionIntroductionTest : public TestSupport::ProblemText {
protected:
  // The clauses handed out for the clauses of text, as texts, with the
  // fresh constants renamed c1, c2, ... in order of first appearance.
  std::vector<std::string> run(const std::string& text, std::vector<Clause*>* out = nullptr)
  {
    ClauseList* input = nullptr;
    for (Kernel::UnitList* us = units(text); us; us = us->tail()) {
      input = ClauseList::addLast(input, static_cast<Clause*>(us->head()));
      inputs.push_back(static_cast<Clause*>(us->head()));
    }
    FMB::DefinitionIntroduction di(pvi(ClauseList::Iterator(input)));
    std::vector<std::string> res;
    std::vector<std::string> names;
    while (di.hasNext()) {
      Clause* c = di.next();
      if (out) {
        out->push_back(c);
      }
      std::string t = TestSupport::clauseText(c);
      for (size_t at = t.find("fmbdef"); at != std::string::npos; at = t.find("fmbdef")) {
        size_t end = at + 6;
        while (end < t.size() && (isalnum(static_cast<unsigned char>(t[end])) || t[end] == '_')) {
          end++;
        }
        std::string name = t.substr(at, end - at);
        size_t i = 0;
        while (i < names.size() && names[i] != name) {
          i++;
        }
        if (i == names.size()) {
          names.push_back(name);
        }
        t.replace(at, end - at, "c" + std::to_string(i + 1));
      }
      res.push_back(t);
    }
    ClauseList::destroy(input);
    return res;
  }
  std::vector<Clause*> inputs;
};

TEST_F(DefinitionIntroductionTest, NamesGroundArgumentsWithArguments)
{
  struct Case {
    const char* text;
    std::vector<std::string> out;
  } cases[] = {
      // the rewritten clause first, then its definitions, the last one
      // first (the reader puts q(X) first; c1 names f(g(a), b))
      {"cnf(a, axiom, p(f(g(a), b)) | q(X)).", {"q(X0) | p(c1)", "c1 = f(c2,b)", "g(a) = c2"}},
      {"cnf(a, axiom, f(a) = g(b)).", {"c1 = c2", "g(b) = c2", "f(a) = c1"}},
      // one constant for f(a) in both clauses, defined once
      {"cnf(a, axiom, p(f(a))). cnf(b, axiom, q(f(a), X)).", {"p(c1)", "f(a) = c1", "q(c1,X0)"}},
      // an argument with a variable stays whole
      {"cnf(a, axiom, p(f(X, g(a)))).", {"p(f(X0,g(a)))"}},
      {"cnf(a, axiom, p(a, b) | a = b | r).", {"r | a = b | p(a,b)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.out, run(c.text)) << c.text;
  }
}

TEST_F(DefinitionIntroductionTest, UnchangedClausesAreHandedOutThemselves)
{
  std::vector<Clause*> out;
  run("cnf(a, axiom, p(a, b) | a = b). cnf(b, axiom, p(f(a), X)).", &out);
  ASSERT_EQ(3u, out.size());
  EXPECT_EQ(inputs[0], out[0]);
  EXPECT_NE(inputs[1], out[1]);
  EXPECT_EQ(Kernel::InferenceRule::FMB_DEFINITION_INTRODUCTION, out[1]->inference().rule());
  EXPECT_EQ(Kernel::InferenceRule::FMB_DEFINITION_INTRODUCTION, out[2]->inference().rule());
}

} // namespace
