/*
 * Multi-literal matching as forward subsumption runs it: canBeMatched in
 * multiset mode on random base clauses against instance clauses made of
 * several instances of most base literals plus a random literal, beside a
 * plainly recursive brute-force search over the same alternatives lists,
 * in two workloads (small clauses, and longer ones with more alternatives).
 * Both must give the same answers.
 *
 * The problems are built first; one untimed round warms the work areas.
 * Prints checks per second for each, their ratio, the share of true
 * answers, and the memory the allocator took from the system during the
 * timed rounds of canBeMatched (0 when nothing is allocated per check once
 * warm).
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/MLMatcher.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using LiteralList = Lib::List<Literal*>;

namespace {

// With 20 rounds, each workload times 5000 * 20 = 100,000 checks for each of the two searches.
constexpr size_t PROBLEMS = 5000;
constexpr unsigned ROUNDS = 20;
constexpr unsigned VARIABLES = 4;

// One generator with a fixed seed serves both workloads in turn, so adding or dropping a single
// draw changes every problem built after it, in the second workload too.
struct Generator {
  std::mt19937_64 rng{20261226};
  std::vector<unsigned> constants, unary, binary, predicates;

  TermList term(unsigned depth)
  {
    // Depth 0 forces a leaf, which bounds the recursion; above that one draw in three ends early.
    // A leaf is a variable or a constant with equal chance.
    if (depth == 0 || rng() % 3 == 0) {
      if (rng() % 2 == 0) {
        return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
      }
      return TermList(Term::create(constants[rng() % constants.size()], 0, nullptr));
    }
    bool two = rng() % 2;
    // The braces fix the order of the two draws, left argument first. For a unary symbol the
    // second slot stays a default TermList and is not read, since the arity passed below is 1.
    TermList args[2] = {term(depth - 1), two ? term(depth - 1) : TermList()};
    return TermList(Term::create(two ? binary[rng() % binary.size()] : unary[rng() % unary.size()], two ? 2 : 1, args));
  }
  Literal* literal()
  {
    bool positive = rng() % 2;
    if (rng() % 4 == 0) {
      return Literal::createEquality(positive, term(2), term(2), 0);
    }
    TermList args[2] = {term(2), term(2)};
    return Literal::create(predicates[rng() % predicates.size()], 2, positive, false, args);
  }
};

using Subst = std::map<unsigned, TermList>;

// One-sided matching: only variables of s are bound, and those of t act as constants. A repeated
// variable must meet the same term again, so g(x, x) against g(a, b) binds x to a and then fails
// on b. On failure sub keeps the bindings made so far, so a caller has to discard it.
bool textbookMatch(TermList s, TermList t, Subst& sub)
{
  if (s.isVar()) {
    auto found = sub.emplace(s.var(), t);
    return found.second || found.first->second == t;
  }
  if (t.isVar() || s.term()->functor() != t.term()->functor()) {
    return false;
  }
  for (unsigned i = 0; i < s.term()->arity(); i++) {
    if (!textbookMatch(*s.term()->nthArgument(i), *t.term()->nthArgument(i), sub)) {
      return false;
    }
  }
  return true;
}

// alts[i] holds the candidates for base[i], all taken from instance, so the two vectors must stay
// the same length and in the same order.
struct Problem {
  std::vector<Literal*> base;
  Clause* instance;
  std::vector<const LiteralList*> alts;
};

// Every choice of an alternative, orientation and unused instance literal
// per base literal, the substitution copied at every step.
bool bruteForce(const Problem& p, unsigned i, const Subst& sub, std::vector<bool>& used)
{
  // Every base literal has its partner. A base literal with an empty alternatives list never gets
  // past the loop below, so the answer is then false.
  if (i == p.base.size()) {
    return true;
  }
  Literal* b = p.base[i];
  for (const LiteralList* l = p.alts[i]; l; l = l->tail()) {
    Literal* a = l->head();
    unsigned pos = p.instance->getLiteralPosition(a);
    // This is the multiset condition: an occupied position cannot serve a second base literal.
    if (used[pos]) {
      continue;
    }
    for (bool reversed : {false, true}) {
      if (reversed && !a->isEquality()) {
        continue;
      }
      // A fresh copy for each orientation, so bindings left by a failed match cannot leak into the
      // next attempt.
      Subst extended = sub;
      bool ok = true;
      for (unsigned k = 0; ok && k < b->arity(); k++) {
        ok = textbookMatch(*b->nthArgument(k), *a->nthArgument(reversed ? b->arity() - 1 - k : k), extended);
      }
      if (!ok) {
        continue;
      }
      // The mark holds only during the recursion and is cleared on success as well, so used comes
      // back as it was passed in.
      used[pos] = true;
      bool found = bruteForce(p, i + 1, extended, used);
      used[pos] = false;
      if (found) {
        return true;
      }
    }
  }
  return false;
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
  return std::chrono::duration<double>(b - a).count();
}

// One workload: base clauses of minLen to minLen + 3 literals, instances
// under `substitutions` random substitutions.
void run(Generator& gen, unsigned minLen, unsigned substitutions)
{
  std::vector<Problem> problems;
  for (size_t i = 0; i < PROBLEMS; i++) {
    Problem p;
    unsigned n = minLen + static_cast<unsigned>(gen.rng() % 4);
    for (unsigned k = 0; k < n; k++) {
      p.base.push_back(gen.literal());
    }
    std::vector<Kernel::Substitution> subs(substitutions);
    for (auto& s : subs) {
      // Every variable that term() can produce gets a binding. The bound terms may contain
      // variables themselves, which matching then treats as constants.
      for (unsigned v = 0; v < VARIABLES; v++) {
        s.bind(static_cast<int>(v), gen.term(1));
      }
    }
    Lib::Stack<Literal*> inst;
    for (Literal* b : p.base) {
      for (auto& s : subs) {
        // Each instance is left out one time in five. With two substitutions a base literal loses
        // both of its instances about once in 25, which is one way false answers arise.
        if (gen.rng() % 5 != 0) {
          inst.push(b->apply(s));
        }
      }
    }
    // The extra literal also keeps the clause from being empty when every instance was dropped.
    inst.push(gen.literal());
    std::shuffle(inst.begin(), inst.end(), gen.rng);
    p.instance = Clause::fromStack(inst, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    for (Literal* b : p.base) {
      LiteralList* l = nullptr;
      for (unsigned j = p.instance->length(); j-- > 0;) {
        Literal* cand = (*p.instance)[j];
        Subst s;
        // Non-equalities are listed only if their arguments match on their own, each candidate
        // starting from an empty substitution. Equalities are listed on their header alone,
        // leaving arguments and orientation to the searches. Whether the choices fit together is
        // not tested here.
        bool ok = Literal::headersMatch(b, cand, false);
        for (unsigned k = 0; ok && !b->isEquality() && k < b->arity(); k++) {
          ok = textbookMatch(*b->nthArgument(k), *cand->nthArgument(k), s);
        }
        if (ok) {
          LiteralList::push(cand, l);
        }
      }
      p.alts.push_back(l);
    }
    problems.push_back(std::move(p));
  }

  auto matcher = [](Problem& p) {
    return Kernel::MLMatcher::canBeMatched(p.base.data(), static_cast<unsigned>(p.base.size()), p.instance,
                                           p.alts.data(), nullptr, true);
  };
  // The used vector and the substitution copies are made anew for each check, so their cost is
  // part of the brute-force time.
  auto oracle = [](Problem& p) {
    std::vector<bool> used(p.instance->length(), false);
    return bruteForce(p, 0, Subst(), used);
  };

  size_t disagreements = 0;
  size_t trueAnswers = 0;
  // This round both compares the answers and warms the matcher, so it must stay ahead of the first
  // memory reading.
  for (Problem& p : problems) {
    bool m = matcher(p);
    disagreements += m != oracle(p);
    trueAnswers += m;
  }

  size_t before = Lib::Allocator::getUsedMemory();
  auto t0 = std::chrono::steady_clock::now();
  size_t sink = 0;
  for (unsigned r = 0; r < ROUNDS; r++) {
    for (Problem& p : problems) {
      // Summing the answers gives the calls a visible result. When both searches agree, the final
      // sum is 2 * 20 times trueAnswers, so 1,000 true problems give 40,000.
      sink += matcher(p);
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  // Read before the brute-force rounds start, so that nothing they allocate counts towards
  // canBeMatched.
  size_t after = Lib::Allocator::getUsedMemory();
  for (unsigned r = 0; r < ROUNDS; r++) {
    for (Problem& p : problems) {
      sink += oracle(p);
    }
  }
  auto t2 = std::chrono::steady_clock::now();

  double checks = double(ROUNDS) * problems.size();
  double matcherRate = checks / seconds(t0, t1);
  double oracleRate = checks / seconds(t1, t2);
  std::printf("base clauses of %u to %u literals, instances under %u substitutions\n", minLen, minLen + 3,
              substitutions);
  std::printf("problems: %zu, timed rounds: %u, %.1f%% true, %zu disagreements\n", problems.size(), ROUNDS,
              100.0 * trueAnswers / problems.size(), disagreements);
  std::printf("canBeMatched (multiset): %.0f checks per second, %zu bytes taken from the system\n", matcherRate,
              after - before);
  std::printf("brute-force search:      %.0f checks per second\n", oracleRate);
  std::printf("ratio: canBeMatched %.1fx the brute-force search\n", matcherRate / oracleRate);
  std::printf("(%zu true answers in the timed rounds)\n", sink);
  // The figures are printed first, then the process ends with status 1, so a disagreement in the
  // first workload keeps the second from running.
  if (disagreements) {
    std::exit(1);
  }
}

} // namespace

int main()
{
  Generator gen;
  Kernel::Signature* sig = Lib::env.signature;
  // The symbol vectors must be filled before run(), because the generator takes remainders by
  // their sizes. Predicates all have arity 2, matching the two arguments literal() builds.
  for (unsigned k = 0; k < 3; k++) {
    std::string n = std::to_string(k);
    gen.constants.push_back(sig->addFunction(("c" + n).c_str(), 0));
    gen.unary.push_back(sig->addFunction(("f" + n).c_str(), 1));
    gen.binary.push_back(sig->addFunction(("g" + n).c_str(), 2));
    gen.predicates.push_back(sig->addPredicate(("p" + n).c_str(), 2));
  }
  // Base clauses here have 2 to 5 literals and instance clauses at most 5 * 2 + 1 = 11; the next
  // workload has 4 to 7 and at most 7 * 3 + 1 = 22.
  run(gen, 2, 2);
  run(gen, 4, 3);
  return 0;
}
