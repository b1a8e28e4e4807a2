/*
 * Small blocks of mixed size classes through Lib::Allocator and through
 * malloc/free, with the same sequence of requests, in one run.
 * Prints both times and the ratio (allocator / malloc; below 1 is faster).
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/Allocator.hpp"

namespace {

constexpr size_t LIVE = 4096;        // blocks alive at any moment
constexpr size_t OPERATIONS = 20000000;

std::vector<size_t> makeSizes()
{
  std::vector<size_t> sizes(OPERATIONS);
  unsigned x = 12345;
  for (size_t i = 0; i < OPERATIONS; i++) {
    x = x * 1103515245u + 12345u;
    // mostly tiny objects, some medium ones, as terms and clauses are
    unsigned r = (x >> 16) % 100;
    sizes[i] = r < 60 ? 8 + (x >> 8) % 32 : r < 95 ? 40 + (x >> 4) % 200 : 240 + (x >> 2) % 2000;
  }
  return sizes;
}

template <class Alloc, class Free>
double run(const std::vector<size_t>& sizes, Alloc alloc, Free release, unsigned& checksum)
{
  std::vector<void*> live(LIVE, nullptr);
  std::vector<size_t> liveSize(LIVE, 0);
  auto t0 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < sizes.size(); i++) {
    size_t slot = i % LIVE;
    if (live[slot]) {
      release(live[slot], liveSize[slot]);
    }
    void* p = alloc(sizes[i]);
    static_cast<char*>(p)[0] = static_cast<char>(i);
    live[slot] = p;
    liveSize[slot] = sizes[i];
    checksum += static_cast<unsigned char>(static_cast<char*>(live[(i * 7) % LIVE] ? live[(i * 7) % LIVE] : p)[0]);
  }
  for (size_t s = 0; s < LIVE; s++) {
    if (live[s]) {
      release(live[s], liveSize[s]);
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count();
}

} // namespace

int main()
{
  std::vector<size_t> sizes = makeSizes();
  unsigned c1 = 0, c2 = 0;
  Lib::Allocator* a = Lib::Allocator::current;
  // warm both up once, then measure
  run(sizes, [a](size_t n) { return a->allocateKnown(n); }, [a](void* p, size_t n) { a->deallocateKnown(p, n); }, c1);
  double tz = run(sizes, [a](size_t n) { return a->allocateKnown(n); },
                  [a](void* p, size_t n) { a->deallocateKnown(p, n); }, c1);
  run(sizes, [](size_t n) { return std::malloc(n); }, [](void* p, size_t) { std::free(p); }, c2);
  double tm = run(sizes, [](size_t n) { return std::malloc(n); }, [](void* p, size_t) { std::free(p); }, c2);
  std::printf("allocator: %zu alloc/free pairs of mixed small sizes\n", OPERATIONS);
  std::printf("  Lib::Allocator  %.3f s\n", tz);
  std::printf("  malloc/free     %.3f s\n", tm);
  std::printf("  ratio           %.2f (checksums %u %u)\n", tz / tm, c1 & 0xff, c2 & 0xff);
  return 0;
}
