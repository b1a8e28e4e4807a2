/*
 * Allocator: size classes, page runs, the memory ceiling and the global
 * operators new and delete.
 */
#include "Runtime/Allocator.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "Runtime/Exception.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/Sanitizers.hpp"
#include "Runtime/System.hpp"

#ifdef ZELMARN_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define ZEL_POISON(a, n) ASAN_POISON_MEMORY_REGION((a), (n))
#define ZEL_UNPOISON(a, n) ASAN_UNPOISON_MEMORY_REGION((a), (n))
#else
#define ZEL_POISON(a, n) ((void)(a), (void)(n))
#define ZEL_UNPOISON(a, n) ((void)(a), (void)(n))
#endif

// The C library's own functions, which the link's --wrap options keep apart
// from the wrapped names (below) that everyone else calls.
extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* p, size_t size);
void __real_free(void* p);
}

namespace Lib {

namespace {
#ifdef ZELMARN_ADDRESS_SANITIZER
// Under AddressSanitizer the C heap is the sanitizer's, whose blocks carry
// no header of the C library's: it is counted by its live bytes, the page
// runs' among them. Signed: a block that the C library took for itself and a
// wrapped free gives back (strdup, realpath) is subtracted without having
// been added.
std::atomic<long long> heapBytes{0};

inline long long liveSize(void* p) { return static_cast<long long>(malloc_usable_size(p)); }
inline void noteTaken(void* p) { heapBytes.fetch_add(liveSize(p), std::memory_order_relaxed); }
inline void noteGiven(void* p) { heapBytes.fetch_sub(liveSize(p), std::memory_order_relaxed); }
inline bool mappedAlone(void*) { return false; }

void setUpHeap() {}

size_t heldFromSystem()
{
  long long bytes = heapBytes.load(std::memory_order_relaxed);
  return bytes > 0 ? static_cast<size_t>(bytes) : 0;
}
#else
// What the C library's heap holds from the system, which is what the process
// holds for its data (the allocator's page runs come from the same heap):
// the main arena's span up to the program break, its free chunks included,
// since they stay resident, and the blocks mapped on their own. Counting live
// bytes instead missed what the heap keeps after a free.
//
// The heap is set up so that this span stays close to the live bytes: a
// fixed threshold above which a block is mapped on its own (by default it
// grows, to 32 MB, with every such block freed, and MiniSat's growing
// vectors then moved inside the arena, leaving their old copies there as
// holes), a small trim threshold so that free memory at the arena's end goes
// back, and one arena. Both counts are a read of the program break and of a
// counter, cheap enough for every realloc that grows.
constexpr size_t MAPPED_ALONE = 128 * 1024;
constexpr size_t TRIM_AT = 1024 * 1024;

char* arenaStart = nullptr;
// Signed, as a block that the C library took for itself may be freed here.
std::atomic<long long> mappedBytes{0};

// The C library's chunk header, the word in front of a block: its size and,
// in bit 1, whether the chunk was mapped on its own.
inline size_t chunkWord(void* p) { return static_cast<size_t*>(p)[-1]; }
inline bool mappedAlone(void* p) { return (chunkWord(p) & 2) != 0; }
inline long long mappedSize(void* p)
{
  return mappedAlone(p) ? static_cast<long long>(chunkWord(p) & ~size_t(7)) : 0;
}

inline void noteTaken(void* p) { mappedBytes.fetch_add(mappedSize(p), std::memory_order_relaxed); }
inline void noteGiven(void* p) { mappedBytes.fetch_sub(mappedSize(p), std::memory_order_relaxed); }

void setUpHeap()
{
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(MAPPED_ALONE));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(TRIM_AT));
  mallopt(M_ARENA_MAX, 1);
  arenaStart = static_cast<char*>(sbrk(0));
}

size_t heldFromSystem()
{
  char* end = static_cast<char*>(sbrk(0));
  size_t arena = end > arenaStart ? static_cast<size_t>(end - arenaStart) : 0;
  long long mapped = mappedBytes.load(std::memory_order_relaxed);
  return arena + (mapped > 0 ? static_cast<size_t>(mapped) : 0);
}
#endif
} // namespace

Allocator* Allocator::current = nullptr;
Allocator* Allocator::_all[MAX_ALLOCATORS];
int Allocator::_total = 0;
Allocator::Page* Allocator::_pages[MAX_PAGE_UNITS];
size_t Allocator::_usedMemory = 0;
size_t Allocator::_memoryLimit = 0;
size_t Allocator::_tolerated = 0;
int Allocator::_initialised = 0;
bool Allocator::_cleanedUp = false;

