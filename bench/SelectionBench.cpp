/*
 * Literal selection of random clauses under the default KBO: selection
 * number 10 (the default), with a few other selectors beside it for scale.
 *
 * The clauses (1 to 8 literals, a quarter of them equalities, either
 * polarity) are generated first; one untimed round warms the work areas
 * and the clauses' position maps, then several timed rounds select every
 * clause again. Prints nanoseconds per clause, the mean number of selected
 * literals, each selector's time as a multiple of number 10's, and the
 * memory the allocator took from the system during the timed rounds.
 */
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr size_t CLAUSES = 20000;
constexpr unsigned ROUNDS = 20;
constexpr unsigned VARIABLES = 5;

struct Generator {
  std::mt19937_64 rng{20250102};
  std::vector<unsigned> constants, unary, binary, preds1, preds2;

  TermList term(unsigned depth)
  {
    if (depth == 0 || rng() % 3 == 0) {
      if (rng() % 3 == 0) {
        return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
      }
      return TermList(Term::create(constants[rng() % constants.size()], 0, nullptr));
    }
    TermList args[2];
    bool two = rng() % 2 == 0;
    const std::vector<unsigned>& syms = two ? binary : unary;
    for (unsigned i = 0; i < (two ? 2u : 1u); i++) {
      args[i] = term(depth - 1);
    }
    return TermList(Term::create(syms[rng() % syms.size()], two ? 2 : 1, args));
  }

  Literal* literal()
  {
    bool positive = rng() % 2 == 0;
    if (rng() % 4 == 0) {
      return Literal::createEquality(positive, term(3), term(3), Kernel::Sorts::SRT_DEFAULT);
    }
    if (rng() % 2 == 0) {
      TermList a = term(3);
      return Literal::create(preds1[rng() % preds1.size()], 1, positive, false, &a);
    }
    TermList args[2] = {term(2), term(2)};
    return Literal::create(preds2[rng() % preds2.size()], 2, positive, false, args);
  }

  Clause* clause()
  {
    Lib::Stack<Literal*> lits;
    unsigned n = 1 + static_cast<unsigned>(rng() % 8);
    for (unsigned i = 0; i < n; i++) {
      lits.push(literal());
    }
    return Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
  }
};

struct Figures {
  double nsPerClause;
  double meanSelected;
  size_t grownBytes;
};

Figures measure(Kernel::LiteralSelector& sel, const std::vector<Clause*>& clauses)
{
  for (Clause* c : clauses) {
    sel.select(c);
  }
  size_t selected = 0;
  size_t before = Lib::Allocator::getUsedMemory();
  auto t0 = std::chrono::steady_clock::now();
  for (unsigned r = 0; r < ROUNDS; r++) {
    for (Clause* c : clauses) {
      sel.select(c);
      selected += c->numSelected();
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  size_t after = Lib::Allocator::getUsedMemory();
  double n = double(ROUNDS) * clauses.size();
  return Figures{std::chrono::duration<double>(t1 - t0).count() * 1e9 / n, selected / n, after - before};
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
    gen.preds1.push_back(sig->addPredicate(("p" + n).c_str(), 1));
    gen.preds2.push_back(sig->addPredicate(("q" + n).c_str(), 2));
  }
  std::vector<Clause*> clauses;
  for (size_t i = 0; i < CLAUSES; i++) {
    clauses.push_back(gen.clause());
  }

  Kernel::Problem prb(nullptr);
  Kernel::KBO kbo(prb, *Lib::env.options);
  std::printf("clauses: %zu (1 to 8 literals), timed rounds: %u, ordering: KBO\n", CLAUSES, ROUNDS);
  double base = 0;
  for (int number : {10, 1010, 2, 1, 21, 30, 0}) {
    std::unique_ptr<Kernel::LiteralSelector> sel(
        Kernel::LiteralSelector::getSelector(kbo, *Lib::env.options, number));
    Figures f = measure(*sel, clauses);
    if (number == 10) {
      base = f.nsPerClause;
    }
    std::printf("selection %4d: %7.1f ns per clause (%.2fx number 10), %.2f selected, %zu bytes taken from the system\n",
                number, f.nsPerClause, f.nsPerClause / base, f.meanSelected, f.grownBytes);
  }
  return 0;
}
