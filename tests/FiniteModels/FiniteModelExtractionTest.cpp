// The model the builder prints for what preprocessing took away: symbols
// defined away (in any order of their numbers), trivial predicates and
// symbols no clause keeps. The records are filled by hand; the printed
// text must be a model of the whole original problem, definitions
// included, as the test-side evaluator judges it. Each search runs in a
// forked child, since the search keeps process-wide state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/System.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ForkedChild.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/ProblemText.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using FMB::FiniteModelBuilder;

struct Case {
  const char* what;
  // the problem; units named def_... and trivial_... are the records
  const char* text;
  // trivial_NAME units: the predicate NAME gets the recorded value true
  const char* mustPrint; // a piece of the model text
};

class FiniteModelExtraction : public TestSupport::ProblemText {
protected:
  // The model text the builder prints, "" when it claims no model.
  // Predicates named sortPredicate_... stand for the sort guards the setup
  // adds, and are marked introduced like them.
  std::string printedModel(const std::string& text, const char* strategy = "sbeam", const char* startSize = "1")
  {
    std::string file;
    int fd = TestSupport::makeScratchFile("fmbextract", file);
    EXPECT_GE(fd, 0);
    close(fd);
    pid_t pid = TestSupport::forkChild([&]() {
      std::fflush(stdout);
      if (!std::freopen("/dev/null", "w", stdout)) {
        Lib::System::terminateImmediately(3);
      }
      Kernel::UnitList* all = units(text);
      Kernel::UnitList* kept = nullptr;
      Kernel::Problem* prbp = nullptr;
      struct Record {
        Kernel::Unit* unit;
        std::string name;
      };
      std::vector<Record> records;
      for (Kernel::UnitList* us = all; us; us = us->tail()) {
        Kernel::Unit* u = us->head();
        std::string name = unitName(text, records.size() + Kernel::UnitList::length(kept));
        if (name.rfind("def_", 0) == 0 || name.rfind("trivial_", 0) == 0 || name.rfind("drop_", 0) == 0) {
          records.push_back({u, name});
        } else {
          Kernel::UnitList::push(u, kept);
        }
      }
      prbp = new Kernel::Problem(Kernel::UnitList::reverse(kept));
      Kernel::Signature& sig = *Lib::env.signature;
      for (unsigned q = 1; q < sig.predicates(); q++) {
        if (std::string(sig.predicateName(q).c_str()).rfind("sortPredicate_", 0) == 0) {
          sig.getPredicate(q)->markIntroduced();
        }
      }
      for (const Record& r : records) {
        if (r.name.rfind("def_", 0) == 0) {
          if (r.unit->isClause()) {
            Kernel::Literal* eq = (*r.unit->asClause())[0];
            for (unsigned side = 0; side < 2; side++) {
              Kernel::TermList t = *eq->nthArgument(side);
              if (t.isTerm() && std::string(sig.functionName(t.term()->functor()).c_str()) == r.name.substr(4)) {
                prbp->addEliminatedFunction(t.term()->functor(), eq);
              }
            }
          } else {
            std::string pname = r.name.substr(4);
            unsigned p = 0;
            for (unsigned q = 1; q < sig.predicates(); q++) {
              if (std::string(sig.predicateName(q).c_str()) == pname) {
                p = q;
              }
            }
            prbp->addEliminatedPredicate(p, r.unit);
          }
        } else if (r.name.rfind("trivial_", 0) == 0) {
          Kernel::Clause* cl = r.unit->asClause();
          for (unsigned i = 0; i < cl->length(); i++) {
            if (std::string(sig.predicateName((*cl)[i]->functor()).c_str()) == r.name.substr(8)) {
              prbp->addTrivialPredicate((*cl)[i]->functor(), true);
            }
          }
        }
      }
      Shell::Options opt;
      opt.set(vstring("fmb_enumeration_strategy"), vstring(strategy));
      opt.set(vstring("fmb_start_size"), vstring(startSize));
      FiniteModelBuilder b(*prbp, opt);
      b.init();
      Kernel::MainLoopResult r = b.runImpl();
      std::ofstream(file) << Lib::env.statistics->model;
      Lib::System::terminateImmediately(r.terminationReason == Shell::Statistics::SATISFIABLE ? 0 : 1);
    });
    EXPECT_GT(pid, 0);
    int status = TestSupport::waitChild();
    std::ifstream in(file);
    std::stringstream model;
    model << in.rdbuf();
    unlink(file.c_str());
    return status == 0 ? model.str() : "";
  }

