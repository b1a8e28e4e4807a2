/*
 * Memory and speed of shared terms: builds a large random set of terms over
 * a small signature (mixed arities, variables and shared subterms), prints
 * the allocator bytes per distinct shared term against the header-plus-
 * arguments size of the layout, and the time per creation call, including
 * the calls that find an existing term.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"

using namespace Kernel;

int main()
{
  const unsigned arities[] = {0, 0, 1, 1, 2, 2, 3, 4};
  std::vector<unsigned> functors;
  for (unsigned i = 0; i < 64; i++) {
    unsigned arity = arities[i % 8];
    functors.push_back(Lib::env.signature->addFunction(vstring("f") + std::to_string(i).c_str(), arity));
  }
  std::mt19937 rng(12345);
  std::vector<TermList> pool;
  pool.reserve(2000100); // its storage is not counted as term memory
  for (unsigned v = 0; v < 16; v++) {
    pool.push_back(TermList(v, false));
  }

  const unsigned calls = 2000000;
  unsigned startTerms = Lib::env.sharing->termCount();
  size_t startMemory = Lib::Allocator::getUsedMemory();
  size_t layoutBytes = 0;
  TermList args[4];
  auto start = std::chrono::steady_clock::now();
  for (unsigned i = 0; i < calls; i++) {
    unsigned f = functors[rng() % functors.size()];
    unsigned arity = Lib::env.signature->functionArity(f);
    for (unsigned j = 0; j < arity; j++) {
      // prefer recent terms, so that terms nest and many calls repeat
      size_t n = pool.size();
      size_t window = n < 4096 ? n : 4096;
      args[j] = pool[n - 1 - rng() % window];
    }
    unsigned before = Lib::env.sharing->termCount();
    Term* t = Term::create(f, arity, args);
    if (Lib::env.sharing->termCount() != before) {
      layoutBytes += Term::blockSize(arity);
      pool.push_back(TermList(t));
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  unsigned distinct = Lib::env.sharing->termCount() - startTerms;
  size_t usedMemory = Lib::Allocator::getUsedMemory() - startMemory;

  std::printf("creation calls:            %u\n", calls);
  std::printf("distinct shared terms:     %u\n", distinct);
  std::printf("layout bytes per term:     %.2f (32-byte header + 8 per argument)\n",
              static_cast<double>(layoutBytes) / distinct);
  std::printf("allocator bytes per term:  %.2f (terms, the table and the arrays it outgrew)\n",
              static_cast<double>(usedMemory) / distinct);
  std::printf("table capacity:            %u cells\n", Lib::env.sharing->termTableCapacity());
  std::printf("time per creation call:    %.1f ns\n", seconds * 1e9 / calls);
  return 0;
}