namespace {
inline size_t classOf(size_t size) { return (size - 1) / Allocator::GRANULARITY; }
inline size_t classSize(size_t cls) { return (cls + 1) * Allocator::GRANULARITY; }
inline char* contentOf(Allocator::Page* p) { return reinterpret_cast<char*>(p) + Allocator::PAGE_HEADER; }
inline Allocator::Page* pageOf(void* content)
{
  return reinterpret_cast<Allocator::Page*>(static_cast<char*>(content) - Allocator::PAGE_HEADER);
}
} // namespace

Allocator::Allocator() : pageChain(nullptr), spareBytes(0), spareStart(nullptr)
{
  for (size_t i = 0; i < CLASS_COUNT; i++) {
    classHeads[i] = nullptr;
  }
}

void Allocator::initialise()
{
  setUpHeap();
  _memoryLimit = INITIAL_LIMIT;
  _tolerated = INITIAL_TOLERATED;
  // _pages needs no clearing: static, it starts empty, and cleanup() leaves
  // it empty. Writing it here would make all of its 320 KB resident.
  current = newAllocator();
}

Allocator* Allocator::newAllocator()
{
  if (_total >= static_cast<int>(MAX_ALLOCATORS)) {
    throw Exception("The maximal number of allocators exceeded.");
  }
  void* mem = __real_malloc(sizeof(Allocator));
  if (!mem) {
    reportExhaustion(false, 0);
  }
  Allocator* a = ::new (mem) Allocator();
  _all[_total++] = a;
  return a;
}

void Allocator::setMemoryLimit(size_t bytes)
{
  _memoryLimit = bytes;
  _tolerated = bytes + bytes / 10;
}

void Allocator::cleanup()
{
  for (int i = _total - 1; i >= 0; i--) {
    Allocator* a = _all[i];
    while (a->pageChain) {
      Page* p = a->pageChain;
      a->unlinkPage(p);
      size_t k = p->bytes / PAGE_UNIT;
      p->next = _pages[k - 1];
      _pages[k - 1] = p;
    }
    a->~Allocator();
    __real_free(a);
  }
  _total = 0;
  for (size_t i = MAX_PAGE_UNITS; i-- > 0;) {
    while (_pages[i]) {
      Page* p = _pages[i];
      _pages[i] = p->next;
      ZEL_UNPOISON(p, p->bytes);
      __real_free(p);
    }
  }
  current = nullptr;
  _usedMemory = 0;
  _cleanedUp = true;
}

size_t Allocator::getHeldMemory() { return heldFromSystem(); }

void Allocator::reportExhaustion(bool unsupported, size_t runBytes)
{
  // Once: memory refused while the report is printed (a system that gives
  // nothing more, not even the headroom) ends the process without a second
  // report entering the first.
  static bool reporting = false;
  if (!reporting) {
    reporting = true;
    // the report is the run's end, which waits for no reader
    System::s_ending = 1;
    // the statistics name the reason, be the memory refused by the ceiling
    // or by the system (an address-space limit set from outside)
    if (!unsupported) {
      hooks->limitReached(Hooks::Limit::MEMORY);
    }
    hooks->memoryReport(unsupported, runBytes);
  }
  System::terminateImmediately(1);
}

void Allocator::reportMemoryLimit()
{
  // the headroom that the report's own printing may take
  _tolerated = getHeldMemory() + 1000000;
  reportExhaustion(false, 0);
}

void* Allocator::obtainFromSystem(size_t bytes)
{
  size_t held = getHeldMemory();
  if (_tolerated != 0 && held + bytes > _tolerated) {
    _tolerated = held + bytes + 1000000;
    reportExhaustion(false, 0);
  }
  _usedMemory += bytes;
  void* mem = __real_malloc(bytes);
  if (!mem) {
    reportExhaustion(false, 0);
  }
  noteTaken(mem);
  return mem;
}

Allocator::Page* Allocator::takePages(size_t units)
{
  Page* p = _pages[units - 1];
  if (p) {
    _pages[units - 1] = p->next;
    ZEL_UNPOISON(p, PAGE_HEADER);
  } else {
    p = static_cast<Page*>(obtainFromSystem(units * PAGE_UNIT));
  }
  p->bytes = units * PAGE_UNIT;
  return p;
}

void Allocator::linkPage(Page* page)
{
  page->prev = nullptr;
  page->next = pageChain;
  if (pageChain) {
    pageChain->prev = page;
  }
  pageChain = page;
}