  // The name of the i-th unit of the text (units are one a line).
  static std::string unitName(const std::string& text, size_t i)
  {
    std::istringstream in(text);
    std::string line;
    size_t k = 0;
    while (std::getline(in, line)) {
      if (line.rfind("cnf(", 0) != 0 && line.rfind("fof(", 0) != 0) {
        continue;
      }
      if (k++ == i) {
        return line.substr(4, line.find(',') - 4);
      }
    }
    return "";
  }
};

TEST_F(FiniteModelExtraction, PrintsAModelOfWhatPreprocessingTookAway)
{
  const Case cases[] = {
      {"a definition that uses a lower-numbered one",
       "cnf(c1, axiom, p(a)).\n"
       "cnf(c2, axiom, ~p(b)).\n"
       "cnf(def_low, axiom, low(X) = b).\n"
       "cnf(def_high, axiom, high(X) = low(low(X))).\n",
       "           high(a) = b\n"},
      {"a predicate defined by a body with a quantifier",
       "cnf(c1, axiom, r(a)).\n"
       "cnf(c2, axiom, ~r(b)).\n"
       "fof(def_q, axiom, ! [X] : (q(X) <=> ~ (? [Y] : (r(Y) & Y = X)))).\n",
       "           ~q(a)\n"},
      {"a propositional symbol defined away",
       "cnf(c1, axiom, r(a)).\n"
       "cnf(c2, axiom, ~r(b)).\n"
       "fof(def_s, axiom, s <=> (! [X] : r(X))).\n",
       "tff(s_definition,axiom,~s).\n"},
      {"a trivial predicate takes its value everywhere",
       "cnf(c1, axiom, r(a)).\n"
       "cnf(c2, axiom, ~r(b)).\n"
       "cnf(trivial_t, axiom, t(X) | ~r(X)).\n",
       "           t(a)\n         & t(b)\n"},
      {"a symbol that no clause keeps",
       "cnf(c1, axiom, r(a)).\n"
       "cnf(c2, axiom, ~r(b)).\n"
       "cnf(drop_g, axiom, g(X) = g(X) | u(X)).\n",
       "tff(declare_g,type,g: $i > $i).\n"},
  };
  for (const Case& c : cases) {
    for (const char* strategy : {"sbeam", "contour"}) {
      std::string model = printedModel(c.text, strategy);
      ASSERT_NE(model, "") << c.what << " (" << strategy << "): no model claimed";
      EXPECT_NE(model.find(c.mustPrint), std::string::npos) << c.what << ":\n" << model;
      TestSupport::ModelEvaluator ev;
      ASSERT_TRUE(ev.readProblemText(c.text)) << ev.error();
      EXPECT_TRUE(ev.readModel(model) && ev.check()) << c.what << ": " << ev.error() << "\n" << model;
    }
  }
}



// A record that contradicts the clauses (r cannot be true everywhere) gives
// a model that fails the check of the printed model: nothing is claimed.
TEST_F(FiniteModelExtraction, ClaimsNoModelThatFailsItsCheck)
{
  const char* const text = "cnf(c1, axiom, r(a) | s).\n"
                           "cnf(c2, axiom, ~s).\n"
                           "cnf(c3, axiom, ~w(b)).\n"
                           "cnf(trivial_w, axiom, w(X) | s).\n";
  EXPECT_EQ(printedModel(text), "");
}

// Under a sort guard the elements the guard leaves out are not in the
// model: of the two elements tried only a remains, so that the unguarded
// clause X = a holds.
TEST_F(FiniteModelExtraction, KeepsOnlyTheElementsASortGuardHolds)
{
  for (const char* strategy : {"sbeam", "contour"}) {
    std::string model = printedModel("cnf(g1, axiom, ~sortPredicate_i(X) | X = a).\n"
                                     "cnf(g2, axiom, sortPredicate_i(a)).\n",
                                     strategy, "2");
    ASSERT_NE(model, "") << strategy;
    EXPECT_EQ(model.find("sortPredicate"), std::string::npos) << model;
    TestSupport::ModelEvaluator ev;
    ASSERT_TRUE(ev.readProblemText("cnf(c, axiom, X = a).\n"));
    EXPECT_TRUE(ev.readModel(model) && ev.check()) << strategy << ": " << ev.error() << "\n" << model;
    EXPECT_EQ(ev.domainSize("$i"), 1u) << model;
  }
}

} // namespace
