/*
 * Unification and matching of random term pairs through the banked
 * substitution: the two sides in banks 0 and 1, the substitution reset
 * after every attempt, as an index retrieval or an inference does.
 *
 * The pairs are generated first (about half of them related: the second
 * side a mutation or an instance of the first, so both outcomes occur);
 * one untimed round warms the work areas, then several timed rounds run.
 * Prints nanoseconds per attempt, the share of successful attempts, and the
 * memory the allocator took from the system during the timed rounds (0
 * when the operations allocate nothing per attempt once warm).
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"

using Kernel::RobSubstitution;
using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr size_t PAIRS = 20000;
constexpr unsigned ROUNDS = 20;
constexpr unsigned VARIABLES = 6;

struct Generator {
  std::mt19937_64 rng{20250101};
  std::vector<unsigned> constants, unary, binary, ternary;

  TermList term(unsigned depth)
  {
    if (depth == 0 || rng() % 4 == 0) {
      if (rng() % 2 == 0) {
        return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
      }
      return TermList(Term::create(constants[rng() % constants.size()], 0, nullptr));
    }
    unsigned arity = 1 + static_cast<unsigned>(rng() % 3);
    const std::vector<unsigned>& syms = arity == 1 ? unary : arity == 2 ? binary : ternary;
    TermList args[3];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(depth - 1);
    }
    return TermList(Term::create(syms[rng() % syms.size()], arity, args));
  }

  // t with some subterms replaced by new random ones
  TermList mutate(TermList t, unsigned depth)
  {
    if (rng() % 5 == 0) {
      return term(depth);
    }
    if (t.isVar() || t.term()->arity() == 0) {
      return t;
    }
    Term* u = t.term();
    TermList args[3];
    for (unsigned i = 0; i < u->arity(); i++) {
      args[i] = mutate(*u->nthArgument(i), depth);
    }
    return TermList(Term::create(u->functor(), u->arity(), args));
  }

  TermList instance(TermList t)
  {
    Kernel::Substitution s;
    for (unsigned v = 0; v < VARIABLES; v++) {
      s.bind(static_cast<int>(v), term(2));
    }
    return t.isVar() ? s.apply(t.var()) : TermList(t.term()->apply(s));
  }
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
  return std::chrono::duration<double>(b - a).count();
}

struct Figures {
  double nsPerAttempt;
  double successShare;
  size_t grownBytes;
};

template <class Attempt>
Figures measure(const std::vector<std::pair<TermList, TermList>>& pairs, Attempt attempt)
{
  RobSubstitution subst;
  size_t successes = 0;
  for (const auto& p : pairs) {
    attempt(subst, p.first, p.second);
    subst.reset();
  }
  size_t before = Lib::Allocator::getUsedMemory();
  auto t0 = std::chrono::steady_clock::now();
  for (unsigned r = 0; r < ROUNDS; r++) {
    for (const auto& p : pairs) {
      successes += attempt(subst, p.first, p.second) ? 1 : 0;
      subst.reset();
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  size_t after = Lib::Allocator::getUsedMemory();
  double attempts = double(ROUNDS) * pairs.size();
  return Figures{seconds(t0, t1) * 1e9 / attempts, successes / attempts, after - before};
}

} // namespace

int main()
{
  Generator gen;
  Kernel::Signature* sig = Lib::env.signature;
  for (unsigned k = 0; k < 4; k++) {
    std::string n = std::to_string(k);
    gen.constants.push_back(sig->addFunction(("c" + n).c_str(), 0));
    gen.unary.push_back(sig->addFunction(("f" + n).c_str(), 1));
    gen.binary.push_back(sig->addFunction(("g" + n).c_str(), 2));
    gen.ternary.push_back(sig->addFunction(("h" + n).c_str(), 3));
  }

  std::vector<std::pair<TermList, TermList>> unifyPairs;
  std::vector<std::pair<TermList, TermList>> matchPairs;
  for (size_t i = 0; i < PAIRS; i++) {
    TermList s = gen.term(5);
    unifyPairs.emplace_back(s, gen.rng() % 2 ? gen.mutate(s, 3) : gen.term(5));
    TermList b = gen.term(4);
    matchPairs.emplace_back(b, gen.rng() % 2 ? gen.instance(b) : gen.term(4));
  }

  Figures u = measure(unifyPairs, [](RobSubstitution& s, TermList a, TermList b) { return s.unify(a, 0, b, 1); });
  Figures m = measure(matchPairs, [](RobSubstitution& s, TermList a, TermList b) { return s.match(a, 0, b, 1); });
  Figures ua = measure(unifyPairs, [](RobSubstitution& s, TermList a, TermList b) {
    if (!s.unify(a, 0, b, 1)) {
      return false;
    }
    s.apply(a, 0);
    return true;
  });

  std::printf("pairs: %zu, timed rounds: %u\n", PAIRS, ROUNDS);
  std::printf("unification:         %.1f ns per attempt, %.1f%% succeed, %zu bytes taken from the system\n",
              u.nsPerAttempt, 100 * u.successShare, u.grownBytes);
  std::printf("matching:            %.1f ns per attempt, %.1f%% succeed, %zu bytes taken from the system\n",
              m.nsPerAttempt, 100 * m.successShare, m.grownBytes);
  std::printf("unification + apply: %.1f ns per attempt, %.1f%% succeed, %zu bytes taken from the system\n",
              ua.nsPerAttempt, 100 * ua.successShare, ua.grownBytes);
  return 0;
}