void Allocator::unlinkPage(Page* page)
{
  if (page->next) {
    page->next->prev = page->prev;
  }
  if (page->prev) {
    page->prev->next = page->next;
  } else {
    pageChain = page->next;
  }
}

Allocator::Page* Allocator::allocatePages(size_t size)
{
  if (size + (PAGE_HEADER - 1) > MAX_PAGE_UNITS * PAGE_UNIT - 1) {
    size_t k = (size + PAGE_HEADER - 1) / PAGE_UNIT + 1;
    reportExhaustion(true, k * PAGE_UNIT);
  }
  size_t k = (size + PAGE_HEADER - 1) / PAGE_UNIT + 1;
  Page* p = takePages(k);
  linkPage(p);
  ZEL_UNPOISON(p, p->bytes);
  return p;
}

namespace {
// A freed run of at least this many units lets the system take back its
// memory pages (it stays the allocator's, and counts as used, until reuse
// touches them again): a table that doubled leaves its old, smaller array
// behind, which nothing of that size may ask for again.
constexpr size_t RELEASED_RUN_UNITS = 2;

void releaseContent(Allocator::Page* page)
{
  static const size_t systemPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  uintptr_t from = reinterpret_cast<uintptr_t>(page) + Allocator::PAGE_HEADER;
  from = (from + systemPage - 1) / systemPage * systemPage;
  uintptr_t to = (reinterpret_cast<uintptr_t>(page) + page->bytes) / systemPage * systemPage;
  if (to > from) {
    madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }
}
} // namespace

void Allocator::deallocatePages(Page* page)
{
  unlinkPage(page);
  size_t k = (page->bytes - 1) / PAGE_UNIT;
  page->next = _pages[k];
  _pages[k] = page;
  if (k + 1 >= RELEASED_RUN_UNITS) {
    releaseContent(page);
  }
  ZEL_POISON(contentOf(page), page->bytes - PAGE_HEADER);
}

void* Allocator::allocateKnown(size_t size)
{
  if (size > MAX_SMALL) {
    return contentOf(allocatePages(size));
  }
  size_t cls = classOf(size);
  size_t csize = classSize(cls);
  void* block = classHeads[cls];
  if (block) {
    ZEL_UNPOISON(block, csize);
    classHeads[cls] = *static_cast<void**>(block);
    return block;
  }
  if (spareBytes < csize) {
    if (spareBytes != 0) {
      // The leftover tail becomes one free block of its own class.
      size_t lcls = classOf(spareBytes);
      ZEL_UNPOISON(spareStart, sizeof(void*));
      *reinterpret_cast<void**>(spareStart) = classHeads[lcls];
      classHeads[lcls] = spareStart;
    }
    Page* p = takePages(1);
    linkPage(p);
    spareStart = contentOf(p);
    spareBytes = PAGE_UNIT - PAGE_HEADER;
    ZEL_POISON(spareStart, spareBytes);
  }
  block = spareStart;
  spareStart += csize;
  spareBytes -= csize;
  ZEL_UNPOISON(block, csize);
  return block;
}

void Allocator::deallocateKnown(void* address, size_t size)
{
  if (_cleanedUp) {
    return;
  }
  if (size > MAX_SMALL) {
    deallocatePages(pageOf(address));
    return;
  }
  size_t cls = classOf(size);
  ZEL_POISON(address, classSize(cls));
  ZEL_UNPOISON(address, sizeof(void*));
  *static_cast<void**>(address) = classHeads[cls];
  classHeads[cls] = address;
}

void* Allocator::allocateUnknown(size_t size)
{
  size_t whole = size + sizeof(size_t);
  size_t* piece = static_cast<size_t*>(allocatePiece(whole));
  *piece = whole;
  return piece + 1;
}

void Allocator::deallocateUnknown(void* address)
{
  if (_cleanedUp) {
    return;
  }
  size_t* piece = static_cast<size_t*>(address) - 1;
  deallocateKnown(piece, *piece);
}

void* Allocator::reallocateUnknown(void* address, size_t size)
{
  void* fresh = allocateUnknown(size);
  if (address) {
    size_t oldWhole = static_cast<size_t*>(address)[-1];
    size_t n = oldWhole - sizeof(size_t);
    std::memcpy(fresh, address, n < size ? n : size);
    deallocateUnknown(address);
  }
  return fresh;
}

Allocator::Initialiser::Initialiser()
{
  if (_initialised++ == 0) {
    initialise();
  }
}

Allocator::Initialiser::~Initialiser()
{
  if (--_initialised == 0) {
    cleanup();
  }
}

