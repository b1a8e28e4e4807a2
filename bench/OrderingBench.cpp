/*
 * Term comparison by the program's KBO (one non-recursive pass) and LPO,
 * side by side with the plainly recursive textbook versions over the same
 * weights and precedence, on random pairs of terms of 10 to 60 symbols.
 *
 * Half of the pairs are related (the second side a mutation of the first,
 * so that comparisons go deep), half unrelated. One untimed round warms the
 * work areas, then several timed rounds run, over all pairs (mostly out of
 * the caches) and again over a few hundred that stay in them. Prints nanoseconds per
 * comparison, the ratio to the textbook version, and the memory the
 * allocator took from the system during the timed rounds (0 when a warm
 * comparison allocates nothing).
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <tuple>
#include <vector>

#include "../tests/Support/TextbookOrderings.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/LPO.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

using Kernel::Ordering;
using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr size_t PAIRS = 10000;
constexpr unsigned ROUNDS = 3;
constexpr size_t FEW = 200;
constexpr unsigned FEW_ROUNDS = 200;
constexpr unsigned VARIABLES = 5;

struct Generator {
  std::mt19937_64 rng{20261226};
  std::vector<unsigned> syms[4];

  // A term of exactly `size` symbol and variable occurrences.
  TermList term(unsigned size)
  {
    if (size == 1) {
      if (rng() % 3 == 0) {
        return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
      }
      return TermList(Term::createConstant(syms[0][rng() % syms[0].size()]));
    }
    unsigned arity = 1 + static_cast<unsigned>(rng() % std::min(3u, size - 1));
    unsigned rest = size - 1;
    TermList args[3];
    for (unsigned i = 0; i < arity; i++) {
      unsigned left = arity - i - 1;
      unsigned share = i + 1 == arity ? rest : 1 + static_cast<unsigned>(rng() % (rest - left));
      args[i] = term(share);
      rest -= share;
    }
    return TermList(Term::create(syms[arity][rng() % syms[arity].size()], arity, args));
  }

  // t with a few subterms replaced by new ones of the same size
  TermList mutate(TermList t)
  {
    if (t.isVar() || t.term()->arity() == 0 || rng() % 6 == 0) {
      return rng() % 2 ? t : term(t.isVar() ? 1 : t.term()->weight());
    }
    Term* u = t.term();
    TermList args[3];
    for (unsigned i = 0; i < u->arity(); i++) {
      args[i] = rng() % 3 == 0 ? mutate(*u->nthArgument(i)) : *u->nthArgument(i);
    }
    return TermList(Term::create(u->functor(), u->arity(), args));
  }
};

struct Figures {
  double ns;
  size_t grownBytes;
  unsigned long checksum; // keeps the comparisons from being optimised away
};

template <class Compare>
Figures measure(const std::vector<std::pair<TermList, TermList>>& pairs, unsigned rounds, Compare compare)
{
  unsigned long sum = 0;
  for (const auto& p : pairs) {
    sum += compare(p.first, p.second);
  }
  size_t before = Lib::Allocator::getUsedMemory();
  auto t0 = std::chrono::steady_clock::now();
  for (unsigned r = 0; r < rounds; r++) {
    for (const auto& p : pairs) {
      sum += compare(p.first, p.second);
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  size_t after = Lib::Allocator::getUsedMemory();
  double seconds = std::chrono::duration<double>(t1 - t0).count();
  return Figures{seconds * 1e9 / (double(rounds) * pairs.size()), after - before, sum};
}

} // namespace

int main()
{
  Generator gen;
  Kernel::Signature* sig = Lib::env.signature;
  for (unsigned k = 0; k < 5; k++) {
    std::string n = std::to_string(k);
    for (unsigned a = 0; a < 4; a++) {
      gen.syms[a].push_back(sig->addFunction((std::string(1, char('c' + a)) + n).c_str(), a));
    }
  }
  std::vector<std::pair<TermList, TermList>> pairs;
  unsigned long symbols = 0;
  for (size_t i = 0; i < PAIRS; i++) {
    TermList s = gen.term(10 + static_cast<unsigned>(gen.rng() % 51));
    TermList t = i % 2 ? gen.mutate(s) : gen.term(10 + static_cast<unsigned>(gen.rng() % 51));
    symbols += s.weight() + t.weight();
    pairs.emplace_back(s, t);
  }

  Kernel::Problem prb(nullptr);
  Kernel::KBO kbo(prb, *Lib::env.options);
  Kernel::LPO lpo(prb, *Lib::env.options);
  TestSupport::TextbookKBO textbookKbo(kbo);
  TestSupport::TextbookLPO textbookLpo(lpo);
  std::printf("%.1f symbols per side on average\n", double(symbols) / (2.0 * PAIRS));
  unsigned long checksum = 0;

  // all pairs, most of them out of the caches; then a few hundred that stay in them
  std::vector<std::pair<TermList, TermList>> few(pairs.begin(), pairs.begin() + FEW);
  for (auto [set, rounds, label] :
       {std::make_tuple(&pairs, ROUNDS, "all pairs"), std::make_tuple(&few, FEW_ROUNDS, "in cache")}) {
    Figures k = measure(*set, rounds, [&](TermList s, TermList t) { return unsigned(kbo.compare(s, t)); });
    Figures tk = measure(*set, rounds, [&](TermList s, TermList t) { return unsigned(textbookKbo.compare(s, t)); });
    Figures l = measure(*set, rounds, [&](TermList s, TermList t) { return unsigned(lpo.compare(s, t)); });
    Figures tl = measure(*set, rounds, [&](TermList s, TermList t) { return unsigned(textbookLpo.compare(s, t)); });
    std::printf("-- %s: %zu pairs, timed rounds: %u\n", label, set->size(), rounds);
    std::printf("KBO:            %8.1f ns per comparison, %zu bytes taken from the system\n", k.ns, k.grownBytes);
    std::printf("textbook KBO:   %8.1f ns per comparison (KBO takes %.2f of its time)\n", tk.ns, k.ns / tk.ns);
    std::printf("LPO:            %8.1f ns per comparison, %zu bytes taken from the system\n", l.ns, l.grownBytes);
    std::printf("textbook LPO:   %8.1f ns per comparison (LPO takes %.2f of its time)\n", tl.ns, l.ns / tl.ns);
    checksum += k.checksum + tk.checksum + l.checksum + tl.checksum;
  }
  std::printf("checksum: %lu\n", checksum % 1000);
  return 0;
}
