/*
 * FlatTerm: a term or literal as one array of entries in pre-order, the
 * query form of the code trees.
 *
 * A function subterm s takes three entries, Functor(f), TermPointer(s) and
 * SubtermLength(n_s), followed by its arguments; a variable takes one entry,
 * Variable(x). A matcher walks the array with one index and skips a whole
 * subterm by adding its SubtermLength, so binding a variable to a subterm or
 * comparing a binding costs one step. At entry 0 of a flat literal the
 * Functor entry holds the literal's code header, 2 * predicate + 1 for a
 * positive literal and 2 * predicate for a negative one (codeHeader()).
 *
 * One allocation from the program's allocator holds the length and the
 * entries; whoever creates a flat term destroys it. Term pointers inside are
 * borrowed from the shared term store.
 */
#ifndef KERNEL_FLATTERM_HPP
#define KERNEL_FLATTERM_HPP

#include <cstddef>
#include <cstdint>

#include "Kernel/Term.hpp"

namespace Kernel {

class FlatTerm {
public:
  enum EntryTag : unsigned {
    TermPointer = 0, // the shared term whose Functor entry precedes it
    Functor = 1,
    Variable = 2,
    SubtermLength = 3, // entries of the subterm whose Functor entry is two before it
  };

  // One 64-bit slot: a Term* (tag 0, terms are 8-byte aligned) or a tagged
  // 32-bit word with a 30-bit number in bits 2-31; the upper half of a
  // tagged entry is zero and never read.
  class Entry {
  public:
    Entry() : _content(0) {}
    Entry(EntryTag tag, unsigned number) : _content(static_cast<uint32_t>((number << 2) | tag)) {}
    explicit Entry(Term* t) : _content(reinterpret_cast<uintptr_t>(t)) {}

    EntryTag tag() const { return static_cast<EntryTag>(_content & 3); }
    unsigned number() const { return static_cast<uint32_t>(_content) >> 2; }
    Term* ptr() const { return reinterpret_cast<Term*>(static_cast<uintptr_t>(_content)); }
    bool isVar() const { return tag() == Variable; }
    bool isVar(unsigned num) const { return _content == Entry(Variable, num)._content; }
    bool isFun() const { return tag() == Functor; }
    bool isFun(unsigned num) const { return _content == Entry(Functor, num)._content; }
    bool operator==(const Entry& o) const { return _content == o._content; }

  private:
    uint64_t _content;
  };
  static_assert(sizeof(Entry) == 8, "an entry is one word");

  // The Functor number at the top of a flat literal.
  static unsigned codeHeader(const Literal* l) { return 2 * l->functor() + (l->polarity() ? 1 : 0); }

  // ---- creation and destruction
  static FlatTerm* create(Term* t);
  static FlatTerm* create(TermList t);
  static FlatTerm* copy(const FlatTerm* ft);
  void destroy();

  // Entries a term or literal needs: three per function occurrence, one per
  // variable occurrence.
  static size_t getEntryCount(const Term* t) { return 3 * static_cast<size_t>(t->weight()) - 2 * t->numVarOccs(); }

  // ---- reading
  size_t length() const { return _length; }
  Entry& operator[](size_t i) { return _data[i]; }
  const Entry& operator[](size_t i) const { return _data[i]; }
  Entry* entries() { return _data; }

  // Exchanges the two argument blocks of a flat two-argument literal in
  // place; entries 0-2 stay, so entry 1 still names the stored literal.
  void swapCommutativePredicateArguments();

private:
  // One block of the program's allocator for the length and entryCount
  // entries, length set; destroy() frees it.
  static FlatTerm* allocate(size_t entryCount);
  explicit FlatTerm(size_t entryCount) : _length(entryCount) {}
  FlatTerm(const FlatTerm&) = delete;
  FlatTerm& operator=(const FlatTerm&) = delete;
  static size_t bytes(size_t entryCount) { return sizeof(uint64_t) + entryCount * sizeof(Entry); }

  uint64_t _length; // number of entries
  Entry _data[1];   // really _length entries
};

} // namespace Kernel

#endif