namespace {
// Allocation that works at any moment of the process's life: before the first
// source file's initialiser has run, and after cleanup (when the remaining
// static destructors of the C++ runtime may still allocate).
inline Allocator* ready()
{
  if (!Allocator::current) {
    Allocator::initialise();
  }
  return Allocator::current;
}

// Over-aligned requests keep, in the word before the aligned address, the
// offset back to the header block that holds them.
void* alignedNew(size_t size, std::align_val_t al)
{
  size_t align = static_cast<size_t>(al);
  if (align <= Allocator::GRANULARITY) {
    return ready()->allocateUnknown(size ? size : 1);
  }
  char* raw = static_cast<char*>(ready()->allocateUnknown(size + align + sizeof(size_t)));
  uintptr_t start = reinterpret_cast<uintptr_t>(raw + sizeof(size_t));
  uintptr_t aligned = (start + align - 1) & ~(uintptr_t)(align - 1);
  reinterpret_cast<size_t*>(aligned)[-1] = aligned - reinterpret_cast<uintptr_t>(raw);
  return reinterpret_cast<void*>(aligned);
}

void alignedDelete(void* p, std::align_val_t al)
{
  if (!p || !Allocator::current) {
    return;
  }
  size_t align = static_cast<size_t>(al);
  if (align <= Allocator::GRANULARITY) {
    Allocator::current->deallocateUnknown(p);
    return;
  }
  size_t back = static_cast<size_t*>(p)[-1];
  Allocator::current->deallocateUnknown(static_cast<char*>(p) - back);
}
} // namespace

} // namespace Lib

using Lib::Allocator;

// The C heap, counted against the allocator's ceiling. Only realloc refuses
// at the ceiling: it is how MiniSat takes all of its memory, and its null
// answer becomes MiniSat's out-of-memory exception; the C library's own
// small blocks (stream buffers, the report's among them) are counted only.
extern "C" {
void* __wrap_malloc(size_t size)
{
  void* p = __real_malloc(size);
  if (p) {
    Lib::noteTaken(p);
  }
  return p;
}

void* __wrap_calloc(size_t count, size_t size)
{
  void* p = __real_calloc(count, size);
  if (p) {
    Lib::noteTaken(p);
  }
  return p;
}

void* __wrap_realloc(void* old, size_t size)
{
  size_t oldBytes = old ? malloc_usable_size(old) : 0;
  size_t tolerated = Allocator::getTolerated();
  if (size > oldBytes && tolerated != 0) {
    // A block mapped on its own grows by a remapping, which copies nothing;
    // one in the arena may move, and its old place stays the heap's.
    size_t more = old && Lib::mappedAlone(old) ? size - oldBytes : size;
    if (Allocator::getHeldMemory() + more > tolerated) {
      errno = ENOMEM;
      return nullptr;
    }
  }
  if (old) {
    Lib::noteGiven(old);
  }
  void* p = __real_realloc(old, size);
  if (p) {
    Lib::noteTaken(p);
  } else if (old && size != 0) {
    Lib::noteTaken(old); // refused by the C library: the old block stays
  }
  return p;
}

void __wrap_free(void* p)
{
  if (p) {
    Lib::noteGiven(p);
  }
  __real_free(p);
}
}

void* operator new(size_t size)
{
  static Allocator::Initialiser init;
  return Lib::ready()->allocateUnknown(size ? size : 1);
}

void* operator new[](size_t size)
{
  static Allocator::Initialiser init;
  return Lib::ready()->allocateUnknown(size ? size : 1);
}

void operator delete(void* p) noexcept
{
  static Allocator::Initialiser init;
  if (p && Allocator::current) {
    Allocator::current->deallocateUnknown(p);
  }
}

void operator delete[](void* p) noexcept
{
  static Allocator::Initialiser init;
  if (p && Allocator::current) {
    Allocator::current->deallocateUnknown(p);
  }
}

// The sized and non-throwing forms route to the four above, so that no block
// the program hands out is ever freed by a different allocator.
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete[](p); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return operator new[](size); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete[](p); }

void* operator new(size_t size, std::align_val_t al) { return Lib::alignedNew(size, al); }
void* operator new[](size_t size, std::align_val_t al) { return Lib::alignedNew(size, al); }
void operator delete(void* p, std::align_val_t al) noexcept { Lib::alignedDelete(p, al); }
void operator delete[](void* p, std::align_val_t al) noexcept { Lib::alignedDelete(p, al); }
void operator delete(void* p, size_t, std::align_val_t al) noexcept { Lib::alignedDelete(p, al); }
void operator delete[](void* p, size_t, std::align_val_t al) noexcept { Lib::alignedDelete(p, al); }
