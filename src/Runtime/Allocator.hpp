/*
 * Allocator: the size-class allocator behind every byte the program uses.
 *
 * Small requests (up to 65,499 bytes) come from last-in-first-out free lists,
 * one per 8-byte size class, fed by carving 131,000-byte page units front to
 * back. Larger requests take a run of whole page units. Memory never goes
 * back to the system while the program runs; a freed run waits on the free
 * list for its unit count. The allocator itself enforces the memory ceiling:
 * memory obtained from the system beyond it ends the run with
 * "Memory limit exceeded!" and exit status 1.
 *
 * The C library's heap counts against the same ceiling: every executable is
 * linked with malloc, calloc, realloc and free wrapped (see Allocator.cpp),
 * so the memory that MiniSat's vectors and clause arenas take with realloc
 * is the process's too. The ceiling is checked against what the process
 * holds from the system (the heap's arena, free chunks included, and its
 * blocks mapped on their own, the page runs among them), not against live
 * bytes, so that it bounds the resident memory. A realloc that would pass
 * the ceiling is refused (null, ENOMEM), which MiniSat turns into its
 * out-of-memory exception.
 *
 * Known-size blocks carry no header, so the program's own objects and
 * container arrays pass their size back when freeing. The header form (the
 * global operators, the standard-library adaptor) keeps the size in the word
 * in front of the block.
 */
#ifndef LIB_ALLOCATOR_HPP
#define LIB_ALLOCATOR_HPP

#include <cstddef>

namespace Lib {

class Allocator {
public:
  // Page-run header: the first 24 bytes of every run of page units.
  struct Page {
    Page* next;   // next run in the allocator's chain, or on a free list
    Page* prev;   // previous run in the chain; meaningless on a free list
    size_t bytes; // whole run, header included: k * PAGE_UNIT
    // content follows at offset PAGE_HEADER
  };

  // ---- constants
  static constexpr size_t GRANULARITY = 8;
  static constexpr size_t MAX_SMALL = 65499;       // largest request served by a size class
  static constexpr size_t CLASS_COUNT = 8188;      // classes of 8 .. 65,504 bytes
  static constexpr size_t PAGE_UNIT = 131000;
  static constexpr size_t PAGE_HEADER = 24;
  static constexpr size_t MAX_PAGE_UNITS = 40000;
  static constexpr size_t MAX_ALLOCATORS = 256;
  static constexpr size_t INITIAL_LIMIT = 300000000;
  static constexpr size_t INITIAL_TOLERATED = 330000000;

  // ---- process-wide set-up and limits
  static void initialise();
  static void cleanup();
  static Allocator* newAllocator();
  static void setMemoryLimit(size_t bytes);
  static size_t getMemoryLimit() { return _memoryLimit; }
  static size_t getTolerated() { return _tolerated; }
  static size_t getUsedMemory() { return _usedMemory; }
  // Bytes the process holds from the system for its data: the page runs and
  // the C library's heap (MiniSat's), with what that heap keeps after a free.
  static size_t getHeldMemory();

  // Ends the process as passing the ceiling does: "Memory limit exceeded!",
  // the statistics, exit status 1. For callers that meet the limit as a
  // refusal of the C heap (MiniSat's out-of-memory exception).
  [[noreturn]] static void reportMemoryLimit();

  // ---- allocation with a known size (freed with the same size)
  void* allocateKnown(size_t size);
  void deallocateKnown(void* address, size_t size);
  void* allocatePiece(size_t size) { return allocateKnown(size); }

  // ---- allocation in the header form (size recorded in front of the block)
  void* allocateUnknown(size_t size);
  void deallocateUnknown(void* address);
  void* reallocateUnknown(void* address, size_t size);

  // ---- whole page runs
  Page* allocatePages(size_t size);
  void deallocatePages(Page* page);

  // Counted initialiser: one per source file (through this header) and one in
  // each global operator, so the allocator is up before anyone allocates.
  class Initialiser {
  public:
    Initialiser();
    ~Initialiser();
  };

  static Allocator* current;

private:
  Allocator();

  static Page* takePages(size_t units);
  static void* obtainFromSystem(size_t bytes);
  [[noreturn]] static void reportExhaustion(bool unsupported, size_t runBytes);
  void linkPage(Page* page);
  void unlinkPage(Page* page);

  // ---- process-wide state
  static Allocator* _all[MAX_ALLOCATORS];
  static int _total;
  static Page* _pages[MAX_PAGE_UNITS];
  static size_t _usedMemory;
  static size_t _memoryLimit;
  static size_t _tolerated;
  static int _initialised;
  // Set once cleanup() has given memory back; frees after that point (from
  // static destructors of libraries outside the program) are ignored.
  static bool _cleanedUp;

  // ---- per-allocator state
  void* classHeads[CLASS_COUNT]; // LIFO free list heads; a free block's first word links the next
  Page* pageChain;               // every run taken by this allocator and not given back
  size_t spareBytes;             // remaining tail of the newest reserve page (multiple of 8)
  char* spareStart;              // where the next small block is carved from
};

static Allocator::Initialiser _allocatorInitialiser;

} // namespace Lib

// Class-level allocation through the known-size form. The sized delete gets
// the size of the dynamic type, so subclasses that do not repeat the macro
// still free what they took.
#define USE_ALLOCATOR(C)                                                              \
  void* operator new(size_t sz) { return ::Lib::Allocator::current->allocateKnown(sz); } \
  void operator delete(void* p, size_t sz) { ::Lib::Allocator::current->deallocateKnown(p, sz); }

#endif
