/*
 * Binary resolution on active sets of 1,000 clauses, from the clausified
 * problems of the development library and random, beside a naive
 * version in the same run that tries every selected literal of the given
 * clause against every selected literal of every active clause with
 * RobSubstitution. Every active clause is the given clause once; all
 * conclusions are pulled and destroyed at once. Both versions must find
 * the same number of conclusions. Both are timed after an untimed round of
 * the engine has shared the conclusions' terms, so that the first side
 * timed does not pay alone for sharing them. The random sets differ in how
 * many predicates they draw from, so in how many partners a literal has.
 *
 * Prints conclusions per second of the engine and of the naive version,
 * and their ratio.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Inferences/BinaryResolution.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/LibraryClauses.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Kernel::RobSubstitution;
using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr unsigned ACTIVE = 1000;
constexpr unsigned VARIABLES = 4;

// The rules tested here compare nothing with the after-check off.
class NoOrdering : public Kernel::Ordering {
public:
  Result compare(Literal* l1, Literal* l2) const override { return l1 == l2 ? EQUAL : INCOMPARABLE; }
  Result compare(TermList t1, TermList t2) const override { return t1 == t2 ? EQUAL : INCOMPARABLE; }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override
  {
    return f1 == f2 ? Lib::EQUAL : (f1 < f2 ? Lib::LESS : Lib::GREATER);
  }
};

class Container : public Saturation::ClauseContainer {
public:
  void add(Clause* c) override { addedEvent.fire(c); }
};

class Algorithm : public Saturation::SaturationAlgorithm {
public:
  Algorithm()
      : SaturationAlgorithm(*Lib::env.options, Lib::SmartPtr<Kernel::Ordering>(new NoOrdering()), &generating)
  {
    initIndexManager(nullptr);
    setLiteralSelector(Lib::SmartPtr<Kernel::LiteralSelector>(
        Kernel::LiteralSelector::getSelector(getOrdering(), getOptions(), 0)));
  }
  Saturation::ClauseContainer* getSimplifyingClauseContainer() override { return &simplifying; }
  Container generating;
  Container simplifying;
};

struct Generator {
  std::mt19937_64 rng{20261227};
  std::vector<unsigned> constants, unary, binary;
  std::vector<std::pair<unsigned, unsigned>> predicates; // number, arity

  unsigned below(unsigned n) { return static_cast<unsigned>(rng() % n); }
  TermList term(unsigned depth)
  {
    if (depth == 0 || below(100) < 30) {
      if (below(100) < 40) {
        return TermList(below(VARIABLES), false);
      }
      return TermList(Term::createConstant(constants[below(static_cast<unsigned>(constants.size()))]));
    }
    unsigned arity = 1 + below(2);
    TermList args[2];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(depth - 1);
    }
    const std::vector<unsigned>& fs = arity == 1 ? unary : binary;
    return TermList(Term::create(fs[below(static_cast<unsigned>(fs.size()))], arity, args));
  }
  Literal* literal()
  {
    auto [p, arity] = predicates[below(static_cast<unsigned>(predicates.size()))];
    TermList args[2];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(3);
    }
    return Literal::create(p, arity, below(2) == 0, false, args);
  }
  // One to four distinct literals, the first one to three selected.
  Clause* clause()
  {
    Lib::Stack<Literal*> lits;
    unsigned len = 1 + below(4);
    while (lits.size() < len) {
      Literal* l = literal();
      bool repeated = false;
      for (Literal* m : lits) {
        repeated |= m == l;
      }
      if (!repeated) {
        lits.push(l);
      }
    }
    Clause* c = Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    c->setSelectedCount(1 + below(c->length() < 3 ? c->length() : 3));
    return c;
  }
};

size_t naiveResolution(Clause* premise, const std::vector<Clause*>& active)
{
  size_t n = 0;
  for (unsigned i = 0; i < premise->numSelected(); i++) {
    Literal* l = (*premise)[i];
    if (l->isEquality()) {
      continue; // the rule resolves no equality literal
    }
    for (Clause* d : active) {
      for (unsigned j = 0; j < d->numSelected(); j++) {
        Literal* m = (*d)[j];
        RobSubstitution subst;
        Lib::VirtualIterator<RobSubstitution*> us = subst.unifiers(l, 0, m, 1, true);
        if (!us.hasNext()) {
          continue;
        }
        us.next();
        Lib::Stack<Literal*> lits;
        for (unsigned p = 0; p < premise->length(); p++) {
          if ((*premise)[p] != l) {
            lits.push(subst.apply((*premise)[p], 0));
          }
        }
        for (unsigned p = 0; p < d->length(); p++) {
          if ((*d)[p] != m) {
            lits.push(subst.apply((*d)[p], 1));
          }
        }
        Clause::fromStack(lits, Kernel::GeneratingInference2(Kernel::InferenceRule::RESOLUTION, premise, d))
            ->destroy();
        n++;
      }
    }
  }
  return n;
}

double seconds(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t engineRound(Inferences::GeneratingInferenceEngine& engine, const std::vector<Clause*>& active)
{
  size_t n = 0;
  for (Clause* premise : active) {
    Inferences::ClauseIterator it = engine.generateClauses(premise);
    while (it.hasNext()) {
      it.next()->destroy();
      n++;
    }
  }
  return n;
}

void compare(const char* rule, Inferences::GeneratingInferenceEngine& engine, const std::vector<Clause*>& active)
{
  // An untimed round first puts every conclusion's terms into the term
  // bank, so that neither timed side pays for their first sharing.
  engineRound(engine, active);
  auto start = std::chrono::steady_clock::now();
  size_t fast = engineRound(engine, active);
  double fastTime = seconds(start);
  start = std::chrono::steady_clock::now();
  size_t slow = 0;
  for (Clause* premise : active) {
    slow += naiveResolution(premise, active);
  }
  double slowTime = seconds(start);
  double fastRate = static_cast<double>(fast) / fastTime;
  double slowRate = static_cast<double>(slow) / slowTime;
  std::printf("%-14s %8zu conclusions  engine %12.0f/s  naive %12.0f/s  ratio %6.1f%s\n", rule, fast, fastRate,
              slowRate, fastRate / slowRate, fast == slow ? "" : "  (counts differ!)");
}

} // namespace

// Each library clause is active with its first literal selected.
void libraryWorkload()
{
  std::vector<Clause*> active;
  for (Clause* c : TestSupport::libraryClauses(20 * ACTIVE)) {
    if (active.size() == ACTIVE) {
      break;
    }
    active.push_back(c);
  }
  if (active.empty()) {
    std::printf("library: no problems\n");
    return;
  }
  Algorithm alg;
  for (Clause* c : active) {
    c->setSelectedCount(1);
    c->setStore(Clause::ACTIVE);
    alg.generating.add(c);
  }
  Inferences::BinaryResolution resolution;
  resolution.attach(&alg);
  compare("library", resolution, active);
  resolution.detach();
}

int main()
{
  Lib::env.options->setTimeLimitInSeconds(0);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // the library first: its problems must meet the signature as they left it
  libraryWorkload();
  Generator gen;
  Kernel::Signature* sig = Lib::env.signature;
  for (unsigned k = 0; k < 6; k++) {
    std::string n = std::to_string(k);
    gen.constants.push_back(sig->addFunction(("c" + n).c_str(), 0));
    if (k < 3) {
      gen.unary.push_back(sig->addFunction(("f" + n).c_str(), 1));
      gen.binary.push_back(sig->addFunction(("g" + n).c_str(), 2));
    }
  }
  std::vector<std::pair<unsigned, unsigned>> predicates;
  for (unsigned k = 0; k < 32; k++) {
    unsigned arity = 1 + k % 2;
    predicates.emplace_back(sig->addPredicate(("p" + std::to_string(k)).c_str(), arity), arity);
  }

  for (unsigned count : {8u, 32u}) {
    gen.predicates.assign(predicates.begin(), predicates.begin() + count);
    Algorithm alg;
    std::vector<Clause*> active;
    for (unsigned i = 0; i < ACTIVE; i++) {
      Clause* c = gen.clause();
      c->setStore(Clause::ACTIVE);
      alg.generating.add(c);
      active.push_back(c);
    }
    std::string rule = std::to_string(count) + " predicates";
    Inferences::BinaryResolution resolution;
    resolution.attach(&alg);
    compare(rule.c_str(), resolution, active);
    resolution.detach();
  }
  return 0;
}
