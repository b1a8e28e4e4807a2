#include "Runtime/Allocator.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Runtime/Sanitizers.hpp"
#include "Support/ChildProcess.hpp"

using Lib::Allocator;
using TestSupport::runInChild;

namespace {

Allocator* A() { return Allocator::current; }

TEST(Allocator, FreedBlockIsReusedByItsSizeClass)
{
  // One request size per class boundary; a freed block comes back to the
  // next request of the same class (last in, first out).
  const size_t sizes[] = {1, 8, 9, 16, 24, 100, 4096, 65499};
  for (size_t s : sizes) {
    void* a = A()->allocateKnown(s);
    std::memset(a, 0xab, s);
    A()->deallocateKnown(a, s);
    void* b = A()->allocateKnown(s);
    EXPECT_EQ(a, b) << "size " << s;
    // Another size of the same class is served by the same free block too.
    A()->deallocateKnown(b, s);
    size_t sameClass = ((s - 1) / 8) * 8 + 1;
    EXPECT_EQ(a, A()->allocateKnown(sameClass)) << "size " << s;
    A()->deallocateKnown(a, sameClass);
  }
}

TEST(Allocator, DistinctLiveBlocksDoNotOverlap)
{
  char* a = static_cast<char*>(A()->allocateKnown(24));
  char* b = static_cast<char*>(A()->allocateKnown(24));
  EXPECT_TRUE(a + 24 <= b || b + 24 <= a);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 8);
  A()->deallocateKnown(a, 24);
  A()->deallocateKnown(b, 24);
}

// Large requests: the content sits 24 bytes into a run of whole 131,000-byte
// units, and the run records its size in its header.
TEST(Allocator, LargeBlocksTakeWholePageUnits)
{
  struct Case {
    size_t request;
    size_t runBytes;
  } cases[] = {
      {65500, 131000},
      {130976, 131000},
      {130977, 262000},
      {262000 - 24, 262000},
      {262000 - 23, 393000},
  };
  for (const Case& c : cases) {
    void* p = A()->allocateKnown(c.request);
    auto* page = reinterpret_cast<Allocator::Page*>(static_cast<char*>(p) - Allocator::PAGE_HEADER);
    EXPECT_EQ(c.runBytes, page->bytes) << "request " << c.request;
    std::memset(p, 0, c.request);
    A()->deallocateKnown(p, c.request);
    // The freed run is reused by the next request of the same unit count.
    void* q = A()->allocateKnown(c.request);
    EXPECT_EQ(p, q) << "request " << c.request;
    A()->deallocateKnown(q, c.request);
  }
}

// A freed large run gives its pages back to the system but stays on the
// allocator's free list: its header (the list link) survives, the runs come
// back last in, first out, fully writable, and nothing new is counted.
TEST(Allocator, ReleasedRunsStayOnTheFreeList)
{
  const size_t size = 10 * Allocator::PAGE_UNIT;
  char* runs[3];
  for (char*& r : runs) {
    r = static_cast<char*>(A()->allocateKnown(size));
    std::memset(r, 0x5a, size);
  }
  for (char* r : runs) {
    A()->deallocateKnown(r, size);
  }
  size_t used = Allocator::getUsedMemory();
  for (int i = 2; i >= 0; i--) {
    char* r = static_cast<char*>(A()->allocateKnown(size));
    EXPECT_EQ(runs[i], r);
    std::memset(r, 0x33, size);
    EXPECT_EQ(0x33, r[size - 1]);
  }
  EXPECT_EQ(used, Allocator::getUsedMemory());
  for (char* r : runs) {
    A()->deallocateKnown(r, size);
  }
}

TEST(Allocator, FreshPageRunCountsWholeUnitsAsUsedMemory)
{
  size_t before = Allocator::getUsedMemory();
  // Five units: no run of that size has been freed before in this process.
  void* p = A()->allocateKnown(5 * 131000 - 24);
  EXPECT_EQ(before + 5 * 131000, Allocator::getUsedMemory());
  A()->deallocateKnown(p, 5 * 131000 - 24);
  void* q = A()->allocateKnown(5 * 131000 - 30);
  EXPECT_EQ(before + 5 * 131000, Allocator::getUsedMemory());
  A()->deallocateKnown(q, 5 * 131000 - 30);
}

TEST(Allocator, HeaderFormBoundaryBetweenClassesAndPages)
{
  // 65,491 + 8 header bytes = 65,499: still a size class.
  void* small = A()->allocateUnknown(65491);
  EXPECT_EQ(65499u, static_cast<size_t*>(small)[-1]);
  // 65,492 + 8 = 65,500: a page run, whose content starts with the size word.
  void* large = A()->allocateUnknown(65492);
  EXPECT_EQ(65500u, static_cast<size_t*>(large)[-1]);
  auto* page = reinterpret_cast<Allocator::Page*>(static_cast<char*>(large) - 8 - Allocator::PAGE_HEADER);
  EXPECT_EQ(131000u, page->bytes);
  A()->deallocateUnknown(small);
  A()->deallocateUnknown(large);
}

TEST(Allocator, ZeroSizedHeaderBlocksAreDistinct)
{
  void* a = A()->allocateUnknown(0);
  void* b = A()->allocateUnknown(0);
  EXPECT_NE(a, b);
  EXPECT_EQ(8u, static_cast<size_t*>(a)[-1]);
  A()->deallocateUnknown(a);
  A()->deallocateUnknown(b);
  int* c = new int[0];
  int* d = new int[0];
  EXPECT_NE(c, d);
  delete[] c;
  delete[] d;
  operator delete(nullptr);
}

