/*
 * The clause-level preprocessing steps on generated clause sets of 10,000
 * and 100,000 clauses: equality resolution with deletion, inequality
 * splitting, general splitting, the equality proxy (RSTC), blocked clause
 * elimination, distinct-group expansion and grounding. Each step runs on
 * a clause set of its own, in a child process of its own; the run prints
 * the CPU milliseconds of each step at both sizes and their ratio (10
 * means linear).
 *
 * The signature grows with the clause set (one predicate and one function
 * per 50 clauses), as it does in large real problems; the literals are
 * drawn from it at random, a quarter of them equalities of either
 * polarity, so every step finds work. Figures, never assertions.
 *
 * usage: PreprocessBench [only the steps whose name holds this]
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/BlockedClauseElimination.hpp"
#include "Shell/Preprocessing/DistinctGroupExpansion.hpp"
#include "Shell/Preprocessing/EqResWithDeletion.hpp"
#include "Shell/Preprocessing/EqualityProxy.hpp"
#include "Shell/Preprocessing/GeneralSplitting.hpp"
#include "Shell/Preprocessing/Grounding.hpp"
#include "Shell/Preprocessing/InequalitySplitting.hpp"
#include "Shell/Options/Options.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Kernel::UnitList;

namespace {

// Process CPU time: the machine may be shared, and a step never waits.
struct Clock {
  typedef std::chrono::duration<double, std::milli> duration;
  typedef std::chrono::time_point<Clock, duration> time_point;
  static time_point now()
  {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return time_point(duration(ts.tv_sec * 1e3 + ts.tv_nsec / 1e6));
  }
};

constexpr unsigned VARIABLES = 4;

struct Generator {
  std::mt19937_64 rng{20261227};
  std::vector<unsigned> constants, unary, binary, preds1, preds2;

  explicit Generator(size_t clauses)
  {
    Kernel::Signature* sig = Lib::env.signature;
    std::string size = Lib::Int::toString(static_cast<unsigned>(clauses)).c_str();
    for (size_t i = 0; i < clauses / 50; i++) {
      std::string n = size + "_" + Lib::Int::toString(static_cast<unsigned>(i)).c_str();
      constants.push_back(sig->addFunction(("c" + n).c_str(), 0));
      unary.push_back(sig->addFunction(("f" + n).c_str(), 1));
      binary.push_back(sig->addFunction(("g" + n).c_str(), 2));
      preds1.push_back(sig->addPredicate(("p" + n).c_str(), 1));
      preds2.push_back(sig->addPredicate(("q" + n).c_str(), 2));
    }
  }

  unsigned pick(const std::vector<unsigned>& v) { return v[rng() % v.size()]; }

  TermList term(unsigned depth, bool ground)
  {
    if (depth == 0 || rng() % 3 == 0) {
      if (!ground && rng() % 2 == 0) {
        return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
      }
      return TermList(Term::create(pick(constants), 0, nullptr));
    }
    if (rng() % 2 == 0) {
      TermList a = term(depth - 1, ground);
      return TermList(Term::create1(pick(unary), a));
    }
    TermList a = term(depth - 1, ground);
    TermList b = term(depth - 1, ground);
    return TermList(Term::create2(pick(binary), a, b));
  }

  Literal* literal()
  {
    bool positive = rng() % 2 == 0;
    switch (rng() % 8) {
    case 0: return Literal::createEquality(positive, term(2, false), term(2, rng() % 2 == 0), 0);
    case 1: return Literal::createEquality(false, TermList(static_cast<unsigned>(rng() % VARIABLES), false), term(2, false), 0);
    case 2:
    case 3:
    case 4: return Literal::create1(pick(preds1), positive, term(2, false));
    default: return Literal::create2(pick(preds2), positive, term(2, false), term(2, false));
    }
  }

  UnitList* clauses(size_t n)
  {
    UnitList* res = nullptr;
    Lib::Stack<Literal*> lits;
    for (size_t i = 0; i < n; i++) {
      lits.reset();
      unsigned len = 1 + static_cast<unsigned>(rng() % 5);
      for (unsigned j = 0; j < len; j++) {
        lits.push(literal());
      }
      UnitList::push(Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM)), res);
    }
    return res;
  }
};

// Runs body in a child process of its own, so that no step inherits the
// term-sharing table, signature or work areas that another one filled, and
// returns the milliseconds it reports through a pipe (-1 on failure).
double inChildOnce(const std::function<double()>& body)
{
  int fds[2];
  if (pipe(fds) != 0) {
    return -1;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    double ms = body();
    ssize_t written = write(fds[1], &ms, sizeof ms);
    _exit(written == sizeof ms ? 0 : 1);
  }
  close(fds[1]);
  double ms = -1;
  if (read(fds[0], &ms, sizeof ms) != sizeof ms) {
    ms = -1;
  }
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return ms;
}

// The best of nine runs at either size, each in a fresh child, the two
// sizes taking turns: the machine may be shared, the smaller clause sets
// take only a few milliseconds, and the memory-bound steps slow down at the
// larger size whenever others load the memory. Taking turns lets both sizes
// meet the same conditions, so that the ratio does not swing with a change
// of load between the runs of one size and those of the other.
void bestOfNine(const std::function<double(size_t)>& body, const size_t (&sizes)[2], double (&best)[2])
{
  best[0] = best[1] = -1;
  for (int i = 0; i < 9; i++) {
    for (unsigned s = 0; s < 2; s++) {
      double ms = inChildOnce([&] { return body(sizes[s]); });
      if (ms >= 0 && (best[s] < 0 || ms < best[s])) {
        best[s] = ms;
      }
    }
  }
}

// Grounding depends on the number of constants, not on the clauses: here
// function-free clauses of three literals and up to two variables over
// three constants.
double timeGrounding(size_t size)
{
  Kernel::Signature* sig = Lib::env.signature;
  std::mt19937_64 rng{20261227};
  TermList constants[3];
  std::vector<unsigned> preds;
  for (unsigned i = 0; i < 3; i++) {
    constants[i] = TermList(Term::createConstant(("k" + std::string(Lib::Int::toString(i).c_str())).c_str()));
  }
  for (size_t i = 0; i < size / 50; i++) {
    preds.push_back(sig->addPredicate(("r" + std::string(Lib::Int::toString(static_cast<unsigned>(i)).c_str())).c_str(), 1));
  }
  UnitList* flat = nullptr;
  Lib::Stack<Literal*> lits;
  for (size_t i = 0; i < size; i++) {
    lits.reset();
    for (unsigned j = 0; j < 3; j++) {
      TermList a = rng() % 2 ? TermList(static_cast<unsigned>(rng() % 2), false) : constants[rng() % 3];
      lits.push(Literal::create1(preds[rng() % preds.size()], rng() % 2 == 0, a));
    }
    UnitList::push(Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM)), flat);
  }
  auto start = Clock::now();
  Shell::Grounding grounding;
  for (UnitList* l = flat; l; l = l->tail()) {
    grounding.ground(l->head()->asClause());
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One group of forty constants per 100 clauses.
double timeDistinctGroups(size_t size)
{
  Generator gen(size);
  Kernel::Signature* sig = Lib::env.signature;
  for (size_t g = 0; g < size / 100; g++) {
    unsigned group = sig->createDistinctGroup();
    for (unsigned k = 0; k < 40; k++) {
      sig->addToDistinctGroup(gen.constants[(g * 40 + k) % gen.constants.size()], group);
    }
  }
  Kernel::Problem prb(nullptr);
  auto start = Clock::now();
  Shell::DistinctGroupExpansion().apply(prb);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds of one step on a fresh problem over a copy of the list.
double timeStep(UnitList* units, const std::function<void(Kernel::Problem&)>& step)
{
  Kernel::Problem prb(UnitList::copy(units));
  prb.getProperty();
  auto start = Clock::now();
  step(prb);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A step and how to time it on a clause set of a given size.
struct Step {
  const char* name;
  std::function<double(size_t)> time;
};

// The common case: the generated clauses, then the step on them.
Step onGenerated(const char* name, std::function<void(Kernel::Problem&)> run)
{
  return Step{name, [run](size_t size) {
                Generator gen(size);
                return timeStep(gen.clauses(size), run);
              }};
}

} // namespace

int main(int argc, char** argv)
{
  std::string only = argc > 1 ? argv[1] : "";
  Lib::Allocator::setMemoryLimit(size_t(8) << 30);
  Lib::env.options->set("time_limit", "0");
  Lib::env.options->set("inequality_splitting", "3");
  std::vector<Step> steps = {
      onGenerated("equality resolution with deletion", [](Kernel::Problem& p) { Shell::EqResWithDeletion().apply(p); }),
      onGenerated("inequality splitting (threshold 3)",
                  [](Kernel::Problem& p) { Shell::InequalitySplitting(*Lib::env.options).perform(p); }),
      onGenerated("general splitting", [](Kernel::Problem& p) { Shell::GeneralSplitting().apply(p); }),
      onGenerated("equality proxy RSTC",
                  [](Kernel::Problem& p) { Shell::EqualityProxy(Shell::Options::EqualityProxy::RSTC).apply(p); }),
      onGenerated("blocked clause elimination",
                  [](Kernel::Problem& p) { Shell::BlockedClauseElimination().apply(p); }),
      {"distinct-group expansion (groups of 40)", timeDistinctGroups},
      {"grounding (three constants)", timeGrounding},
  };
  const size_t sizes[] = {10000, 100000};
  std::printf("%-40s %12s %12s %8s\n", "step", "10000 (ms)", "100000 (ms)", "ratio");
  for (const Step& step : steps) {
    if (std::string(step.name).find(only) == std::string::npos) {
      continue;
    }
    double t[2];
    bestOfNine(step.time, sizes, t);
    std::printf("%-40s %12.1f %12.1f %8.1f\n", step.name, t[0], t[1], t[0] > 0 ? t[1] / t[0] : 0.0);
    std::fflush(stdout);
  }
  return 0;
}