TEST(Allocator, ReallocationCopiesAndFrees)
{
  char* p = static_cast<char*>(A()->reallocateUnknown(nullptr, 10));
  EXPECT_EQ(18u, reinterpret_cast<size_t*>(p)[-1]);
  std::memcpy(p, "abcdefghij", 10);
  char* grown = static_cast<char*>(A()->reallocateUnknown(p, 100));
  EXPECT_EQ(0, std::memcmp(grown, "abcdefghij", 10));
  // The old block went back to its class: the next request of that class gets it.
  void* again = A()->allocateUnknown(10);
  EXPECT_EQ(p, again);
  char* shrunk = static_cast<char*>(A()->reallocateUnknown(grown, 4));
  EXPECT_EQ(0, std::memcmp(shrunk, "abcd", 4));
  EXPECT_EQ(12u, reinterpret_cast<size_t*>(shrunk)[-1]);
  A()->deallocateUnknown(again);
  A()->deallocateUnknown(shrunk);
}

TEST(Allocator, OverAlignedNewHonoursAlignment)
{
  struct alignas(64) Wide {
    char bytes[64];
  };
  Wide* w = new Wide();
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(w) % 64);
  delete w;
}

TEST(Allocator, MemoryLimitSettingGivesATenthMoreAsCeiling)
{
  size_t limit = Allocator::getMemoryLimit();
  size_t tolerated = Allocator::getTolerated();
  Allocator::setMemoryLimit(1048576);
  EXPECT_EQ(1048576u, Allocator::getMemoryLimit());
  EXPECT_EQ(1153433u, Allocator::getTolerated());
  Allocator::setMemoryLimit(0);
  EXPECT_EQ(0u, Allocator::getTolerated());
  // put the previous ceiling back
  Allocator::setMemoryLimit(limit);
  EXPECT_EQ(tolerated, Allocator::getTolerated());
}

TEST(Allocator, PassingTheCeilingEndsTheRunWithStatusOne)
{
  auto r = runInChild([] {
    Allocator::setMemoryLimit(Allocator::getUsedMemory());
    for (;;) {
      Allocator::current->allocateKnown(1000000);
    }
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(1, r.status);
  // a comment line like the statistics that follow it
  EXPECT_EQ(0u, r.out.find("% Memory limit exceeded!\n")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("Termination reason: Memory limit\n")) << r.out;
}

// What MiniSat takes with realloc counts with the page runs: a realloc past
// the ceiling is refused, what free gives back may be taken again, and the
// allocator's own pages then meet the ceiling sooner.
TEST(Allocator, TheCHeapCountsAgainstTheCeiling)
{
  auto r = runInChild([] {
    const size_t mb = 1u << 20;
    // a ceiling 8 MB above what the process holds (the limit and a tenth)
    Allocator::setMemoryLimit((Allocator::getHeldMemory() + 8 * mb) / 11 * 10);
    size_t heap = Allocator::getHeldMemory();
    // not a constant null, which the compiler turns into malloc
    void* volatile none = nullptr;
    char* volatile p = static_cast<char*>(std::realloc(none, 4 * mb));
    std::memset(p, 1, 4 * mb);
    std::cout << (Allocator::getHeldMemory() >= heap + 4 * mb ? "counted " : "not counted ");
    errno = 0;
    void* volatile q = std::realloc(none, 8 * mb);
    std::cout << (q == nullptr && errno == ENOMEM ? "refused " : "served ");
    std::cout << (std::realloc(p, 12 * mb) == nullptr && p[4 * mb - 1] == 1 ? "kept " : "lost ");
    std::free(p);
    std::cout << (Allocator::getHeldMemory() < heap + mb ? "given back " : "still held ");
    p = static_cast<char*>(std::realloc(none, 6 * mb));
    std::memset(p, 1, 6 * mb);
    std::cout << (p ? "served again\n" : "refused again\n") << std::flush;
    for (;;) {
      Allocator::current->allocateKnown(1000000);
    }
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(0u, r.out.find("counted refused kept given back served again\n% Memory limit exceeded!\n")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("Termination reason: Memory limit\n")) << r.out;
}

// What the ceiling counts of the C heap is what it holds from the system, and
// a large block it frees goes back at once, whatever was freed before: by
// default the C library raises its threshold for blocks of their own with
// every such block freed, and then keeps later ones, freed, in its arena.
TEST(Allocator, TheCHeapGivesBackALargeBlockItFrees)
{
#ifdef ZELMARN_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's heap keeps freed blocks in its quarantine";
#else
  auto r = runInChild([] {
    const size_t mb = 1u << 20;
    char* volatile first = static_cast<char*>(std::malloc(16 * mb));
    std::memset(first, 1, 16 * mb);
    std::free(first);
    size_t held = Allocator::getHeldMemory();
    char* volatile p = static_cast<char*>(std::malloc(4 * mb));
    std::memset(p, 1, 4 * mb);
    std::cout << (Allocator::getHeldMemory() >= held + 4 * mb ? "counted " : "not counted ");
    std::free(p);
    std::cout << (Allocator::getHeldMemory() < held + mb ? "given back\n" : "kept\n") << std::flush;
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ("counted given back\n", r.out);
#endif
}

TEST(Allocator, UnsupportedRequestReportsTheRunSize)
{
  auto r = runInChild([] {
    Allocator::setMemoryLimit(0);
    Allocator::current->allocateKnown(5239999977ull);
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(0u, r.out.find("Unsupported amount of allocated memory: 5240131000!\n")) << r.out;
}

TEST(Allocator, WithoutCeilingLargeRequestsAreServed)
{
  auto r = runInChild([] {
    Allocator::setMemoryLimit(0);
    void* p = Allocator::current->allocateKnown(50 * 131000);
    Allocator::current->deallocateKnown(p, 50 * 131000);
    std::cout << "ok";
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("ok", r.out);
}

} // namespace
